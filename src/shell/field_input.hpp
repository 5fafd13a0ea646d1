// The field input: every typed answer goes through it. It takes at most
// limit + 1 characters at (row, col), wraps from column 79 to column 2 of
// the next row, and returns the text typed (the single Esc character when
// the student pressed Esc). On row 2 the field is a reverse
// strip with the terminal's cursor; elsewhere a block cursor in colour 15.
#pragma once

#include <string>
#include <string_view>

#include "shell/session.hpp"

namespace kestrave {

// A default value shown in a prompt-line field until the first key: its
// number text right-justified in 5 characters from the column before the
// field, with a key-help line of its own until the first key and another
// one after it. Enter at once returns an empty text (the caller then
// keeps the default); the first typed character replaces the default;
// Backspace on an empty field shows the default again.
struct ShownDefault {
  double value = 0;
  std::string_view help_until_first_key;
  std::string_view help_after_first_key;
};

std::string field_input(Session& s, int row, int col, int limit);
std::string field_input(Session& s, int row, int col, int limit, const ShownDefault& shown);

// What a field took, and whether it dropped characters typed while it was
// full and not rubbed out since (cut: the text is what was typed, cut
// short, as "12/23/2026" in a field of 8 becomes "12/23/20").
struct FieldEntry {
  std::string text;
  bool cut = false;
};
FieldEntry field_entry(Session& s, int row, int col, int limit);
// The same, ending also at a help key (F1 at a question that can list its
// answers): the text is then that key, as it is the Esc character for Esc.
FieldEntry field_entry(Session& s, int row, int col, int limit, std::string_view help_key);

// What a field starts with besides its empty text: a key the caller has
// already taken, handled as the field's first key (a date typed straight
// on from a disk prompt that any key continues); whether the keys typed
// since the caller's last key wait are kept rather than flushed (they were
// typed after the student answered that wait, for this field); a short
// reason why the last answer was refused, shown at (note_row, note_col)
// until the next key.
struct FieldStart {
  std::string first_key;
  std::string note;
  int note_row = 24;
  int note_col = 3;
  bool keep_type_ahead = false;
};
FieldEntry field_entry(Session& s, int row, int col, int limit, const FieldStart& start);

}  // namespace kestrave
