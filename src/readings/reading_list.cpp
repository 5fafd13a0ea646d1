/*
 * Builds the table of readings shown when F1 is pressed and gives the work area back afterwards.
 * The days last read come first, from the open student's progress file; then the files of each
 * reading number in the range are looked up, and the two are joined by exercise label. Everything
 * is gathered into a vector before drawing starts, so the drawing code touches no disk. A missing
 * or unreadable reading still gets its row, with a message in place of the title.
 */
#include "readings/reading_list.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/pc_error.hpp"
#include "readings/manual_titles.hpp"
#include "readings/reading_files.hpp"
#include "shell/glyphs.hpp"
#include "shell/number_form.hpp"
#include "shell/screen_ops.hpp"
#include "student/data_disk_names.hpp"
#include "student/exercise_kind.hpp"
#include "student/progress_record.hpp"

namespace kestrave {

namespace {

constexpr int first_work_row = 4;
constexpr int last_work_row = 24;
constexpr int heading_row = 6;
// Ten readings fill rows 8 to 17 and the legend stands in row 19. With the work area ending at row
// 24, a range of more than 15 readings would leave the legend no row.
constexpr int first_list_row = 8;

// The columns: the pointer, the number (right-aligned in 3), the title,
// the words (right-aligned in 6), the quizzes and the day last read.
constexpr int pointer_col = 2;
constexpr int number_col = 3;
constexpr int title_col = 8;
// Columns 8 to 49, which keeps column 50 blank before the word counts.
constexpr std::size_t title_chars = 42;
constexpr int words_col = 51;
constexpr int quizzes_col = 59;
constexpr int last_read_col = 71;

constexpr std::string_view not_read = "-";

// The defaults are what a row shows when nothing was found. draw_list compares last_read with
// not_read to find unread readings, so that field must keep this exact text until a day is known.
struct ListedReading {
  int number = 0;
  std::string title;
  std::string words;
  std::string quizzes;
  std::string last_read{not_read};
  bool on_disk = false;
};

std::string aligned_right_in(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// Changes a to z alone; any other character stays as it is.
std::string upper_case(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Upper case, without blanks at either end, cut after the last whole word
// that fits its column.
std::string fitted_title(const std::string& text) {
  std::string title = upper_case(trimmed_name(text));
  if (title.size() <= title_chars) return title;
  // The search starts at index 42, one past the room, so a word that ends exactly in the 42nd
  // place is kept whole. Without a blank to cut at, the title is cut hard at 42 characters.
  const std::size_t cut = title.rfind(' ', title_chars);
  title.resize(cut == std::string::npos || cut == 0 ? title_chars : cut);
  return title;
}

// An on-screen reading has no title: its first line of text stands for it.
std::string first_words(const OnScreenReading& reading) {
  // Loaded lines are padded with blanks to 60 characters, so an empty line of the file is not an
  // empty string here; it has to be searched for something other than a blank. A text of blank
  // lines gives an empty title.
  for (int i = 0; i < reading.head.lines; ++i) {
    const std::string& line = reading.text[static_cast<std::size_t>(i)];
    if (line.find_first_not_of(' ') != std::string::npos) return line;
  }
  return {};
}

// The last case matches select_reading, which skips the quiz question when neither quiz file
// exists.
std::string quizzes_text(Drives& drives, int number) {
  const std::string stem = "q" + std::to_string(number) + "-";
  const bool first = drives.exists(stem + "1");
  const bool second = drives.exists(stem + "2");
  if (first && second) return "1 AND 2";
  if (first) return "1";
  if (second) return "2";
  return "SELF-RATED";
}

// The title or first words and the words of one reading file; a file that
// cannot be read says so and the list goes on.
void read_reading(Drives& drives, ListedReading& listed, bool manual) {
  const std::string name = "r" + std::to_string(listed.number);
  listed.on_disk = drives.exists(name);
  if (!listed.on_disk) {
    listed.title = "(NOT ON THE DISK)";
    return;
  }
  try {
    if (manual) {
      const ManualWordCount count = load_manual_word_count(drives, name);
      listed.words = count.text.size() <= 6 ? count.text : file_number_text(count.value);
      // The index is 0 for the first manual reading, so manual may be true only for numbers from
      // first_manual_reading up.
      listed.title = fitted_title(std::string(manual_reading_titles[listed.number - first_manual_reading]));
    } else {
      const OnScreenReading reading = load_on_screen_reading(drives, name);
      listed.words = file_number_text(reading.head.words);
      listed.title = fitted_title(first_words(reading));
    }
    listed.quizzes = quizzes_text(drives, listed.number);
  } catch (const PcError&) {
    // The quizzes are filled in last, so they are still empty here; the words may already be set
    // and are cleared, leaving the message alone in its row.
    listed.title = "(CANNOT BE READ)";
    listed.words.clear();
  }
}

// The day of the last record of each exercise label among the records the
// student file counts (no more than the file holds whole).
std::map<std::string, std::string> last_read_days(Trainer& t) {
  std::map<std::string, std::string> days;
  if (t.file_open_flag != 1) return days;
  const std::int64_t counted = counted_records(t.student.next_record_number);
  Drives& drives = t.machine.drives();
  const std::string name = data_disk_file(progress_file_name(t.student_file_name));
  if (counted == 0 || !drives.exists(name)) return days;
  const std::string bytes = drives.read_file(name);
  // The division drops an incomplete record at the end: with 12 counted and room in the file for
  // ten and a half, 10 are read.
  const auto held = std::min<std::int64_t>(counted, static_cast<std::int64_t>(bytes.size() / progress_record_length));
  for (std::int64_t i = 0; i < held; ++i) {
    const std::string record =
        bytes.substr(static_cast<std::size_t>(i) * progress_record_length, progress_record_length);
    // A record starts with 8 characters of date, then 5 of label. A later record overwrites an
    // earlier one with the same label, so the order in the file decides, not a comparison of
    // dates.
    days[record.substr(8, 5)] = record.substr(0, 8);
  }
  return days;
}

std::vector<ListedReading> listed_readings(Trainer& t, const ReadingRange& range) {
  // The first number decides for the whole range, so a range must not mix on-screen and manual
  // readings.
  const bool manual = range.first >= first_manual_reading;
  const ExerciseKind kind = manual ? ExerciseKind::manual : ExerciseKind::on_screen;
  const std::map<std::string, std::string> days = last_read_days(t);
  std::vector<ListedReading> list;
  for (int n = range.first; n <= range.last; ++n) {
    // This reference holds only until the next emplace_back, which may move the elements; it is
    // not kept beyond one pass.
    ListedReading& listed = list.emplace_back();
    listed.number = n;
    read_reading(t.machine.drives(), listed, manual);
    if (const auto day = days.find(exercise_label(kind, n)); day != days.end()) listed.last_read = day->second;
  }
  return list;
}

// What the work area showed, to be put back once the list is gone.
class SavedRows {
 public:
  // Copies character and attribute of each cell, so it must be constructed before draw_list clears
  // the rows.
  explicit SavedRows(Screen& screen) : screen_(screen) {
    for (int row = first_work_row; row <= last_work_row; ++row)
      for (int col = 1; col <= 80; ++col) cells_.push_back({screen.char_at(row, col), screen.attr_at(row, col)});
  }
  // Walks rows and columns in the constructor's order, since the cells carry no position. Nothing
  // calls it on destruction; the owner must.
  void put_back() {
    auto cell = cells_.begin();
    for (int row = first_work_row; row <= last_work_row; ++row)
      for (int col = 1; col <= 80; ++col, ++cell) screen_.put_cell(row, col, cell->first, cell->second);
  }

 private:
  Screen& screen_;
  std::vector<std::pair<std::uint8_t, std::uint8_t>> cells_;
};

void draw_list(Trainer& t, const ReadingRange& range, const std::vector<ListedReading>& list) {
  clear_work_rows(t, first_work_row, last_work_row);
  const std::string heading =
      "* THE READINGS " + std::to_string(range.first) + " TO " + std::to_string(range.last) + " *";
  // Centres the heading on 80 columns: the 24 characters for 1 to 10 start in column 29 and end in
  // column 52.
  print_at(t, 4, 41 - static_cast<int>(heading.size()) / 2, heading);
  print_at(t, heading_row, number_col, "NO.");
  print_at(t, heading_row, title_col, "TITLE OR FIRST WORDS");
  print_at(t, heading_row, words_col + 1, "WORDS");
  print_at(t, heading_row, quizzes_col, "QUIZZES");
  print_at(t, heading_row, last_read_col, "LAST READ");
  // Readings missing from the disk are passed over. With no student file open no reading has a
  // day, so the first one on the disk is marked.
  const auto next = std::find_if(list.begin(), list.end(),
                                 [](const ListedReading& r) { return r.on_disk && r.last_read == not_read; });
  int row = first_list_row;
  for (auto r = list.begin(); r != list.end(); ++r, ++row) {
    if (r == next) print_at(t, row, pointer_col, std::string(1, glyph::right_pointer));
    print_at(t, row, number_col, aligned_right_in(std::to_string(r->number), 3));
    print_at(t, row, title_col, r->title);
    print_at(t, row, words_col, aligned_right_in(r->words, 6));
    print_at(t, row, quizzes_col, r->quizzes);
    print_at(t, row, last_read_col, r->last_read);
  }
  if (next != list.end())
    print_at(t, row + 1, pointer_col,
             std::string(1, glyph::right_pointer) + " THE FIRST READING YOU HAVE NOT READ YET");
}

}  // namespace

void show_reading_list(Trainer& t, const ReadingRange& range) {
  // Gathered before the screen is saved or drawn on, so a failure in reading the progress file
  // comes while the old screen still stands.
  const std::vector<ListedReading> list = listed_readings(t, range);
  SavedRows saved(t.screen());
  draw_list(t, range, list);
  clear_key_help_line(t);
  prompt_position(t);
  t.screen().print("PRESS ANY KEY TO GO BACK TO THE QUESTION");
  key_wait(t);
  // Brings back the work rows alone. The key help and the question are written again by
  // select_reading at the top of its loop.
  saved.put_back();
  clear_prompt_line(t);
}

}  // namespace kestrave
