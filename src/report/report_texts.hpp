// The report program's key-help lines and the prompts its views share.
#pragma once

#include <string_view>

#include "shell/shared_texts.hpp"

namespace kestrave {

inline constexpr std::string_view esc_menu_help = "<Esc> MENU";
inline constexpr std::string_view keep_range_help =
    "IF YOU DO NOT WANT TO CHANGE THE GRAPH RANGE HIGH, PRESS THE ENTER KEY";
// Characters 27 and 26 are the left and right arrows of the PC's character set.
inline constexpr std::string_view table_help = "<Esc> MENU  <\x1b> PREVIOUS PAGE  <\x1a> NEXT PAGE  <F6> PRINTOUT";
inline constexpr std::string_view graph_help =
    "<Esc> MENU  <\x1b> PREVIOUS RECORDS  <\x1a> NEXT RECORDS  <F6> PRINTOUT";

inline constexpr std::string_view command_keys_prompt = command_keys_text;
inline constexpr std::string_view printer_ready_prompt =
    "MAKE SURE YOUR PRINTER AND PAPER ARE PROPERLY SET UP AND PRESS THE ENTER KEY";
inline constexpr std::string_view printing_prompt = "PRINTING EXERCISE NUMBER:";

}  // namespace kestrave
