/*
 * Reads a tune's text in one pass from left to right into tones and rests measured in ticks.
 * Octave, length, tempo and articulation are state that a command changes for what comes after it,
 * and each tune starts again from the defaults. A note letter or number becomes a frequency
 * through note_frequency_hz, then sound or rest appends to the result. Text that does not fit ends
 * the reading through raise_pc_error.
 */
#include "platform/tune.hpp"

#include <cctype>
#include <cmath>
#include <string>

#include "platform/pc_error.hpp"

namespace kestrave {

namespace {

constexpr int max_dots = 8;

// Semitones of the letters A-G from C.
constexpr int letter_index[7] = {9, 11, 0, 2, 4, 5, 7};

class TuneReader {
 public:
  explicit TuneReader(std::string_view text) : text_(text) {}

  ParsedTune read() {
    while (skip_blanks()) {
      const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_++])));
      if (c >= 'A' && c <= 'G') {
        note_letter(c);
      } else if (c == 'N') {
        const int n = number(0, 84);
        // Note numbers count from 1 at C of octave 0: 46 gives 45 / 12 = 3 and 45 % 12 = 9, the A
        // of 440 Hz; 84 is B of octave 6.
        if (n == 0) rest(length_, dots());
        else sound(note_frequency_hz((n - 1) / 12, (n - 1) % 12), length_, dots());
      } else if (c == 'O') {
        octave_ = number(0, 6);
      } else if (c == '>') {
        octave_ = std::min(octave_ + 1, 6);
      } else if (c == '<') {
        octave_ = std::max(octave_ - 1, 0);
      } else if (c == 'L') {
        length_ = number(1, 64);
      } else if (c == 'T') {
        tempo_ = number(32, 255);
      } else if (c == 'P') {
        const int n = number(1, 64);
        rest(n, dots());
      } else if (c == 'M') {
        modifier();
      } else {
        fail();
      }
    }
    return std::move(tune_);
  }

 private:
  [[noreturn]] void fail() {
    raise_pc_error(err::illegal_function_call, Location::tune, "bad tune: " + std::string(text_));
  }

  bool skip_blanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == ';')) ++pos_;
    return pos_ < text_.size();
  }

  bool has_digit() const { return pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])); }

  int number(int low, int high) {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    if (!has_digit()) fail();
    long value = 0;
    while (has_digit()) {
      value = value * 10 + (text_[pos_++] - '0');
      // Stops a long run of digits before value can overflow; the range check comes after.
      if (value > 100000) fail();
    }
    if (value < low || value > high) fail();
    return static_cast<int>(value);
  }

  // The dots after a note; more than the PC's BASIC would take is no tune.
  int dots() {
    int count = 0;
    while (pos_ < text_.size() && text_[pos_] == '.') {
      if (++count > max_dots) fail();
      ++pos_;
    }
    return count;
  }

  void modifier() {
    if (pos_ >= text_.size()) fail();
    const char m = static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_++])));
    switch (m) {
      case 'N': sounding_ = 7.0 / 8.0; break;
      case 'L': sounding_ = 1.0; break;
      case 'S': sounding_ = 3.0 / 4.0; break;
      // One flag for the whole tune, so the last MF or MB decides.
      case 'F': tune_.foreground = true; break;
      case 'B': tune_.foreground = false; break;
      default: fail();
    }
  }

  void note_letter(char c) {
    int index = letter_index[c - 'A'];
    int octave = octave_;
    if (pos_ < text_.size() && (text_[pos_] == '#' || text_[pos_] == '+')) {
      ++pos_;
      ++index;
    } else if (pos_ < text_.size() && text_[pos_] == '-') {
      ++pos_;
      --index;
    }
    // B# in octave 3 is index 12, which becomes C of octave 4; C- wraps the other way.
    if (index > 11) {
      index -= 12;
      ++octave;
    } else if (index < 0) {
      index += 12;
      --octave;
    }
    // The digit must follow at once: has_digit skips no blanks, so the 8 in "C 8" is read as a
    // command and fails.
    const int length = has_digit() ? number(1, 64) : length_;
    sound(note_frequency_hz(octave, index), length, dots());
  }

  double length_ticks(int length, int dot_count) const {
    // At tempo 120 a length of 4 is 60 / 120 * 4 / 4 = 0.5 s, or 9.1 ticks; one dot makes it 0.75
    // s.
    double seconds = 60.0 / tempo_ * 4.0 / length;
    for (int i = 0; i < dot_count; ++i) seconds *= 1.5;
    return seconds * ticks_per_second;
  }

  void sound(double freq_hz, int length, int dot_count) {
    const double total = length_ticks(length, dot_count);
    tune_.tones.push_back({freq_hz, total * sounding_});
    // At 7/8, 9.1 ticks split into 7.9625 sounding and 1.1375 silent, so the note keeps its full
    // time.
    if (sounding_ < 1.0) tune_.tones.push_back({0, total * (1.0 - sounding_)});
  }

  void rest(int length, int dot_count) { tune_.tones.push_back({0, length_ticks(length, dot_count)}); }

  std::string_view text_;
  std::size_t pos_ = 0;
  int octave_ = 4;
  int length_ = 4;
  int tempo_ = 120;
  double sounding_ = 7.0 / 8.0;
  ParsedTune tune_;
};

}  // namespace

double note_frequency_hz(int octave, int index) {
  // A of octave 3 is 440 Hz; equal temperament.
  const int from_a = (octave - 3) * 12 + index - 9;
  return 440.0 * std::pow(2.0, from_a / 12.0);
}

ParsedTune parse_tune(std::string_view text) { return TuneReader(text).read(); }

}  // namespace kestrave
