#include "prng.hpp"

namespace kestrave::disk_maker {

std::uint64_t Random::next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::size_t Random::below(std::size_t n) {
  if (n <= 1) return 0;
  const std::uint64_t bound = static_cast<std::uint64_t>(n);
  // Draws above the last whole multiple of n are thrown back.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  std::uint64_t v = next();
  while (v >= limit) v = next();
  return static_cast<std::size_t>(v % bound);
}

bool Random::chance(double p) {
  // 53 random bits as a fraction from 0 up to 1.
  const double u = static_cast<double>(next() >> 11) / 9007199254740992.0;
  return u < p;
}

std::uint64_t list_seed(std::uint64_t disk_seed, std::string_view list_name) {
  // FNV-1a of the name, then one SplitMix64 step over the mix.
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (char c : list_name) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  Random mixer(disk_seed ^ h);
  return mixer.next();
}

}  // namespace kestrave::disk_maker
