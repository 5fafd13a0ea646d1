// The stages of the push down, push up and power drills: where each is
// shown, its goal time and its length in minutes.
#pragma once

#include <array>
#include <string_view>

namespace kestrave {

// A stage of the push down or push up drill, on its row of the table.
struct ListedStage {
  int row;
  std::string_view text;
  // The time as the table shows it, and where (none in the push up drill).
  std::string_view time_text;
  int time_col;
  std::string_view goal_minutes;
  std::string_view goal_seconds;
  double minutes;
};

struct ListedDrill {
  std::string_view title;
  int title_col;
  int text_col;
  int mark_col;
  std::array<ListedStage, 6> stages;
};

inline constexpr ListedDrill push_down_stages = {
    "* PUSH DOWN DRILL *",
    31,
    22,
    20,
    {{
        {6, "A. PREVIEW", "1 MINUTE", 51, "01", "00", 1},
        {8, "B. RE-READ", "45 SECONDS", 50, "00", "45", 0.75},
        {10, "C. RE-READ", "30 SECONDS", 50, "00", "30", 0.5},
        {12, "D. RE-READ", "20 SECONDS", 50, "00", "20", 0.33},
        {14, "E. PREVIEW NEW MATERIAL", "30 SECONDS", 50, "00", "30", 0.5},
        {16, "F. READ", "1 MINUTE", 51, "01", "00", 1},
    }},
};

inline constexpr ListedDrill push_up_stages = {
    "* PUSH UP DRILL *",
    32,
    8,
    6,
    {{
        {6, "A. READ FOR 1 MINUTE. MARK IT.", "", 0, "01", "00", 1},
        {8, "B. RE-READ FOR 1 MINUTE, GO FURTHER.", "", 0, "01", "00", 1},
        {10, "C. RE-READ FOR 1 MINUTE, GO FURTHER.", "", 0, "01", "00", 1},
        {12, "D. PRACTICE READ TWICE AS MUCH AS \"C\" IN 1 MINUTE", "", 0, "01", "00", 1},
        {14, "E. PRACTICE READ THREE TIMES AS MUCH AS \"C\" IN 1 MINUTE", "", 0, "01", "00", 1},
        {16, "F. READ NEW MATERIAL FOR 1 MINUTE.", "", 0, "01", "00", 1},
    }},
};

// A stage of the power drill: its 14-character label (a figure text and a
// unit text) in the READ or the RECALL column.
struct PowerStage {
  std::string_view figure;
  std::string_view unit;
  std::string_view goal_minutes;
  std::string_view goal_seconds;
  double minutes;
};

inline constexpr std::array<PowerStage, 8> power_stages = {{
    {" 30  ", " SECONDS ", "00", "30", 0.5},
    {" 30  ", " SECONDS ", "00", "30", 0.5},
    {"  1  ", " MINUTE  ", "01", "00", 1},
    {"  1  ", " MINUTE  ", "01", "00", 1},
    {"  1.5", " MINUTES ", "01", "30", 1.5},
    {"  1  ", " MINUTE  ", "01", "00", 1},
    {"  2.0", " MINUTES ", "02", "00", 2},
    {"  1  ", " MINUTE  ", "01", "00", 1},
}};

// The power drill's stage whose seconds the report takes: the two-minute
// read.
inline constexpr int power_measured_stage = 7;

}  // namespace kestrave
