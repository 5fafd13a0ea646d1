// FNV-1a in 64 bits: a fingerprint of bytes, taken whole or a piece at a
// time (fnv1a_start, then each piece in turn).
#pragma once

#include <cstdint>
#include <string_view>

namespace kestrave {

constexpr std::uint64_t fnv1a_start = 14695981039346656037ull;

constexpr std::uint64_t fnv1a_step(std::uint64_t hash, char c) {
  return (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
}

constexpr std::uint64_t fnv1a(std::uint64_t hash, std::string_view bytes) {
  for (const char c : bytes) hash = fnv1a_step(hash, c);
  return hash;
}

}  // namespace kestrave
