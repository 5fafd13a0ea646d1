// Texts that several screens of both programs print.
#pragma once

#include <string_view>

namespace kestrave {

inline constexpr std::string_view title_text = "* THE KESTRAVE *";
inline constexpr std::string_view command_keys_text = "USE THE COMMAND KEYS SHOWN BELOW";
inline constexpr std::string_view name_question = "ENTER YOUR NAME?";
// Asked before a result is thrown away: Esc at the reading and
// comprehension report, Esc after the last answer of a manual reading.
// Why a reading speed typed at "(100-4000)" was refused.
inline constexpr std::string_view speed_range_reason = "TYPE A SPEED FROM 100 TO 4000";
inline constexpr std::string_view leave_unstored_question = "DO YOU REALLY WANT TO LEAVE WITHOUT STORING?(Y/N)";

}  // namespace kestrave
