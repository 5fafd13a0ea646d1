/*
 * Holds waiting keys in order of arrival, each stamped with the read that brought it.
 */
#include "platform/type_ahead.hpp"

#include <algorithm>
#include <utility>

namespace kestrave {

void TypeAhead::arrive(const std::vector<std::string>& keys) {
  if (keys.empty()) return;
  ++reads_;
  for (const std::string& key : keys) keys_.push_back({key, reads_});
}

std::string TypeAhead::take() {
  Waiting first = std::move(keys_.front());
  keys_.pop_front();
  taken_read_ = first.read;
  return std::move(first.key);
}

void TypeAhead::flush() {
  // Keys from the same read as the last taken key stay.
  std::erase_if(keys_, [this](const Waiting& w) { return w.read != taken_read_; });
}

}  // namespace kestrave
