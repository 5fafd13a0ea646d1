// The two commands of the EXIT menu: Return To The System and Load Another
// Program. Both first write the student's data back; the update is handed
// in, since it belongs to the data disk.
#pragma once

#include <functional>

#include "shell/run_state.hpp"

namespace kestrave {

using StudentUpdate = std::function<void(Trainer&)>;

void return_to_system(Trainer& t, const StudentUpdate& update_student_file);
void load_another_program(Trainer& t, const StudentUpdate& update_student_file);

}  // namespace kestrave
