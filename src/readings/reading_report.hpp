// The reading and comprehension report: the speed and comprehension
// results on the screen, F6 to print the screen, F2 to store them, Esc to
// leave without storing once the student has said so.
#pragma once

#include "readings/report_values.hpp"
#include "shell/run_state.hpp"

namespace kestrave {

// Shows the report and runs its keys; returns once F2 has stored, or after
// Esc and Y to "DO YOU REALLY WANT TO LEAVE WITHOUT STORING?(Y/N)" with
// nothing stored and nothing changed (any other answer keeps the report).
// A printer failure on F6 shows its error screen and comes back to the
// report; a failed store goes to the error handler with nothing changed.
void reading_report(Trainer& t, const ReportValues& v);

// Draws the report screen (rows 4 to 24, the prompt line, the key-help
// line cleared).
void draw_reading_report(Trainer& t, const ReportValues& v);

// F2: the kind's new best and counter applied to the student, then the
// progress record appended and the student file written. When that fails
// the student is as it was, and the failure goes on to the error handler;
// with no student file open nothing is stored and nothing changes.
void store_report(Trainer& t, const ReportValues& v);

}  // namespace kestrave
