// The menu bar's five titles and the pull-down menus under them.
#pragma once

#include <array>
#include <string_view>

namespace kestrave {

struct Menu {
  std::string_view title;
  int title_col;
  int box_col;
  std::array<std::string_view, 4> entries;
  int count;
  int width;  // the entries' length plus 2
  int base;   // entries of the menus before this one
};

inline constexpr std::array<Menu, 5> menus = {{
    {" FUNCTIONS ",
     5,
     5,
     {" Open Data File       ", " General Information  ", " Progress Report      ", " Initialize Data Disk "},
     4,
     24,
     0},
    {" SKILLS ", 18, 18, {" Characters    ", " Words         ", " Phrases       ", " Eye Exercises "}, 4, 17, 4},
    {" DRILLS ", 28, 28, {" Push Down Drill ", " Push Up Drill   ", " Power Drill     "}, 3, 19, 8},
    {" READING ", 38, 38, {" On Computer  ", " Off Computer "}, 2, 16, 11},
    {" EXIT ", 49, 49, {" Load Another Program ", " Return To The System "}, 2, 24, 13},
}};

inline constexpr int menu_item_count = 15;

// Menu item numbers of the commands other routines look at.
namespace item {
inline constexpr int open_data_file = 1;
inline constexpr int general_information = 2;
inline constexpr int progress_report = 3;
inline constexpr int initialize_data_disk = 4;
inline constexpr int characters = 5;
inline constexpr int words = 6;
inline constexpr int phrases = 7;
inline constexpr int eye_exercises = 8;
inline constexpr int push_down_drill = 9;
inline constexpr int push_up_drill = 10;
inline constexpr int power_drill = 11;
inline constexpr int on_computer = 12;
inline constexpr int off_computer = 13;
inline constexpr int load_another_program = 14;
inline constexpr int return_to_system = 15;
}  // namespace item

}  // namespace kestrave
