// What both programs take from the machine at start-up: the data drive and
// today's date as "MM-DD-YY".
#pragma once

#include <string>

#include "platform/calendar.hpp"
#include "platform/hardware.hpp"

namespace kestrave {

// "B " on a machine with exactly two diskette drives, else "A ".
std::string data_drive_letter_of(const Hardware& hw);
std::string todays_date_text(const Calendar& calendar);

}  // namespace kestrave
