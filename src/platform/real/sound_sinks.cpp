#include "platform/real/sound_sinks.hpp"

#include "platform/real/file_printer.hpp"

namespace kestrave {

namespace {

// Plays nothing; the speaker's book-keeping still makes tunes take their time.
class SilentSink : public ToneSink {
 public:
  void play(const Tone&) override {}
};

}  // namespace

std::unique_ptr<ToneSink> make_tone_sink(const std::string&) { return std::make_unique<SilentSink>(); }

std::unique_ptr<Printer> make_printer(const std::string& printer_setting) {
  return std::make_unique<FilePrinter>(printer_setting);
}

}  // namespace kestrave
