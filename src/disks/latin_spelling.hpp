// The letters of other alphabets spelt in Latin ones, as a reader would
// sound them out (λόγος as lógos, правда as pravda), through ICU's
// transliterators: Any-Latin for a word, Latin-ASCII for a Latin letter
// that the PC's character set lacks (ł as l, ő as o).
#pragma once

#include <string>
#include <string_view>

namespace kestrave::readings_disk {

// A run of characters in Latin letters, composed (NFC); what Any-Latin
// has no spelling for comes back as it was.
std::u32string latin_spelling(std::u32string_view run);

// One character in ASCII, as Latin-ASCII spells it (ß as ss, « as <<);
// the character itself where Latin-ASCII has no form for it.
std::u32string ascii_spelling(char32_t c);

// A combining mark, which a spelling leaves over when the PC has no
// letter with that mark: it is dropped.
bool is_combining_mark(char32_t c);

}  // namespace kestrave::readings_disk
