// The key decoder: terminal bytes and the times they came in, PC key texts
// out.
#include "platform/real/key_decoder.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/keys.hpp"

namespace kestrave {
namespace {

using Keys = std::vector<std::string>;

constexpr std::int64_t start_us = 1'000'000;
constexpr std::int64_t long_after_us = start_us + 10 * KeyDecoder::esc_wait_us;

// All of bytes in one read, then a long quiet time.
Keys decode_all(std::string_view bytes) {
  KeyDecoder decoder;
  Keys keys = decoder.feed(bytes, start_us);
  for (auto& key : decoder.idle(long_after_us)) keys.push_back(key);
  return keys;
}

std::string ch(int code) { return std::string(1, static_cast<char>(code)); }

struct KeyCase {
  const char* name;
  std::string bytes;
  Keys keys;
};

// Keys sent as one byte, and the controls the PC spells its own way.
const std::vector<KeyCase> single_byte_cases = {
    {"letters and digits", "aZ7 ~", {"a", "Z", "7", " ", keys::f1}},
    {"Enter as CR and as LF", "\r\n", {keys::enter, keys::enter}},
    {"Backspace as DEL and as BS", "\x7f\b", {keys::backspace, keys::backspace}},
    {"Tab", "\t", {"\t"}},
    {"other controls as themselves", "\x01\x1a", {ch(1), ch(26)}},
    {"Ctrl+@ as the PC's extended key", std::string(1, '\0'), {std::string("\0\x03", 2)}},
};

// The same keys in the spellings of the terminals we meet.
const std::vector<KeyCase> sequence_cases = {
    {"xterm arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {keys::up, keys::down, keys::right, keys::left}},
    {"application-mode arrows (tmux, screen)",
     "\x1bOA\x1bOB\x1bOC\x1bOD",
     {keys::up, keys::down, keys::right, keys::left}},
    {"arrows with Ctrl or Shift", "\x1b[1;5A\x1b[1;2D", {keys::up, keys::left}},
    {"rxvt Ctrl+arrows", "\x1bOa\x1bOd", {keys::up, keys::left}},
    {"xterm Home and End", "\x1b[H\x1b[F\x1bOH\x1bOF", {keys::home, keys::end, keys::home, keys::end}},
    {"VT220 and Linux console Home and End", "\x1b[1~\x1b[4~", {keys::home, keys::end}},
    {"rxvt Home and End", "\x1b[7~\x1b[8~", {keys::home, keys::end}},
    {"Insert Delete PgUp PgDn",
     "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
     {keys::insert, keys::del, keys::page_up, keys::page_down}},
    {"rxvt modified editing keys", "\x1b[3^\x1b[5$\x1b[6@", {keys::del, keys::page_up, keys::page_down}},
    {"xterm F1-F4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {keys::f1, keys::f2, keys::f3, keys::f4}},
    {"VT220 and rxvt F1-F4", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~", {keys::f1, keys::f2, keys::f3, keys::f4}},
    {"Linux console F1-F5", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {keys::f1, keys::f2, keys::f3, keys::f4, keys::f5}},
    {"modified F1-F4", "\x1b[1;2P\x1b[1;5S\x1bO2Q", {keys::f1, keys::f4, keys::f2}},
    {"F5-F10",
     "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
     {keys::f5, keys::f6, keys::f7, keys::f8, keys::f9, keys::f10}},
    {"modified F6", "\x1b[17;2~", {keys::f6}},
    {"number pad digits",
     "\x1bOp\x1bOq\x1bOr\x1bOs\x1bOt\x1bOu\x1bOv\x1bOw\x1bOx\x1bOy",
     {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    {"number pad signs and Enter", "\x1bOk\x1bOm\x1bOj\x1bOo\x1bOn\x1bOM", {"+", "-", "*", "/", ".", keys::enter}},
    {"Shift+Tab", "\x1b[Z", {std::string("\0\x0f", 2)}},
};

// What must never reach the program as typed keys.
const std::vector<KeyCase> swallowed_cases = {
    {"unknown numbered key", "a\x1b[99~b", {"a", "b"}},
    {"unknown final letter", "\x1b[1;5x\x1bOz", {}},
    {"F11 and F12", "\x1b[23~\x1b[24~", {}},
    {"bracketed paste markers, the pasted text kept", "\x1b[200~hi\x1b[201~", {"h", "i"}},
    {"SGR mouse report", "\x1b[<0;12;5M\x1b[<0;12;5m", {}},
    {"X10 mouse report", "\x1b[M !!x", {"x"}},
    {"cursor position report is not F3", "\x1b[12;40R", {}},
    {"device attribute reply", "\x1b[?1;2c", {}},
    {"keypad 5 without Num Lock", "\x1b[E\x1bOE\x1b[G", {}},
    {"sequence broken off by Enter", "\x1b[12\r", {keys::enter}},
};

// Esc and Alt+key.
const std::vector<KeyCase> esc_cases = {
    {"lone Esc", "\x1b", {keys::esc}},
    {"Alt+letter", "\x1bx", {keys::esc, "x"}},
    {"Esc Esc then a sequence", "\x1b\x1b[A", {keys::esc, keys::up}},
    {"Alt+[ with nothing after", "\x1b[", {keys::esc, "["}},
    {"Alt+O with nothing after", "\x1bO", {keys::esc, "O"}},
    {"Alt+[ then Enter", "\x1b[\r", {keys::esc, "[", keys::enter}},
    {"Alt+O then Enter", "\x1bO\r", {keys::esc, "O", keys::enter}},
    {"cut-off sequence dropped", "\x1b[1;5", {}},
};

// Typed UTF-8 characters: the CP437 byte where the PC has one.
const std::vector<KeyCase> utf8_cases = {
    {"accented letters", "\xc3\xa9\xc3\xbc\xc3\x87", {ch(130), ch(129), ch(128)}},
    {"signs", "\xc2\xbd\xc2\xa3\xce\xb1", {ch(171), ch(156), ch(224)}},
    {"box and shade glyphs", "\xe2\x96\x91\xe2\x95\x90", {ch(176), ch(205)}},
    {"not in the PC's set: ignored", "\xe2\x82\xac\xe6\x97\xa5\xf0\x9f\x98\x80x", {"x"}},
    {"stray and broken bytes dropped", "\x80\xff\xc3x", {"x"}},
    {"cut-off character dropped", "\xe2\x96", {}},
};

void expect_cases(const std::vector<KeyCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decode_all(c.bytes), c.keys);
  }
}

TEST(KeyDecoder, SingleByteKeys) { expect_cases(single_byte_cases); }
TEST(KeyDecoder, EscapeSequencesOfEachTerminal) { expect_cases(sequence_cases); }
TEST(KeyDecoder, UnknownSequencesAreSwallowedWhole) { expect_cases(swallowed_cases); }
TEST(KeyDecoder, EscAndAltKeys) { expect_cases(esc_cases); }
TEST(KeyDecoder, Utf8ToCodePage437) { expect_cases(utf8_cases); }

// A read may end anywhere in a unit: split each multi-byte case at every
// point into two reads a moment apart, and the keys come out the same.
TEST(KeyDecoder, UnitsSplitAcrossReads) {
  for (const auto* cases : {&sequence_cases, &swallowed_cases, &utf8_cases}) {
    for (const auto& c : *cases) {
      for (std::size_t cut = 1; cut < c.bytes.size(); ++cut) {
        SCOPED_TRACE(std::string(c.name) + ", cut at " + std::to_string(cut));
        KeyDecoder decoder;
        Keys keys = decoder.feed(c.bytes.substr(0, cut), start_us);
        for (auto& k : decoder.idle(start_us + 1000)) keys.push_back(k);
        for (auto& k : decoder.feed(c.bytes.substr(cut), start_us + 2000)) keys.push_back(k);
        for (auto& k : decoder.idle(long_after_us)) keys.push_back(k);
        EXPECT_EQ(keys, c.keys);
      }
    }
  }
}

TEST(KeyDecoder, LoneEscWaitsForTheRestOfASequence) {
  KeyDecoder decoder;
  EXPECT_EQ(decoder.feed("\x1b", start_us), Keys{});
  EXPECT_EQ(decoder.idle(start_us + KeyDecoder::esc_wait_us - 1), Keys{});
  EXPECT_EQ(decoder.idle(start_us + KeyDecoder::esc_wait_us), Keys{keys::esc});
  EXPECT_EQ(decoder.idle(long_after_us), Keys{});  // given once only
}

// The keyboard sleeps until the decoder must settle what it holds, and no
// longer: a lone Esc is due esc_wait_us after its byte, a whole key is due
// at no time at all.
TEST(KeyDecoder, SaysWhenWhatItHoldsIsDue) {
  KeyDecoder decoder;
  const std::int64_t never = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(decoder.settle_by_us(), never);
  decoder.feed("\x1b", start_us);
  EXPECT_EQ(decoder.settle_by_us(), start_us + KeyDecoder::esc_wait_us);
  EXPECT_EQ(decoder.idle(decoder.settle_by_us()), Keys{keys::esc});
  EXPECT_EQ(decoder.settle_by_us(), never);
  decoder.feed("\x1b[1", start_us);
  decoder.feed("5", start_us + 1000);
  EXPECT_EQ(decoder.settle_by_us(), start_us + 1000 + KeyDecoder::esc_wait_us);
  EXPECT_EQ(decoder.feed("~", start_us + 2000), Keys{keys::f5});
  EXPECT_EQ(decoder.settle_by_us(), never);
}

TEST(KeyDecoder, WaitCountsFromTheLastByte) {
  KeyDecoder decoder;
  const std::int64_t second_us = start_us + KeyDecoder::esc_wait_us - 1000;
  EXPECT_EQ(decoder.feed("\x1b", start_us), Keys{});
  EXPECT_EQ(decoder.feed("[", second_us), Keys{});
  EXPECT_EQ(decoder.idle(start_us + KeyDecoder::esc_wait_us), Keys{});
  EXPECT_EQ(decoder.feed("A", second_us + KeyDecoder::esc_wait_us - 1), Keys{keys::up});
}

// Bytes that come after the wait has run out are keys of their own, even
// when no idle() came between.
TEST(KeyDecoder, LateBytesAreNotJoinedToAnEarlierEsc) {
  const std::vector<KeyCase> late_cases = {
      {"Esc, then [A typed", "[A", {keys::esc, "[", "A"}},
      {"Esc, then a letter", "x", {keys::esc, "x"}},
      {"Esc, then Esc", "\x1b", {keys::esc}},  // the second still waits
  };
  for (const auto& c : late_cases) {
    SCOPED_TRACE(c.name);
    KeyDecoder decoder;
    EXPECT_EQ(decoder.feed("\x1b", start_us), Keys{});
    EXPECT_EQ(decoder.feed(c.bytes, start_us + KeyDecoder::esc_wait_us), c.keys);
  }
}

TEST(KeyDecoder, CtrlCRequestsABreakWithoutAKey) {
  KeyDecoder decoder;
  EXPECT_FALSE(decoder.break_requested());
  EXPECT_EQ(decoder.feed("a", start_us), Keys{"a"});
  EXPECT_FALSE(decoder.break_requested());
  // clang-format off
  EXPECT_EQ(decoder.feed("\x1b[1\x03" "b", start_us), Keys{"b"});
  // clang-format on
  EXPECT_TRUE(decoder.break_requested());
  EXPECT_EQ(decoder.feed("c", long_after_us), Keys{"c"});
  EXPECT_TRUE(decoder.break_requested());  // stays until the program ends
}

}  // namespace
}  // namespace kestrave
