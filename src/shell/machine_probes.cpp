/*
 * Derives the start-up texts from the equipment byte and the calendar.
 */
#include "shell/machine_probes.hpp"

#include <cstdio>

namespace kestrave {

// For 0x41 the mask leaves 64, and 64 / 64 + 1 is 2: "B ".
std::string data_drive_letter_of(const Hardware& hw) { return (hw.equipment_byte & 0xC0) / 64 + 1 == 2 ? "B " : "A "; }

std::string todays_date_text(const Calendar& calendar) {
  const CalendarDate d = calendar.today();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%02d", d.month % 100, d.day % 100, d.year % 100);
  return buf;
}

}  // namespace kestrave
