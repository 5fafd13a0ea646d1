// The terminal's key bytes as PC key texts. A terminal sends a key either as
// one byte (letters, Enter, Backspace, control keys), as the bytes of one
// UTF-8 character, or as an escape sequence (ESC [ ... final, ESC O final);
// each dialect (xterm, VT220, rxvt, the Linux console, tmux and screen) has
// its own spellings of the same keys. The decoder cuts the byte stream into
// such units; a unit cut off at the end of what came so far waits for more
// bytes, and a lone ESC that nothing follows within esc_wait_us is the Esc
// key itself.
#include "platform/real/key_decoder.hpp"

#include <array>
#include <cstddef>

#include "platform/cp437.hpp"
#include "platform/keys.hpp"

namespace kestrave {

namespace {

constexpr char esc_byte = '\x1b';
// A sequence that runs longer than this without its final byte is garbage:
// it is dropped rather than held for ever.
constexpr std::size_t longest_sequence = 64;

// What one unit at the start of the bytes turned out to be: complete (and
// how many bytes it took), or cut off (more bytes are needed).
struct Unit {
  bool complete = false;
  std::size_t length = 0;
};

constexpr Unit need_more() { return Unit{false, 0}; }
constexpr Unit took(std::size_t length) { return Unit{true, length}; }

std::string extended(char scan_code) { return std::string{'\0', scan_code}; }

bool is_control(unsigned char b) { return b < 0x20 || b == 0x7f; }

// The PC key of a final letter that xterm and its kin send after CSI (with
// or without modifier parameters) and after SS3. Empty: not a key.
std::string cursor_key(char final_byte) {
  switch (final_byte) {
    case 'A': return keys::up;
    case 'B': return keys::down;
    case 'C': return keys::right;
    case 'D': return keys::left;
    case 'H': return keys::home;
    case 'F': return keys::end;
    case 'P': return keys::f1;
    case 'Q': return keys::f2;
    case 'R': return keys::f3;
    case 'S': return keys::f4;
    default: return {};
  }
}

// The keys of the VT220 numbered form CSI n ~ (rxvt ends the same numbers
// with ^, @ or $ when Ctrl or Shift is held).
std::string numbered_key(int number) {
  struct Numbered {
    int number;
    const std::string* key;
  };
  static const std::array<Numbered, 18> table = {{
      {1, &keys::home},
      {2, &keys::insert},
      {3, &keys::del},
      {4, &keys::end},
      {5, &keys::page_up},
      {6, &keys::page_down},
      {7, &keys::home},
      {8, &keys::end},
      {11, &keys::f1},
      {12, &keys::f2},
      {13, &keys::f3},
      {14, &keys::f4},
      {15, &keys::f5},
      {17, &keys::f6},
      {18, &keys::f7},
      {19, &keys::f8},
      {20, &keys::f9},
      {21, &keys::f10},
  }};
  for (const auto& entry : table) {
    if (entry.number == number) return *entry.key;
  }
  return {};  // bracketed-paste markers 200 and 201, F11 and up: nothing
}

// The keys after SS3: the cursor keys, F1-F4, rxvt's Ctrl+arrows (a-d) and
// the number pad in application mode, whose keys stay digits and signs.
std::string ss3_key(char final_byte) {
  if (final_byte >= 'p' && final_byte <= 'y') return std::string(1, static_cast<char>('0' + (final_byte - 'p')));
  switch (final_byte) {
    case 'a': return keys::up;
    case 'b': return keys::down;
    case 'c': return keys::right;
    case 'd': return keys::left;
    case 'M': return keys::enter;
    case 'k': return "+";
    case 'm': return "-";
    case 'j': return "*";
    case 'o': return "/";
    case 'n': return ".";
    case 'l': return ",";
    case 'X': return "=";
    default: return cursor_key(final_byte);
  }
}

// The first number of a parameter text such as "1;5" (none: -1).
int first_parameter(std::string_view params) {
  int value = -1;
  for (const char c : params) {
    if (c < '0' || c > '9') break;
    value = (value < 0 ? 0 : value * 10) + (c - '0');
    if (value > 100'000) break;
  }
  return value;
}

// A sequence broken off by a control byte or by the wait running out: ESC
// and its introducer alone were Alt+[ or Alt+O (Esc, then the character);
// anything longer was a sequence we cannot read, and is dropped.
void broken_sequence(std::string_view seq, std::vector<std::string>& out) {
  if (seq.size() == 2) {
    out.push_back(keys::esc);
    out.emplace_back(1, seq[1]);
  }
}

// The key of a complete CSI sequence: its parameters and its final byte.
std::string csi_key(std::string_view params, char final_byte) {
  if (!params.empty() && (params[0] < '0' || params[0] > ';')) return {};  // private: mouse, replies
  const int number = first_parameter(params);
  if (final_byte == '~' || final_byte == '^' || final_byte == '@' || final_byte == '$') {
    return numbered_key(number);
  }
  if (final_byte == 'Z') return extended('\x0f');  // Shift+Tab, as the PC gives it
  // CSI row;col R is a cursor report, not F3: a function key has no row.
  if (number > 1) return {};
  return cursor_key(final_byte);
}

// seq starts with ESC [.
Unit decode_csi(std::string_view seq, std::vector<std::string>& out) {
  if (seq.size() < 3) return need_more();
  if (seq[2] == '[') {  // the Linux console's F1-F5: ESC [ [ A..E
    if (seq.size() < 4) return need_more();
    const char c = seq[3];
    if (is_control(static_cast<unsigned char>(c))) return took(3);
    if (c >= 'A' && c <= 'E') {
      static const std::array<const std::string*, 5> f_keys = {&keys::f1, &keys::f2, &keys::f3, &keys::f4, &keys::f5};
      out.push_back(*f_keys[static_cast<std::size_t>(c - 'A')]);
    }
    return took(4);
  }
  if (seq[2] == 'M') return seq.size() < 6 ? need_more() : took(6);  // a mouse report: 3 raw bytes follow
  bool plain_numbers = true;                                         // only digits and ';' so far: rxvt's '$' ends it
  for (std::size_t i = 2; i < seq.size(); ++i) {
    const auto b = static_cast<unsigned char>(seq[i]);
    const bool final_byte = (b >= 0x40 && b <= 0x7e) || (b == '$' && plain_numbers);
    if (final_byte) {
      const std::string key = csi_key(seq.substr(2, i - 2), static_cast<char>(b));
      if (!key.empty()) out.push_back(key);
      return took(i + 1);
    }
    if (b < 0x20 || b > 0x7e) {
      broken_sequence(seq.substr(0, i), out);
      return took(i);
    }
    if (!((b >= '0' && b <= '9') || b == ';')) plain_numbers = false;
  }
  if (seq.size() >= longest_sequence) return took(seq.size());
  return need_more();
}

// seq starts with ESC O. Old xterms put modifier digits before the final.
Unit decode_ss3(std::string_view seq, std::vector<std::string>& out) {
  std::size_t i = 2;
  while (i < seq.size() && seq[i] >= '0' && seq[i] <= ';') ++i;
  if (i >= seq.size()) return seq.size() >= longest_sequence ? took(seq.size()) : need_more();
  const auto b = static_cast<unsigned char>(seq[i]);
  if (is_control(b) || b >= 0x80) {
    broken_sequence(seq.substr(0, i), out);
    return took(i);
  }
  const std::string key = ss3_key(static_cast<char>(b));
  if (!key.empty()) out.push_back(key);
  return took(i + 1);
}

// bytes starts with ESC.
Unit decode_escape(std::string_view bytes, std::vector<std::string>& out) {
  if (bytes.size() < 2) return need_more();
  if (bytes[1] == '[') return decode_csi(bytes, out);
  if (bytes[1] == 'O') return decode_ss3(bytes, out);
  // ESC before anything else is the Esc key (Alt+key: Esc, then the key).
  out.push_back(keys::esc);
  return took(1);
}

// The CP437 byte of a Unicode character, if the PC has it (0: it has not).
unsigned char cp437_of(char32_t cp) {
  for (int b = 128; b < 256; ++b) {
    if (cp437_to_unicode(static_cast<std::uint8_t>(b)) == cp) return static_cast<unsigned char>(b);
  }
  return 0;
}

// bytes starts with a byte of 128 or more: one UTF-8 character.
Unit decode_utf8(std::string_view bytes, std::vector<std::string>& out) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = 0;
  char32_t cp = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    cp = lead & 0x1fu;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    cp = lead & 0x0fu;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    cp = lead & 0x07u;
  } else {
    return took(1);  // not the start of a character: dropped
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= bytes.size()) return need_more();
    const auto b = static_cast<unsigned char>(bytes[i]);
    if ((b & 0xc0u) != 0x80u) return took(i);  // broken off: drop what came
    cp = (cp << 6) | (b & 0x3fu);
  }
  if (const unsigned char pc = cp437_of(cp); pc != 0) out.emplace_back(1, static_cast<char>(pc));
  return took(length);
}

