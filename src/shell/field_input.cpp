/*
 * Runs one typed field from its first drawing to the key that ends it. Each public function builds
 * a FieldEditor for a single run(): start() draws the empty field, then the loop hands keys one at
 * a time to take(), which edits the text or, on an ending key, finishes and returns false. A key
 * read before the loop waits in first_key_ and is handled like a typed one. Row 2 is drawn
 * differently from the other rows throughout.
 */
#include "shell/field_input.hpp"

#include <string>

#include "platform/keys.hpp"
#include "shell/glyphs.hpp"
#include "shell/number_form.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

constexpr char block_cursor = glyph::full_block;

class FieldEditor {
 public:
  FieldEditor(Session& s, int row, int col, int limit, const ShownDefault* shown, const FieldStart* begin = nullptr,
              std::string_view help_key = {})
      : s_(s), y0_(row), x0_(col), limit_(limit), shown_(shown), begin_(begin), help_key_(help_key) {}

  FieldEntry run() {
    keep_type_ahead_ = begin_ && begin_->keep_type_ahead;
    start();
    // Only the opening start() may keep keys typed ahead; when Backspace makes the field start
    // over, the keyboard is flushed.
    keep_type_ahead_ = false;
    if (begin_) {
      show_note();
      if (!begin_->first_key.empty()) first_key_ = begin_->first_key;
    }
    for (;;) {
      std::string key = std::move(first_key_);
      first_key_.clear();
      while (key.empty()) key = s_.machine.keyboard().poll_until(no_deadline_us);
      take_note_away();
      if (!take(key)) return {text_, cut_};
    }
  }

 private:
  Screen& sc() { return s_.screen(); }

  // Sets up an empty field and draws its cursor.
  void start() {
    sc().set_colours(15, 0);
    if (!keep_type_ahead_) keyboard_flush(s_);
    text_.clear();
    cut_ = false;
    y_ = y0_;
    x_ = x0_;
    if (y_ == 2) {
      set_reverse_video(s_);
      sc().locate(2, x0_ - 1);
      sc().set_cursor_visible(true);
      // The strip is two cells wider than the text it can hold: with limit_ 7 and x0_ 10 it covers
      // columns 9 to 18, the text takes 10 to 17, and the cursor of a full field stands on 18.
      sc().print_line(std::string(static_cast<std::size_t>(limit_ + 3), ' '));
    }
    draw_cursor(y_, x_);
    if (shown_) show_default();
  }

  // The default in the field and its key-help line; the first key is read
  // here and handled as the field's first key.
  void show_default() {
    // Row 2 is fixed in this method, so a default may be given only to a field on that row. A
    // number text of 3 characters gets 2 blanks in front.
    std::string text = number_text(shown_->value);
    if (text.size() < 5) text.insert(0, 5 - text.size(), ' ');
    print_at(s_, 2, x0_ - 1, text);
    show_key_help(s_, shown_->help_until_first_key);
    sc().locate(2, x0_);
    sc().set_cursor_visible(true);
    // Kept for run(), which takes it before polling. Enter here finds text_ still empty.
    first_key_ = key_wait(s_);
    show_key_help(s_, shown_->help_after_first_key);
    set_reverse_video(s_);
    sc().locate(2, x_);
  }

  // The reason of the last refusal, written straight into the screen in
  // normal colours, so the field's colours and cursor stay as they are.
  void show_note() {
    if (begin_->note.empty()) return;
    note_at(begin_->note);
    note_shown_ = true;
  }

  // note_shown_ is set only after show_note() has used begin_, so begin_ needs no null check past
  // the first line.
  void take_note_away() {
    if (!note_shown_) return;
    note_shown_ = false;
    note_at(std::string(begin_->note.size(), ' '));
  }

  void note_at(const std::string& text) {
    sc().direct_write(text, begin_->note_row, begin_->note_col, make_attribute(s_.normal_colour, 0));
  }

  void draw_cursor(int row, int col) {
    if (row != 2) {
      print_at(s_, row, col, std::string(1, block_cursor));
    } else {
      print_at(s_, 2, col, " ");
      sc().locate(2, col);
      sc().set_cursor_visible(true);
    }
  }

