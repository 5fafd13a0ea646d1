// The keyboard's type-ahead: the keys that came and were not yet taken,
// each with the read (one arrival of bytes) that brought it. Keys that came
// together, such as a paste or three arrows sent in one write, arrive in one
// read; the flush before a key wait drops what was typed ahead while the
// program was busy, but never the rest of the read whose key the program
// has just taken: those keys were typed together with it.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace kestrave {

class TypeAhead {
 public:
  // The keys of one read, in order.
  void arrive(const std::vector<std::string>& keys);
  bool empty() const { return keys_.empty(); }
  // The oldest key (the queue must not be empty).
  std::string take();
  // Drops every key but those of the read the last taken key came in.
  void flush();
  // Drops every key.
  void clear() { keys_.clear(); }

 private:
  struct Waiting {
    std::string key;
    std::int64_t read;
  };
  std::deque<Waiting> keys_;
  std::int64_t reads_ = 0;
  std::int64_t taken_read_ = -1;
};

}  // namespace kestrave