// One single-byte key.
void decode_byte(unsigned char b, std::vector<std::string>& out, bool& break_requested) {
  switch (b) {
    case 3: break_requested = true; return;
    case 13:
    case 10: out.push_back(keys::enter); return;
    case 127:
    case 8: out.push_back(keys::backspace); return;
    case 0: out.push_back(extended('\x03')); return;  // Ctrl+@, as the PC gives it
    default: out.emplace_back(1, static_cast<char>(b)); return;
  }
}

// Decodes every complete unit at the start of bytes; returns how many bytes
// were used (the rest is one unit still cut off).
std::size_t decode(std::string_view bytes, std::vector<std::string>& out, bool& break_requested) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[pos]);
    Unit unit = took(1);
    if (b == static_cast<unsigned char>(esc_byte)) {
      unit = decode_escape(bytes.substr(pos), out);
    } else if (b >= 0x80) {
      unit = decode_utf8(bytes.substr(pos), out);
    } else {
      decode_byte(b, out, break_requested);
    }
    if (!unit.complete) break;
    pos += unit.length;
  }
  return pos;
}

}  // namespace

std::vector<std::string> KeyDecoder::feed(std::string_view bytes, std::int64_t now_us) {
  std::vector<std::string> out = idle(now_us);
  if (bytes.empty()) return out;
  pending_.append(bytes);
  const std::size_t used = decode(pending_, out, break_requested_);
  pending_.erase(0, used);
  if (!pending_.empty()) pending_since_us_ = now_us;
  return out;
}

std::vector<std::string> KeyDecoder::idle(std::int64_t now_us) {
  std::vector<std::string> out;
  if (pending_.empty() || now_us - pending_since_us_ < esc_wait_us) return out;
  // The rest of the unit never came: a lone ESC is the Esc key, a cut-off
  // sequence or character is dropped.
  if (pending_[0] == esc_byte) {
    if (pending_.size() == 1) {
      out.push_back(keys::esc);
    } else {
      broken_sequence(pending_, out);
    }
  }
  pending_.clear();
  return out;
}

}  // namespace kestrave
