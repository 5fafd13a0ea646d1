// The music-macro notation of the PC's BASIC, read into tones: "mb" / "mf"
// background or foreground, T tempo (quarter notes a minute, default 120),
// O octave 0-6 (octave 3 begins at middle C, default 4), L default length
// (default 4), > and < octave up and down, the note letters A-G with "#",
// "+" or "-" and an optional length, N note number 0-84, P pause, "."
// dots (each multiplies the length by 3/2), and the articulations MN
// (7/8 of the length sounds), ML (all of it), MS (3/4).
#pragma once

#include <string_view>
#include <vector>

#include "platform/speaker.hpp"

namespace kestrave {

struct ParsedTune {
  std::vector<Tone> tones;  // sounding parts and the rests between them
  bool foreground = true;
};

// A text that is not in the notation is an illegal function call (PcError).
ParsedTune parse_tune(std::string_view text);

// The frequency of note index 0-11 (C to B) in an octave.
double note_frequency_hz(int octave, int index);

}  // namespace kestrave
