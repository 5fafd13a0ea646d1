// What the fuzz targets share: one fake machine for the whole run (its
// drives are folders, so each input is put there as a file and read back by
// the real reader), and a check that stops the run with a message when a
// reader breaks a promise it makes about what it returns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/fake/fake_machine.hpp"

namespace kestrave::fuzz {

// Made on the first input and kept: a machine per input would make and
// remove its folders every time.
inline FakeMachine& machine() {
  static FakeMachine m;
  return m;
}

inline std::string bytes_of(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// A broken promise is a finding: libFuzzer keeps the input that caused it.
inline void expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", what);
  std::abort();
}

// Takes the first byte of the input as a small choice (0 when there is none).
inline unsigned take_byte(std::string_view& input) {
  if (input.empty()) return 0;
  const auto b = static_cast<unsigned char>(input.front());
  input.remove_prefix(1);
  return b;
}

}  // namespace kestrave::fuzz
