// Every line of the diagnostics log begins with the local date and time and
// the program's name, and ends with one line end.
#include "platform/real/diagnostics_log.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace kestrave {
namespace {

TEST(DiagnosticsLog, EachLineCarriesTheTimeAndTheProgram) {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  const long long christmas_morning = 1798197603;  // 2026-12-25 11:20:03 UTC
  EXPECT_EQ(log_line_text(christmas_morning, "kvtrain", "error 9 at 7010: w1: the width 73 is not 1 to 72"),
            "2026-12-25 11:20:03 kvtrain: error 9 at 7010: w1: the width 73 is not 1 to 72\n");
  EXPECT_EQ(log_line_text(christmas_morning, "kvrept", "lp: request id is q-12\n"),
            "2026-12-25 11:20:03 kvrept: lp: request id is q-12\n");
}

}  // namespace
}  // namespace kestrave
