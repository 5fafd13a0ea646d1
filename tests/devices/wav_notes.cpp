// wav_notes FILE [HZ...]: lists the notes heard in a WAV file (start, length
// and pitch), or, given pitches, checks that the file's first notes have
// them (within 1 %). Exit status 0 when they do, 1 when not, 2 when the
// file is not a readable WAV file.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "wav_reader.hpp"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: wav_notes FILE [HZ...]\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto wav = kestrave::testing::read_wav(bytes);
  if (!wav) {
    std::fprintf(stderr, "wav_notes: %s is not a 16-bit PCM WAV file\n", argv[1]);
    return 2;
  }
  const auto notes = kestrave::testing::heard_notes(*wav);
  for (const auto& n : notes) std::printf("%9.3f s %7.3f s %9.2f Hz\n", n.start_s, n.duration_s, n.freq_hz);
  int status = wav->sizes_match ? 0 : 1;
  if (!wav->sizes_match) std::fprintf(stderr, "wav_notes: the header's sizes do not match the file\n");
  const auto wanted = static_cast<std::size_t>(argc - 2);
  if (notes.size() < wanted) {
    std::fprintf(stderr, "wav_notes: %zu notes, %zu wanted\n", notes.size(), wanted);
    return 1;
  }
  for (std::size_t i = 0; i < wanted; ++i) {
    const double want_hz = std::strtod(argv[i + 2], nullptr);
    if (!(std::fabs(notes[i].freq_hz - want_hz) <= want_hz * 0.01)) {
      std::fprintf(stderr, "wav_notes: note %zu is %.2f Hz, %.2f Hz wanted\n", i + 1, notes[i].freq_hz, want_hz);
      status = 1;
    }
  }
  return status;
}
