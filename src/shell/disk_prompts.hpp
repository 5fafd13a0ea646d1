// The prompts that ask the student to put the right diskette in a drive.
#pragma once

#include "shell/run_state.hpp"

namespace kestrave {

// "INSERT YOUR K/S DATA DISK INTO DISK DRIVE B AND PRESS THE ENTER KEY" on
// the prompt line, ending the row; it does not wait.
void data_disk_prompt(Trainer& t);

}  // namespace kestrave
