// The prompts that ask the student to put the right diskette in a drive,
// and the checks that tell the disks apart by their marker files.
#pragma once

#include <string>

#include "shell/run_state.hpp"

namespace kestrave {

// "INSERT YOUR K/S DATA DISK INTO DISK DRIVE B AND PRESS THE ENTER KEY" on
// the prompt line, ending the row; it does not wait.
void data_disk_prompt(Trainer& t);

// Reads the first item of the hand-off file into the first hand-off item;
// true when it says "DATA".
bool data_disk_check(Trainer& t);

// Asks for the program disk (or the readings disk) until its marker file
// says so. Returns false when the student pressed Esc (the last key holds it).
bool program_disk_prompt(Trainer& t);
bool readings_disk_prompt(Trainer& t);

// "INSERT THE PROGRAM DISK INTO DISK DRIVE A AND PRESS THE ENTER KEY" on
// the prompt line, ending the row; it does not wait.
void program_disk_request(Trainer& t);

// "kvrxd", the hand-off file, with the data drive's prefix.
std::string handoff_file_name(const std::string& drive_prefix);

}  // namespace kestrave
