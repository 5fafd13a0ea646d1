/*
 * Turns the sound and printer settings into the objects that do the work, each with a fallback for
 * text that matches no special form.
 */
#include "platform/real/sound_sinks.hpp"

#include "platform/real/alsa_sink.hpp"
#include "platform/real/file_printer.hpp"
#include "platform/real/lp_printer.hpp"
#include "platform/real/wav_sink.hpp"

namespace kestrave {

namespace {

// Plays nothing; the speaker's book-keeping still makes tunes take their time.
class SilentSink : public ToneSink {
 public:
  void play(const Tone&) override {}
};

constexpr std::string_view wav_prefix = "wav:";

}  // namespace

std::unique_ptr<ToneSink> make_tone_sink(const std::string& sound_setting) {
  if (sound_setting == "on") return std::make_unique<AlsaSink>();
  // "wav:" with no file name after it falls through to the silent sink, as does unknown text.
  if (sound_setting.size() > wav_prefix.size() && sound_setting.starts_with(wav_prefix))
    return std::make_unique<WavSink>(sound_setting.substr(wav_prefix.size()));
  return std::make_unique<SilentSink>();
}

std::unique_ptr<Printer> make_printer(const std::string& printer_setting) {
  if (std::optional<LpQueue> queue = parse_lp_setting(printer_setting))
    return std::make_unique<LpPrinter>(std::move(*queue));
  // Text that is no lp form is taken as a path, "lpt.txt" for one.
  return std::make_unique<FilePrinter>(printer_setting);
}

}  // namespace kestrave
