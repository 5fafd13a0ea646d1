// Where the real machine's speaker sound goes, and the printer it uses, as
// the settings choose them.
#pragma once

#include <memory>
#include <string>

#include "platform/printer.hpp"
#include "platform/speaker.hpp"

namespace kestrave {

// "on" (the sound card, silent where there is none), "off", "wav:FILE".
std::unique_ptr<ToneSink> make_tone_sink(const std::string& sound_setting);
// A file path, or "lp", "lp:DEST", "lp-raw", "lp-raw:DEST".
std::unique_ptr<Printer> make_printer(const std::string& printer_setting);

}  // namespace kestrave
