// The full-page reading: pages of 15 lines that the student turns with F3,
// each page timed on the exercise clock, pauses (F5) left out. A page's
// sample is the words it shows over the time it stayed.
#pragma once

#include <cstdint>
#include <vector>

#include "readings/reading_files.hpp"
#include "readings/report_preparation.hpp"
#include "shell/run_state.hpp"

namespace kestrave {

inline constexpr int page_lines = 15;

// The words of page p (from 1) of a reading.
int page_words(const OnScreenReading& reading, int page);

// Words a minute of a page shown for so long; a page turned in less than
// one tick of the clock (1/18.2 second) counts as one tick.
float page_speed(int words, std::int64_t shown_us);

// The largest, the smallest and the mean of the pages' samples.
SpeedSamples page_samples(const std::vector<float>& samples);

// Counts down and shows the pages.
SpeedSamples full_page_reading(Trainer& t, const OnScreenReading& reading);

}  // namespace kestrave
