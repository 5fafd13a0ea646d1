// The trainer's three tunes, in the music-macro notation.
#pragma once

namespace kestrave::tunes {

inline constexpr const char* date = "mb t100 o3 l32 cd o1c o2g o3c..";
inline constexpr const char* refusal = "mf t40 o1 l2 c";
inline constexpr const char* countdown = "mf t100 o3 l32 c.. f.. a.. o4  c..ccc.. o3 a..aaa.. f..a..f..c.....";

}  // namespace kestrave::tunes
