// The quizzes made from a reading's own text, checked against the text on
// readings of several kinds: the bundled readings, a manual's prose, a
// novel's chapter and a passage of dialogue. The checks read the quiz as
// the student sees it (the question lines and the five answers) and the
// text as written, not the maker's own tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "disks/plain_text.hpp"
#include "disks/reading_source.hpp"
#include "quizmaker/quiz_maker.hpp"
#include "quizmaker/word_classes.hpp"

namespace kestrave::quizmaker {
namespace {

namespace rd = readings_disk;

// Reads the file in binary, so its line ends and high bytes reach the parsers unchanged. A file
// that can't be opened gives an empty string, not an error.
std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct Reading {
  std::string name;
  rd::ReadingSource source;
};

// A failing test names its reading.
void PrintTo(const Reading& reading, std::ostream* out) { *out << reading.name; }

// Called while the parameterised tests are being registered, before any test body runs. The two
// kinds of source need different parsers: the bundled ones go straight to parse_reading_source,
// the plain texts pass through pc_text first.
std::vector<Reading> readings_of_every_kind() {
  std::vector<Reading> out;
  for (int n = 1; n <= 20; ++n) {
    // The file names carry two digits, so 7 gives r07.txt and 12 gives r12.txt.
    const std::string name = std::string(n < 10 ? "r0" : "r") + std::to_string(n) + ".txt";
    const std::string path = std::string(KESTRAVE_SOURCE_DIR) + "/content/readings-source/" + name;
    out.push_back({name, rd::parse_reading_source(name, file_text(path))});
  }
  for (const char* name : {"manual.txt", "novel.txt", "dialogue.txt"}) {
    const std::string path = std::string(KESTRAVE_SOURCE_DIR) + "/tests/quizmaker/texts/" + name;
    out.push_back({name, rd::parse_plain_reading(name, rd::pc_text(name, file_text(path)))});
  }
  return out;
}

std::string lower(std::string text) {
  // The cast to unsigned char matters: std::tolower is undefined for a negative char, which a byte
  // above 127 can be.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The text as one line of words, and its words without punctuation.
struct PlainText {
  std::string line;
  std::vector<std::string> words;
};

// Splits at white space and strips each piece to letters, digits, apostrophes, hyphens and
// underscores, so "Victor's," becomes "victor" and a lone dash vanishes. Underscores stay, so the
// blank still counts as a word in a question. Text and questions must both go through here, or
// their words would not compare equal.
std::vector<std::string> bare_words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  std::string w;
  while (in >> w) {
    std::string bare;
    for (const char c : w)
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '\'' || c == '-' || c == '_') bare += c;
    while (!bare.empty() && (bare.front() == '\'' || bare.front() == '-')) bare.erase(0, 1);
    while (!bare.empty() && (bare.back() == '\'' || bare.back() == '-')) bare.pop_back();
    // Done after the outer quotes are trimmed, so a possessive inside quotation marks loses its
    // ending too.
    if (bare.ends_with("'s")) bare.resize(bare.size() - 2);
    if (!bare.empty()) words.push_back(lower(bare));
  }
  return words;
}

// Joins the words of all paragraphs with single spaces and leaves no mark at a paragraph's end.
// Offsets into the line are the positions that the order, thirds and first-and-last-line checks
// use.
PlainText plain(const rd::ReadingSource& source) {
  PlainText p;
  for (const auto& paragraph : source.paragraphs)
    for (const auto& word : paragraph) p.line += (p.line.empty() ? "" : " ") + word.text;
  p.words = bare_words(p.line);
  return p;
}

// The question as one line, the cut marks taken off.
std::string question_of(const rd::QuizQuestion& q) {
  // An empty second line adds no space, since a trailing one would keep the question from being
  // found in the text.
  std::string text = q.lines[0] + (q.lines[1].empty() ? "" : " " + q.lines[1]);
  if (text.starts_with("... ")) text.erase(0, 4);
  if (text.ends_with(" ...")) text.resize(text.size() - 4);
  return text;
}

// The question must hold the blank: without it find returns npos and replace throws
// std::out_of_range.
std::string filled(const std::string& question, const std::string& choice) {
  std::string text = question;
  text.replace(text.find("_____"), 5, choice);
  return text;
}

// Whether the choice in the blank makes three words in a row that the
// text holds.
bool fits(const PlainText& text, const std::string& question, const std::string& choice) {
  // Words before and after the blank are cleaned apart, so the size of the first list is the index
  // where the choice will stand.
  const std::vector<std::string> before = bare_words(question.substr(0, question.find("_____")));
  const std::vector<std::string> after = bare_words(question.substr(question.find("_____") + 5));
  std::vector<std::string> around = before;
  around.push_back(lower(choice));
  around.insert(around.end(), after.begin(), after.end());
  const std::size_t at = before.size();
  // Tries each run of three that includes the choice, cut off at the question's ends. With the
  // choice at index 3 of seven words, runs start at 1, 2 and 3; with it at index 0, only at 0.
  // Fewer than three words in all never fit. The bounds add 2 instead of subtracting it, so short
  // lists can't wrap the unsigned sizes.
  for (std::size_t k = at >= 2 ? at - 2 : 0; k <= at && k + 2 < around.size(); ++k)
    for (std::size_t i = 0; i + 2 < text.words.size(); ++i)
      if (text.words[i] == around[k] && text.words[i + 1] == around[k + 1] && text.words[i + 2] == around[k + 2])
        return true;
  return false;
}

// Where in the text the question stands, the answer in its blank: the
// first place the words stand in, in any case.
std::size_t place_of(const PlainText& text, const rd::QuizQuestion& q) {
  // The right answer is numbered from 1 and the answers are indexed from 0, so a right of 3 picks
  // answers[2].
  const std::string restored = lower(filled(question_of(q), q.answers[static_cast<std::size_t>(q.right - 1)]));
  // Gives npos when the restored words stand nowhere in the text, which callers must test before
  // counting with the result.
  return lower(text.line).find(restored);
}

// The characters of a paragraph's lines as the window shows them: whole
// words filled into lines of 60.
std::vector<std::size_t> line_lengths(const rd::Paragraph& paragraph) {
  // Starts with one empty line, so front and back are valid even for a paragraph without words.
  std::vector<std::size_t> lines{0};
  for (const auto& word : paragraph) {
    // The 1 is the space before the word. A line of 55 takes a word of 4 to make exactly 60, but a
    // word of 5 would make 61 and opens a new line. A word longer than 60 gets a line to itself.
    if (lines.back() > 0 && lines.back() + 1 + word.text.size() > 60) lines.push_back(0);
    lines.back() += (lines.back() > 0 ? 1 : 0) + word.text.size();
  }
  return lines;
}

class QuizRules : public testing::TestWithParam<Reading> {};

TEST_P(QuizRules, EveryRightAnswerRestoresTheTextAndNoWrongOneFits) {
  const PlainText text = plain(GetParam().source);
  const QuizMaking made = make_quizzes(GetParam().source);
  for (const auto& quiz : made.quizzes) {
    for (const rd::QuizQuestion& q : quiz) {
      const std::string question = question_of(q);
      SCOPED_TRACE(question);
      // Fatal, because the searches below rely on the blank being there; the exact count also
      // rules out a second one.
      ASSERT_EQ(std::count(question.begin(), question.end(), '_'), 5);
      EXPECT_NE(place_of(text, q), std::string::npos) << "the right answer restores no sentence of the text";
      // Lower-cased, so two choices that differ only in capitals count as one.
      std::set<std::string> different;
      for (std::size_t a = 0; a < q.answers.size(); ++a) {
        different.insert(lower(q.answers[a]));
        // The right answer is skipped only after it joins the set, so it still counts among the
        // five different choices.
        if (static_cast<int>(a) + 1 == q.right) continue;
        EXPECT_FALSE(fits(text, question, q.answers[a])) << "the wrong choice \"" << q.answers[a] << "\" fits";
      }
      EXPECT_EQ(different.size(), 5u) << "two choices are the same";
      // The sentence does not give its own answer away.
      const std::vector<std::string> shown = bare_words(question);
      EXPECT_EQ(std::count(shown.begin(), shown.end(), lower(q.answers[static_cast<std::size_t>(q.right - 1)])), 0);
    }
  }
}

TEST_P(QuizRules, ItemsComeInTheTextsOrderFromEachThirdAndTheTwoQuizzesShareNone) {
  const PlainText text = plain(GetParam().source);
  const QuizMaking made = make_quizzes(GetParam().source);
  // These two sets outlive the loop over the quizzes, so a repeat within one quiz or across both
  // is caught; the position and the thirds start afresh for each quiz.
  std::set<std::string> questions;
  std::set<std::string> answers;
  for (const auto& quiz : made.quizzes) {
    std::size_t last = 0;
    std::array<int, 3> per_third{};
    for (const rd::QuizQuestion& q : quiz) {
      const std::size_t at = place_of(text, q);
      ASSERT_NE(at, std::string::npos);
      EXPECT_GE(at, last) << question_of(q);
      last = at;
      // Sorts by where the question starts, not its blank. In a text of 3000 characters, a start
      // at 1200 gives 3600 / 3000 = 1, the middle third. The cap keeps the index inside the array.
      ++per_third[std::min<std::size_t>(2, at * 3 / text.line.size())];
      EXPECT_TRUE(questions.insert(question_of(q)).second) << "asked twice: " << question_of(q);
      EXPECT_TRUE(answers.insert(lower(q.answers[static_cast<std::size_t>(q.right - 1)])).second)
          << "the same answer twice: " << q.answers[static_cast<std::size_t>(q.right - 1)];
    }
    for (const int n : per_third) EXPECT_GE(n, 2) << "a third of the text with fewer than two items";
  }
}

TEST_P(QuizRules, NoBlankIsAWordOfTheFirstOrTheLastLine) {
  const PlainText text = plain(GetParam().source);
  const std::size_t first_line = line_lengths(GetParam().source.paragraphs.front()).front();
  const std::size_t last_line = line_lengths(GetParam().source.paragraphs.back()).back();
  const QuizMaking made = make_quizzes(GetParam().source);
  for (const auto& quiz : made.quizzes) {
    for (const rd::QuizQuestion& q : quiz) {
      // The question's words before the blank match the text character for character, so the
      // blank's offset in the question carries over: a question at 120 with its blank at 14 puts
      // the blank at 134.
      const std::size_t blank = place_of(text, q) + question_of(q).find("_____");
      EXPECT_GE(blank, first_line) << question_of(q);
      // The last line ends where the text ends. With 3000 characters and a last line of 40, that
      // line starts at 2960, so a blank there already fails.
      EXPECT_LT(blank, text.line.size() - last_line) << question_of(q);
    }
  }
}

TEST_P(QuizRules, TheRightAnswersAreSpreadOverTheFiveKeys) {
  const QuizMaking made = make_quizzes(GetParam().source);
  for (const auto& quiz : made.quizzes) {
    std::map<int, int> keys;
    for (const rd::QuizQuestion& q : quiz) ++keys[q.right];
    // Only keys that occur have an entry, so an unused key passes. In a quiz of ten, the limit of
    // 4 still forces at least three different keys.
    for (const auto& [key, times] : keys) EXPECT_LE(times, 4) << "key " << key;
  }
}

TEST_P(QuizRules, WrongChoicesAreOfTheRightAnswersWordClass) {
  const QuizMaking made = make_quizzes(GetParam().source);
  // Classes run parallel to the tokens, so item.token indexes both.
  const std::vector<ClassifiedWord> classes = classify(made.units);
  for (const auto& items : made.items) {
    for (const ClozeItem& item : items) {
      EXPECT_EQ(classes[item.token].word_class, item.word_class);
      for (const std::string& wrong : item.wrong) {
        // A word may stand in the text several times with different classes; one occurrence of the
        // item's class is enough.
        bool same_class = false;
        for (std::size_t i = 0; i < made.units.tokens.size(); ++i)
          if (lower(made.units.tokens[i].word) == lower(wrong) && classes[i].word_class == item.word_class)
            same_class = true;
        EXPECT_TRUE(same_class) << "\"" << wrong << "\" is no " << class_name(item.word_class) << " of the text, for \""
                                << item.answer << "\"";
      }
    }
  }
}

TEST_P(QuizRules, AGuesserScoresAFifthAtRandomAndAtMostTwoFifthsByTheCommonestWord) {
  const PlainText text = plain(GetParam().source);
  std::map<std::string, int> count;
  for (const std::string& w : text.words) ++count[w];
  const QuizMaking made = make_quizzes(GetParam().source);
  double random_expected = 0;
  int commonest_right = 0;
  for (const auto& quiz : made.quizzes) {
    for (const rd::QuizQuestion& q : quiz) {
      std::set<std::string> choices;
      for (const std::string& a : q.answers) choices.insert(lower(a));
      // Five different choices add 0.2, while a repeated one would leave four and add 0.25.
      random_expected += 1.0 / static_cast<double>(choices.size());
      // Ties go to the earliest choice, since a later one must be strictly commoner to replace it.
      std::size_t pick = 0;
      for (std::size_t a = 1; a < q.answers.size(); ++a)
        if (count[lower(q.answers[a])] > count[lower(q.answers[pick])]) pick = a;
      if (static_cast<int>(pick) + 1 == q.right) ++commonest_right;
    }
  }
  // Twenty questions at 0.2 add up to 4, and 4 / 20 is 0.2. A different number of questions fails
  // here too. The comparison allows for the rounding of the repeated sum.
  EXPECT_DOUBLE_EQ(random_expected / 20, 0.2);
  EXPECT_LE(commonest_right, 8) << "the commonest word is right in " << commonest_right << " of 20";
}

// Compares the quizzes as written out by quiz_source_text, so a change in wording, order or key
// shows up.
TEST_P(QuizRules, TheSameTextGivesTheSameQuizzes) {
  const QuizMaking first = make_quizzes(GetParam().source);
  const QuizMaking again = make_quizzes(GetParam().source);
  for (std::size_t quiz = 0; quiz < first.quizzes.size(); ++quiz)
    EXPECT_EQ(rd::quiz_source_text(first.quizzes[quiz]), rd::quiz_source_text(again.quizzes[quiz]));
}

// The items of a dialogue's first quiz, each right answer with its word
// class and its four wrong choices, which are of the same class.
TEST(QuizItems, ADialoguesFirstQuizBlanksWordsOfEveryClassWithWrongChoicesOfTheirOwn) {
  const std::string path = std::string(KESTRAVE_SOURCE_DIR) + "/tests/quizmaker/texts/dialogue.txt";
  const QuizMaking made = make_quizzes(rd::parse_plain_reading("dialogue.txt", rd::pc_text("d", file_text(path))));
  std::string items;
  for (const ClozeItem& item : made.items[0]) {
    items += item.answer + " (" + std::string(class_name(item.word_class)) + "):";
    for (const std::string& wrong : item.wrong) items += " " + wrong;
    items += "\n";
  }
  // An exact list, so a change to the classes, the choice of items or the order of wrong choices
  // alters it. A word can serve in two classes: "telephone" is a noun as an answer and a verb as a
  // wrong choice for "think".
  EXPECT_EQ(items,
            "ledger (noun): gas month calendar wall\n"
            "office (noun): stationmaster pen man box\n"
            "telephone (noun): grandfather signal time chess\n"
            "stationmaster (noun): favour ledger nephew summer\n"
            "people (noun): wall sleeve company bus\n"
            "head (noun): cupboard coat gas pen\n"
            "village (noun): heater stationmaster wall month\n"
            "van (noun): office tea bench ink\n"
            "two (number): six thirty four forty\n"
            "think (verb): telephone pay ride play\n");
}

INSTANTIATE_TEST_SUITE_P(Texts, QuizRules, testing::ValuesIn(readings_of_every_kind()),
                         [](const testing::TestParamInfo<Reading>& reading) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the extension goes: r01.txt becomes r01. The names must
                           // also stay unique.
                           return reading.param.name.substr(0, reading.param.name.find('.'));
                         });

}  // namespace
}  // namespace kestrave::quizmaker
