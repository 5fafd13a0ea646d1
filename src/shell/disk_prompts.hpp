// The prompts that ask the student to put the right diskette in a drive,
// the checks that tell the disks apart by their marker files, and the read
// of the hand-off file. Both programs use them.
#pragma once

#include <string>
#include <string_view>

#include "shell/session.hpp"

namespace kestrave {

inline constexpr std::string_view program_disk_request_text =
    "INSERT THE PROGRAM DISK INTO DISK DRIVE A AND PRESS THE ENTER KEY";

// "INSERT YOUR K/S DATA DISK INTO DISK DRIVE B AND PRESS THE ENTER KEY",
// with the data drive letter.
std::string data_disk_request_text(const Session& s);

// The data-disk request on the prompt line, ending the row; it does not wait.
void data_disk_prompt(Session& s);

// Reads the first item of the hand-off file into the first hand-off item;
// true when it says "DATA".
bool data_disk_check(Session& s);

// Reads the two items of the hand-off file into the first hand-off item and
// the student file name, one after the other: a failure on the second
// leaves the first read.
void read_handoff_file(Session& s);

// Asks for the program disk (or the readings disk) until its marker file
// says so. Returns false when the student pressed Esc (the last key holds it).
bool program_disk_prompt(Session& s);
bool readings_disk_prompt(Session& s);

// The program-disk request on the prompt line, ending the row; it does not
// wait.
void program_disk_request(Session& s);
// True when the first item of the program disk's marker file says so.
bool program_disk_is_in(Session& s);

// "kvrxd", the hand-off file, with the data drive's prefix.
std::string handoff_file_name(const std::string& drive_prefix);

}  // namespace kestrave
