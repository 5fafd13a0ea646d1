// The generator's own random numbers: SplitMix64 and the few draws built on
// it, so that one seed gives the same disk with every compiler and library
// (the standard distributions may differ from one library to the next).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrave::disk_maker {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next();
  // A whole number from 0 to n - 1 (n at least 1), without modulo bias.
  std::size_t below(std::size_t n);
  // True with the given chance (0 to 1).
  bool chance(double p);

  template <typename T>
  const T& pick(const std::vector<T>& from) {
    return from[below(from.size())];
  }
  template <typename T>
  void shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[below(i)]);
  }

 private:
  std::uint64_t state_;
};

// A seed of its own for each list, so that lists do not depend on one
// another: the disk seed mixed with the list's file name.
std::uint64_t list_seed(std::uint64_t disk_seed, std::string_view list_name);

}  // namespace kestrave::disk_maker
