// The student file and the hand-off file on the data disk.
#pragma once

#include <optional>
#include <string>

#include "platform/drives.hpp"
#include "shell/run_state.hpp"
#include "shell/student_record.hpp"

namespace kestrave {

// Reads the 30 items of a student file; a file with fewer items is a
// failure.
StudentRecord read_student_items(Drives& drives, const std::string& name);
// Writes the 30 items as one line in the record form, atomically.
void write_student_items(Drives& drives, const std::string& name, const StudentRecord& record);

// Refuses (PcError 52, incorrect file name) a student file name that is
// not a DOS name on the data drive: a name from the keyboard or from the
// hand-off file never reaches anything outside the data disk.
void check_student_file_name(bool two_drives, const std::string& name);

// Reads the student file named by the run state into the student record,
// then tells the student it is open and waits for a key. The record and
// the file-open flag change only once all 30 items were read.
void read_student_file(Trainer& t, const std::string& name);
// The second half of that: the record read from the file becomes the run
// state's student, "THE FILE IS OPEN" and a key.
void take_student_file(Trainer& t, const std::string& name, const StudentRecord& record);

// The name a student file holds (its first item, as read_student_items
// gives it), or nothing when the file is not there or cannot be read.
std::optional<std::string> held_student_name(Drives& drives, const std::string& name);

// The start-up take-over: reads both items of the hand-off file into the
// run state, rewrites it with the first item and the no-file value, and
// reads the student file it named. Failures propagate (the start-up keeps
// them silent); what was read before a failure stays in the run state.
void take_over_handed_student(Trainer& t);

// Writes the student file back (as the disk holds it, with what other
// programs stored) and leaves the no-file value in the hand-off file,
// after making sure the data disk is in its drive: the store of no change.
// With no student file open there is nothing to keep: it touches nothing.
void update_student_file(Trainer& t);
// The data-disk check of a store (the update, the progress-record append):
// a data disk whose hand-off file has gone counts as the data disk, and
// the store writes the file anew, if the student's own file is there.
bool data_disk_check_for_store(Trainer& t);
// The data-disk prompt and a key first, then the store of the change; a
// disk that is not there is asked for again until the change is stored or
// the student leaves without storing it.
void update_with_prompt(Trainer& t, const StudentChange& change = {});

void write_handoff_file(Drives& drives, const std::string& drive_prefix, const std::string& first,
                        const std::string* second);

}  // namespace kestrave
