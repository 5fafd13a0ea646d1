#include "skills/recognition_list.hpp"

#include <algorithm>
#include <cmath>

#include "platform/pc_error.hpp"
#include "shell/number_form.hpp"

namespace kestrave {

namespace {

// A column as a whole number, kept in a range an int holds whatever value
// a list's item has (the drill draws nothing outside the screen anyway).
int column_of(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, -9999.0, 9999.0));
}

double nearest(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }

}  // namespace

RecognitionList read_recognition_list(ItemReader& reader) {
  RecognitionList list;
  for (auto& item : list.items) item = with_commas(reader.text());
  return list;
}

RecognitionList load_recognition_list(Drives& drives, std::string_view name) {
  return loading_file(std::string(name), [&] {
    ItemReader reader = ItemReader::from_file(drives, name);
    return read_recognition_list(reader);
  });
}

RecognitionExercise recognition_exercise(const RecognitionList& list, int e) {
  e = std::clamp(e, 1, recognition_exercises);
  // Item numbers from 1, as the block layout counts them: b = 13 x e.
  const auto item = [&list](int n) -> const std::string& { return list.items[static_cast<std::size_t>(n - 1)]; };
  const int b = recognition_block_items * e;
  RecognitionExercise ex;
  ex.target = item(b - 12);
  for (int k = 1; k <= recognition_candidates; ++k) ex.candidates[static_cast<std::size_t>(k - 1)] = item(b - 12 + k);
  ex.answer = text_value(item(b - 2));
  ex.word_count = text_value(item(b - 1));
  ex.width = text_value(item(b));
  return ex;
}

int target_column(std::size_t target_chars) {
  return column_of(nearest((80.0 - static_cast<double>(target_chars)) * 0.5));
}

int candidate_column(double width) { return column_of(nearest(std::floor((80.0 - width) * 0.5) - 3.0)); }

}  // namespace kestrave
