// The FUNCTIONS menu's commands that work on the data disk: Open Data File,
// Initialize Data Disk and Progress Report (the hand-over to the report
// program).
#pragma once

#include "shell/run_state.hpp"

namespace kestrave {

void open_data_file(Trainer& t);
void initialize_data_disk(Trainer& t);
void progress_report(Trainer& t);

}  // namespace kestrave
