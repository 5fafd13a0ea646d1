// Key texts as the programs read them: one character for ordinary keys,
// Enter, Esc and Backspace; F1-F6 as the single characters the programs
// define for them; extended keys as NUL followed by the scan-code character.
#pragma once

#include <string>

namespace kestrave::keys {

inline const std::string enter = "\r";
inline const std::string esc = "\x1b";
inline const std::string backspace = "\b";
inline const std::string f1 = "\x7e";
inline const std::string f2 = "\xfc";
inline const std::string f3 = "\xfd";
inline const std::string f4 = "\xfa";
inline const std::string f5 = "\xfe";
inline const std::string f6 = "\xfb";
inline const std::string up = std::string("\0H", 2);
inline const std::string down = std::string("\0P", 2);
inline const std::string left = std::string("\0K", 2);
inline const std::string right = std::string("\0M", 2);
inline const std::string home = std::string("\0G", 2);
inline const std::string end = std::string("\0O", 2);
inline const std::string page_up = std::string("\0I", 2);
inline const std::string page_down = std::string("\0Q", 2);
inline const std::string insert = std::string("\0R", 2);
inline const std::string del = std::string("\0S", 2);
// F7 to F10 have no definition and arrive as extended keys.
inline const std::string f7 = std::string("\0A", 2);
inline const std::string f8 = std::string("\0B", 2);
inline const std::string f9 = std::string("\0C", 2);
inline const std::string f10 = std::string("\0D", 2);

}  // namespace kestrave::keys
