/*
 * Checks how two-digit years are widened, which days count as calendar dates, and how a date is
 * handed to another process as text. The writer puts a process number before the date, and the
 * reader gives the date back only when asked with that same number.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/calendar.hpp"

namespace kestrave {
namespace {

TEST(Calendar, TwoDigitYearsAreOf1980To2079) {
  const struct {
    int two_digits;
    int year;
  } cases[] = {{80, 1980}, {85, 1985}, {99, 1999}, {0, 2000}, {26, 2026}, {79, 2079}};
  // The cases sit on both edges of the window: 79 is still 2079, while 80 goes back to 1980.
  for (const auto& c : cases) EXPECT_EQ(full_year(c.two_digits), c.year) << c.two_digits;
}

TEST(Calendar, KnowsTheLeapDays) {
  EXPECT_TRUE(is_calendar_date({2000, 2, 29}));
  EXPECT_TRUE(is_calendar_date({2024, 2, 29}));
  EXPECT_FALSE(is_calendar_date({2026, 2, 29}));
  EXPECT_TRUE(is_calendar_date({2079, 12, 31}));
  EXPECT_FALSE(is_calendar_date({1979, 12, 31}));
}

TEST(Calendar, AHandedDateReachesOnlyTheProcessItNames) {
  const std::string text = handed_date_text({1985, 7, 4}, 4242);
  EXPECT_EQ(text, "4242:1985-07-04");
  EXPECT_EQ(read_handed_date(text, 4242), (CalendarDate{1985, 7, 4}));
  EXPECT_EQ(read_handed_date(handed_date_text({2026, 12, 23}, 7), 7), (CalendarDate{2026, 12, 23}));
  EXPECT_EQ(read_handed_date(text, 4243), std::nullopt);  // a process started later, from a shell
}

TEST(Calendar, AHandedTextThatIsNoDateIsNothing) {
  // Leading zeros are refused even though the number would be equal, and so are days outside 1980
  // to 2079, such as 2100-01-01.
  for (const char* text :
       {"", "4242", "4242:", ":1985-07-04", "4242:1985-7-4", "4242:1985-07-04x", " 4242:1985-07-04", "+4242:1985-07-04",
        "4242:1985/07/04", "4242:1985-02-29", "4242:2026-13-01", "4242:1979-12-31", "4242:2100-01-01",
        "00000000004242:1985-07-04", "4242:1985-07-00", "4242:19850-07-04"})
    EXPECT_EQ(read_handed_date(text, 4242), std::nullopt) << text;
}

}  // namespace
}  // namespace kestrave
