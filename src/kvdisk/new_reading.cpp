/*
 * Turns a student's text, with or without quiz files, into the disk files of one reading, held in
 * memory. The text is parsed, counted and checked before its first file is stored. The quiz files
 * then come from the text itself or from the files given; failing both, their names are listed as
 * dropped.
 */
#include "kvdisk/new_reading.hpp"

#include "disks/disk_files.hpp"
#include "disks/plain_text.hpp"
#include "disks/quiz_source.hpp"
#include "disks/reading_source.hpp"
#include "disks/readings_disk.hpp"
#include "disks/source_error.hpp"
#include "kvdisk/printed_reading.hpp"
#include "platform/pc_error.hpp"
#include "quizmaker/quiz_maker.hpp"
#include "readings/reading_selection.hpp"

namespace kestrave::kvdisk {

namespace rd = readings_disk;

NewReading make_new_reading(int reading, const SourceText& text, const std::vector<SourceText>& quizzes,
                            MadeQuiz made_quiz) {
  rd::Replacements replaced;
  const rd::ReadingSource source = rd::parse_plain_reading(text.name, rd::pc_text(text.name, text.bytes, replaced));
  rd::MadeReading made = rd::made_reading(reading, source);
  if (made.summary.words == 0) throw rd::SourceError(text.name, 0, "the text holds no word to count");
  try {
    // A count out of bounds arrives as a PcError; it is thrown again as a SourceError so that the
    // caller learns which text was refused.
    check_word_count(static_cast<double>(made.summary.words), std::to_string(made.summary.words));
  } catch (const PcError& e) {
    throw rd::SourceError(text.name, 0, std::string(e.what()) + " (the trainer's bound)");
  }

  NewReading out;
  out.words = made.summary.words;
  out.screen_lines = made.summary.screen_lines;
  out.replaced = rd::replacements_text(replaced);
  out.files[made.file_name] = std::move(made.bytes);
  if (reading > rd::last_on_screen_reading)
    out.files[printed_reading_name(reading)] = printed_reading(reading, source, out.words);

  if (quizzes.empty() && made_quiz != MadeQuiz::none) {
    try {
      const quizmaker::QuizMaking making = quizmaker::make_quizzes(source);
      for (int quiz = 1; quiz <= rd::quizzes_per_reading; ++quiz)
        out.files[rd::quiz_file_name(reading, quiz)] =
            rd::quiz_file(making.quizzes[static_cast<std::size_t>(quiz - 1)]);
      out.quizzes_made = true;
      // Leaving here keeps dropped empty. When quizzes were only wished for and none could be
      // made, control goes on to the loop below, which drops both names.
      return out;
    } catch (const quizmaker::NoQuizError& e) {
      if (made_quiz == MadeQuiz::required)
        throw rd::SourceError(
            text.name, 0,
            std::string("no quizzes can be made of it: ") + e.what() + "; give --quiz1 FILE or --no-quiz");
      out.no_quiz_reason = e.what();
    } catch (const quizmaker::LexiconError& e) {
      // Refused even when quizzes were only wished for, unlike a text too poor for them.
      throw rd::SourceError(text.name, 0, std::string("no quizzes can be made of it: ") + e.what());
    }
  }
  for (int quiz = 1; quiz <= rd::quizzes_per_reading; ++quiz) {
    const std::string name = rd::quiz_file_name(reading, quiz);
    if (quizzes.empty()) {
      out.dropped.push_back(name);
      continue;
    }
    // With one file given, quiz 2 takes index min(1, 0) = 0, so both quizzes hold it. The empty
    // list was dealt with above, so size() - 1 cannot wrap round.
    const SourceText& given = quizzes[std::min<std::size_t>(static_cast<std::size_t>(quiz - 1), quizzes.size() - 1)];
    out.files[name] = rd::quiz_file(
        rd::parse_quiz_source(given.name, rd::pc_text(given.name, given.bytes), rd::SourceCharacters::pc));
  }
  return out;
}

}  // namespace kestrave::kvdisk
