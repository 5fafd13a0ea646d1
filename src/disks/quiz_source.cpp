/*
 * Turns the text of a quiz into its ten questions, and such a quiz back into text. For parsing,
 * the checked and numbered lines are grouped into blocks, and each block is read by position:
 * every line first loses its label, then its text is tested. Lines keep their source numbers on
 * the way, so a broken rule is thrown as a SourceError at its place; the first one ends the parse
 * and no partial quiz comes back. Writing uses the same labels and order, but notes are not kept
 * in a quiz and so are not written again.
 */
#include "disks/quiz_source.hpp"

#include <utility>
#include <vector>

#include "disks/source_error.hpp"
#include "disks/source_lines.hpp"

namespace kestrave::readings_disk {

namespace {

constexpr std::size_t block_lines = 8;

using Block = std::vector<SourceLine>;

// A note is skipped before the blank test, so it neither ends a block nor counts among its lines.
// Several empty lines in a row add no empty block, which is why the callers may use front() on any
// block.
std::vector<Block> blocks_of(const std::vector<SourceLine>& lines) {
  std::vector<Block> blocks;
  Block block;
  for (const auto& line : lines) {
    if (line.text.starts_with("#")) continue;
    if (is_blank(line.text)) {
      if (!block.empty()) blocks.push_back(std::move(block));
      // A moved-from vector has no guaranteed content, so it is emptied before the next block is
      // gathered.
      block.clear();
    } else {
      block.push_back(line);
    }
  }
  if (!block.empty()) blocks.push_back(std::move(block));
  return blocks;
}

// The text after "LABEL:" and one blank; a label alone gives an empty text.
std::string labelled(std::string_view file, const SourceLine& line, std::string_view label) {
  const std::string head = std::string(label) + ":";
  if (line.text.rfind(head, 0) != 0)
    throw SourceError(file, line.number, "expected a line beginning with \"" + head + "\"");
  std::string_view rest = std::string_view(line.text).substr(head.size());
  if (rest.empty()) return {};
  if (rest.front() != ' ') throw SourceError(file, line.number, "\"" + head + "\" must be followed by a blank");
  // Only one blank goes: "A:  two" keeps the second one and gives " two".
  return std::string(rest.substr(1));
}

// Hands the text back unchanged if it passes. The label is not counted, and the limit itself still
// fits: a question line of 75 characters passes, one of 76 is refused.
std::string bounded(std::string_view file, const SourceLine& line, std::string text, std::size_t limit,
                    const char* what) {
  if (text.size() > limit)
    throw SourceError(file, line.number,
                      std::string(what) + " of " + std::to_string(text.size()) + " characters is longer than the " +
                          std::to_string(limit) + " the quiz screen has room for");
  if (!text.empty() && text.front() == '^')
    throw SourceError(file, line.number, std::string(what) + " begins with '^', which the trainer shows as a blank");
  return text;
}

int right_answer(std::string_view file, const SourceLine& line) {
  const std::string text = labelled(file, line, "RIGHT");
  if (text.size() != 1 || text[0] < '1' || text[0] > '5')
    throw SourceError(file, line.number, "the right answer must be one of 1 to 5, not \"" + text + "\"");
  return text[0] - '0';
}

// The size test has to come first, because the fixed indexes below (0 and 1, 2 to 6, 7) rely on
// eight lines.
QuizQuestion question_of(std::string_view file, const Block& block) {
  if (block.size() != block_lines)
    throw SourceError(
        file, block.front().number,
        "a question block has " + std::to_string(block.size()) + " lines instead of 8 (two Q, five A, RIGHT)");
  QuizQuestion question;
  for (std::size_t i = 0; i < 2; ++i)
    question.lines[i] = bounded(file, block[i], labelled(file, block[i], "Q"), question_line_chars, "a question line");
  if (is_blank(question.lines[0])) throw SourceError(file, block[0].number, "the first question line is empty");
  for (std::size_t i = 0; i < quiz_answers; ++i) {
    const SourceLine& line = block[2 + i];
    question.answers[i] = bounded(file, line, labelled(file, line, "A"), answer_chars, "an answer");
    if (is_blank(question.answers[i])) throw SourceError(file, line.number, "the answer is empty");
  }
  question.right = right_answer(file, block[7]);
  return question;
}

}  // namespace

QuizSource parse_quiz_source(std::string_view file, std::string_view text, SourceCharacters characters) {
  const auto blocks = blocks_of(source_lines(file, text, characters));
  // With too many blocks the error points at the first line of the eleventh; with too few there is
  // no line to name, so 0 stands for the whole file.
  if (blocks.size() != quiz_questions)
    throw SourceError(file, blocks.size() > quiz_questions ? blocks[quiz_questions].front().number : 0,
                      "the quiz has " + std::to_string(blocks.size()) + " question blocks instead of 10");
  QuizSource quiz;
  for (std::size_t q = 0; q < quiz_questions; ++q) quiz[q] = question_of(file, blocks[q]);
  return quiz;
}

std::string quiz_source_text(const QuizSource& quiz) {
  std::string out;
  // An empty text is written as the bare label, with no blank after it, which labelled reads as
  // empty again.
  const auto line = [&](std::string_view label, const std::string& text) {
    out += std::string(label) + ":" + (text.empty() ? "" : " " + text) + "\n";
  };
  for (std::size_t q = 0; q < quiz.size(); ++q) {
    if (q > 0) out += "\n";
    for (const std::string& text : quiz[q].lines) line("Q", text);
    for (const std::string& text : quiz[q].answers) line("A", text);
    line("RIGHT", std::to_string(quiz[q].right));
  }
  return out;
}

}  // namespace kestrave::readings_disk
