/*
 * Drives the text input field key by key and checks both the text it returns and what it leaves on
 * the screen. The keys are scripted before the call, which reads them until Enter or Esc ends the
 * field. Where neither is scripted, the call throws ScriptEnded with the field still open, and
 * that is how the cursor, the attributes and the shown default are examined in mid-entry. The last
 * two tests cover the wait for one key and the direct write to the screen.
 */
#include <gtest/gtest.h>

#include "platform/fake/fake_machine.hpp"
#include "platform/keys.hpp"
#include "shell/field_input.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {
namespace {

struct FieldRun {
  FakeMachine m;
  Session s{m};
  std::string text(int row, int col, int limit) { return field_input(s, row, col, limit); }
  std::string at(int r, int c, int n) { return m.screen().text_at(r, c, n); }
};

TEST(FieldInput, TakesAtMostLimitPlusOneCharacters) {
  const struct {
    // One less than the characters taken: limit 7 has room for the eight of 12/23/20, and the last
    // two of 12/23/2026 are dropped and set cut.
    int limit;
    const char* typed;
    const char* result;
    bool cut;
  } cases[] = {{1, "abc", "ab", true},
               {7, "7/4/85", "7/4/85", false},
               {7, "12/23/20", "12/23/20", false},
               {7, "12/23/2026", "12/23/20", true},
               {2, "1234", "123", true},
               {0, "xy", "x", true}};
  for (const auto& c : cases) {
    FieldRun f;
    f.m.type(c.typed).enter();
    const FieldEntry entry = field_entry(f.s, 8, 30, c.limit);
    EXPECT_EQ(entry.text, c.result);
    EXPECT_EQ(entry.cut, c.cut) << c.typed;  // the characters it could not take are noted
  }
  // Rubbed out and typed again, the text is what the student sees.
  FieldRun again;
  // The field holds 12/23/20 when backspace comes, so the 6 takes the place of the last 0, and the
  // note of lost characters must be gone by the end.
  again.m.type("12/23/2026").press(keys::backspace).type("6").enter();
  const FieldEntry entry = field_entry(again.s, 8, 30, 7);
  EXPECT_EQ(entry.text, "12/23/26");
  EXPECT_FALSE(entry.cut);
}

TEST(FieldInput, EscAndEnterEndTheField) {
  FieldRun esc;
  esc.m.type("abc").press(keys::esc);
  // Esc gives back the key itself in place of the text typed, so a caller has to test for it
  // before using the result as an entry.
  EXPECT_EQ(esc.text(2, 21, 30), keys::esc);
  EXPECT_FALSE(esc.m.screen().cursor_visible());

  FieldRun empty;
  empty.m.enter();
  EXPECT_EQ(empty.text(8, 30, 30), "");
}

TEST(FieldInput, ControlAndExtendedKeysDoNothingButF1TypesItsCharacter) {
  FieldRun f;
  f.m.press(keys::up).press(keys::left).press("\t").press(keys::f7).press(keys::f1).press(keys::f3).enter();
  EXPECT_EQ(f.text(8, 30, 5), "\x7e\xfd");
}

TEST(FieldInput, BlockCursorOffThePromptLine) {
  FieldRun f;
  f.m.type("ab");
  EXPECT_THROW(f.text(8, 30, 30), ScriptEnded);
  EXPECT_EQ(f.at(8, 30, 3), "ab█");
  EXPECT_EQ(f.m.screen().attr_at(8, 32), 0x0F);
  EXPECT_EQ(f.m.screen().attr_at(8, 30), 0x0F);
}

TEST(FieldInput, ReverseStripOnThePromptLine) {
  FieldRun f;
  f.m.type("12");
  EXPECT_THROW(f.text(2, 41, 7), ScriptEnded);
  // The strip runs from column 40 to column 49 (limit 7 + 3 blanks).
  for (int col = 40; col <= 49; ++col) EXPECT_EQ(f.m.screen().attr_at(2, col), 0x70) << col;
  EXPECT_EQ(f.m.screen().attr_at(2, 50), 0x07);
  EXPECT_EQ(f.at(2, 41, 3), "12 ");
  EXPECT_TRUE(f.m.screen().cursor_visible());
  EXPECT_EQ(f.m.screen().cursor_row(), 2);
  // Two digits from column 41 put the cursor on 43, the next free place. On this row the screen's
  // own cursor marks it, where row 8 has a drawn block.
  EXPECT_EQ(f.m.screen().cursor_col(), 43);
}

TEST(FieldInput, FirstCharacterClearsWhatTheCallerShowed) {
  FieldRun f;
  print_at(f.s, 15, 43, "9999 Words");
  f.m.type("5").enter();
  EXPECT_EQ(f.text(15, 43, 3), "5");
  // The four places of limit 3, columns 43 to 46, are blanked at the first character, so no old 9
  // stays behind the 5, while the word from column 48 is kept.
  EXPECT_EQ(f.at(15, 43, 10), "5    Words");
}

TEST(FieldInput, BackspaceRemovesOrStartsAgain) {
  FieldRun f;
  f.m.type("abc").press(keys::backspace).type("d").enter();
  EXPECT_EQ(f.text(8, 30, 30), "abd");

  FieldRun one;
  one.m.type("a").press(keys::backspace).type("z").enter();
  EXPECT_EQ(one.text(8, 30, 30), "z");
  EXPECT_EQ(one.at(8, 30, 2), "z ");

  FieldRun row2;
  row2.m.type("ab").press(keys::backspace);
  EXPECT_THROW(row2.text(2, 21, 30), ScriptEnded);
  EXPECT_EQ(row2.m.screen().cursor_col(), 22);
  EXPECT_EQ(row2.m.screen().attr_at(2, 22), 0x70);
  FieldRun row2_done;
  row2_done.m.type("ab").press(keys::backspace).enter();
  EXPECT_EQ(row2_done.text(2, 21, 30), "a");
}

TEST(FieldInput, WrapsFromColumn79ToColumn2AndBack) {
  FieldRun f;
  f.m.type("abc");
  EXPECT_THROW(f.text(8, 78, 30), ScriptEnded);
  EXPECT_EQ(f.at(8, 78, 2), "ab");
  // Columns 80 and 1 are skipped: the third character from column 78 lands on row 9, column 2.
  EXPECT_EQ(f.at(9, 2, 2), "c█");

  FieldRun back;
  back.m.type("abc").press(keys::backspace).press(keys::backspace);
  EXPECT_THROW(back.text(8, 78, 30), ScriptEnded);
  EXPECT_EQ(back.at(8, 78, 2), "a█");
  EXPECT_EQ(back.at(9, 2, 1), " ");
  FieldRun back_done;
  back_done.m.type("abc").press(keys::backspace).press(keys::backspace).enter();
  EXPECT_EQ(back_done.text(8, 78, 30), "a");
}

// The field with a shown default, as the graph-range question uses it.
struct DefaultFieldRun : FieldRun {
  // The value shown, the key help while it stands, and the key help once a key has been taken.
  ShownDefault shown{480, "KEEP IT: PRESS THE ENTER KEY", "<Esc> MENU"};
  std::string text() { return field_input(s, 2, 49, 3, shown); }
  std::string help() { return at(25, 3, 28); }
};

TEST(FieldInputWithDefault, ShowsTheDefaultAndItsKeyHelpUntilTheFirstKey) {
  DefaultFieldRun f;
  EXPECT_THROW(f.text(), ScriptEnded);
  EXPECT_EQ(f.at(2, 48, 6), "  480 ");
  EXPECT_EQ(f.help(), "KEEP IT: PRESS THE ENTER KEY");
  EXPECT_EQ(f.m.screen().attr_at(2, 52), 0x70);
  EXPECT_EQ(f.m.screen().cursor_col(), 49);

  DefaultFieldRun enter;
  enter.m.enter();
  // Enter alone returns an empty text, not 480, so the caller has to read empty as keeping the
  // default.
  EXPECT_EQ(enter.text(), "");
  EXPECT_EQ(enter.help(), "<Esc> MENU                  ");
}

TEST(FieldInputWithDefault, TheFirstCharacterReplacesTheDefault) {
  DefaultFieldRun f;
  f.m.type("25");
  EXPECT_THROW(f.text(), ScriptEnded);
  EXPECT_EQ(f.at(2, 48, 6), " 25   ");
  EXPECT_EQ(f.help(), "<Esc> MENU                  ");

  DefaultFieldRun typed;
  typed.m.type("9999").enter();
  EXPECT_EQ(typed.text(), "9999");
}

TEST(FieldInputWithDefault, BackspaceOnAnEmptyFieldShowsTheDefaultAgain) {
  // Backspace with nothing typed and backspace that rubs out the only character must end alike.
  const char* const before_backspace[] = {"", "7"};
  for (const char* typed : before_backspace) {
    DefaultFieldRun f;
    f.m.type(typed).press(keys::backspace);
    EXPECT_THROW(f.text(), ScriptEnded);
    EXPECT_EQ(f.at(2, 48, 6), "  480 ") << typed;
    EXPECT_EQ(f.help(), "KEEP IT: PRESS THE ENTER KEY") << typed;
  }
  DefaultFieldRun esc;
  esc.m.press(keys::backspace).press(keys::esc);
  EXPECT_EQ(esc.text(), keys::esc);
}

TEST(KeyWait, FlushesTypeAheadAndReturnsExtendedKeysWhole) {
  FieldRun f;
  // Already waiting when the call begins, so it must be dropped, or x would be returned in place
  // of the key pressed during the wait.
  f.m.type_ahead("x");
  f.m.press(keys::down);
  EXPECT_EQ(key_wait(f.s), keys::down);
}

TEST(DirectVideoWrite, EmptyTextChangesNothing) {
  FieldRun f;
  const auto before = f.m.screen().bytes();
  direct_video_write(f.s, "", 5, 5, 0x70);
  EXPECT_EQ(f.m.screen().bytes(), before);
}

}  // namespace
}  // namespace kestrave
