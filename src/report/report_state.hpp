// The report program's run state: the shared session, nothing more; a
// view's own state lives with the view.
#pragma once

#include "shell/session.hpp"

namespace kestrave {

struct Reporter : Session {
  explicit Reporter(Machine& m) : Session(m, "ENTER YOUR NAME HERE") {}
};

// The two views of the student's records.
enum class ReportView { table, graph };

}  // namespace kestrave
