/*
 * Respells UTF-32 text through ICU transliterators and tells combining marks by their Unicode
 * category. Each transliterator is made on the first call that needs it and kept for later ones.
 * If ICU cannot make it, a runtime_error leaves that call, and the next call tries again, because
 * the static was never initialised.
 */
#include "disks/latin_spelling.hpp"

#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>

namespace kestrave::readings_disk {

namespace {

std::unique_ptr<icu::Transliterator> transliterator(const char* id) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Transliterator> made(
      icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(id), UTRANS_FORWARD, status));
  if (U_FAILURE(status) || !made)
    throw std::runtime_error(std::string("ICU has no transliterator ") + id + " (" + u_errorName(status) + ")");
  return made;
}

std::u32string spelt(const icu::Transliterator& by, std::u32string_view text) {
  icu::UnicodeString s =
      icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
  by.transliterate(s);
  std::u32string out;
  // The transliterated string is UTF-16 and may differ in length from the input. It is read back
  // by code points: a character above U+FFFF takes two units, and U16_LENGTH steps over both.
  for (int32_t i = 0; i < s.length();) {
    const UChar32 c = s.char32At(i);
    out += static_cast<char32_t>(c);
    i += U16_LENGTH(c);
  }
  return out;
}

}  // namespace

std::u32string latin_spelling(std::u32string_view run) {
  static const std::unique_ptr<icu::Transliterator> to_latin = transliterator("Any-Latin; NFC");
  return spelt(*to_latin, run);
}

std::u32string ascii_spelling(char32_t c) {
  static const std::unique_ptr<icu::Transliterator> to_ascii = transliterator("Latin-ASCII");
  return spelt(*to_ascii, std::u32string_view(&c, 1));
}

bool is_combining_mark(char32_t c) {
  const auto type = u_charType(static_cast<UChar32>(c));
  return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK;
}

}  // namespace kestrave::readings_disk