  void finish() {
    set_normal_colours(s_);
    sc().locate(1, 1);
    sc().set_cursor_visible(false);
  }

  // Handles one key; false when the field is done.
  bool take(const std::string& key) {
    const auto first = static_cast<unsigned char>(key[0]);
    if (key == keys::esc || (!help_key_.empty() && key == help_key_)) {
      text_ = key;
      finish();
      return false;
    }
    if (key == keys::enter) {
      print_at(s_, y_, x_, " ");
      finish();
      return false;
    }
    if (key == keys::backspace) {
      back_space();
      return true;
    }
    if (first < 32) return true;  // control and extended keys do nothing
    type_character(key);
    return true;
  }

  void back_space() {
    std::string& text = text_;
    // With one character or none the field starts over: the cell after the first character, where
    // the cursor may stand, is blanked, and start() resets the text, the position and cut_.
    if (text.size() < 2) {
      print_line_at(s_, y0_, x0_ + 1, " ");
      start();
      return;
    }
    const bool was_full = static_cast<int>(text.size()) > limit_;
    text.pop_back();
    cut_ = false;  // what is shown is edited now
    if (y_ != 2) {
      // At least two characters were typed to get here, so column 2 means the text has wrapped:
      // the cursor goes back to column 79 of the row above, over the character just removed.
      if (x_ == 2) {
        print_at(s_, y_, 2, " ");
        x_ = 79;
        --y_;
        print_at(s_, y_, 79, std::string(1, block_cursor));
      } else {
        --x_;
        print_at(s_, y_, x_, std::string(1, block_cursor) + " ");
      }
      return;
    }
    --x_;
    set_reverse_video(s_);
    print_at(s_, 2, x_, was_full ? " " : "  ");
    sc().locate(2, x_);
  }

  void type_character(const std::string& key) {
    std::string& text = text_;
    // There is room for limit_ + 1 characters: with limit_ 7 the eighth is taken at size 7 and the
    // ninth refused at size 8.
    if (static_cast<int>(text.size()) > limit_) {
      cut_ = true;  // full: ignored without a sound, but noted
      return;
    }
    text += key;
    if (text.size() == 1) {
      // The first character clears whatever the caller showed in the field.
      print_line_at(s_, y0_, x0_, std::string(static_cast<std::size_t>(limit_ + 1), ' '));
      print_at(s_, y0_, x0_, text);
    }
    print_at(s_, y_, x_, key);
    // Draws the cursor where x_ and y_ are about to move, so this wrap and the one below must stay
    // alike.
    if (x_ + 1 > 79) draw_cursor(y_ + 1, 2);
    else draw_cursor(y_, x_ + 1);
    ++x_;
    if (x_ > 79) {
      x_ = 2;
      ++y_;
    }
  }

  Session& s_;
  int y0_;
  int x0_;
  int limit_;
  // shown_ and begin_ point to the caller's objects, which must outlive run().
  const ShownDefault* shown_;
  const FieldStart* begin_;
  bool note_shown_ = false;
  bool keep_type_ahead_ = false;
  std::string_view help_key_;
  std::string first_key_;
  std::string text_;
  bool cut_ = false;
  int y_ = 0;
  int x_ = 0;
};

}  // namespace

std::string field_input(Session& s, int row, int col, int limit) {
  return FieldEditor(s, row, col, limit, nullptr).run().text;
}

std::string field_input(Session& s, int row, int col, int limit, const ShownDefault& shown) {
  return FieldEditor(s, row, col, limit, &shown).run().text;
}

FieldEntry field_entry(Session& s, int row, int col, int limit) {
  return FieldEditor(s, row, col, limit, nullptr).run();
}

FieldEntry field_entry(Session& s, int row, int col, int limit, const FieldStart& start) {
  return FieldEditor(s, row, col, limit, nullptr, &start).run();
}

FieldEntry field_entry(Session& s, int row, int col, int limit, std::string_view help_key) {
  return FieldEditor(s, row, col, limit, nullptr, nullptr, help_key).run();
}

}  // namespace kestrave
