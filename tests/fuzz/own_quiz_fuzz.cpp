// A student's own text made into its two quizzes: any bytes, taken as
// UTF-8 plain text. Either the text is refused (its characters, its
// layout, too few sentences to question), or both quizzes hold ten
// questions with one blank each, five different answers that fit the
// quiz screen and a right answer 1 to 5, in the form kvdisk quiz prints
// and add-reading takes back.
#include <set>

#include "disks/plain_text.hpp"
#include "disks/quiz_source.hpp"
#include "disks/reading_source.hpp"
#include "disks/source_error.hpp"
#include "fuzz_support.hpp"
#include "quizmaker/quiz_maker.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace rd = kestrave::readings_disk;
  using namespace kestrave::quizmaker;
  const std::string bytes = kestrave::fuzz::bytes_of(data, size);
  QuizMaking made;
  try {
    made = make_quizzes(rd::parse_plain_reading("f", rd::pc_text("f", bytes)));
  } catch (const rd::SourceError&) {
    return 0;
  } catch (const NoQuizError&) {
    return 0;
  }
  for (const rd::QuizSource& quiz : made.quizzes) {
    for (const rd::QuizQuestion& q : quiz) {
      const std::string both = q.lines[0] + " " + q.lines[1];
      kestrave::fuzz::expect(
          both.find("_____") != std::string::npos && both.find("_____") == both.rfind("_____", both.size() - 5),
          "one blank a question");
      kestrave::fuzz::expect(q.lines[0].size() <= 75 && q.lines[1].size() <= 75, "the question fits its lines");
      kestrave::fuzz::expect(q.right >= 1 && q.right <= 5, "a right answer 1 to 5");
      std::set<std::string> answers(q.answers.begin(), q.answers.end());
      kestrave::fuzz::expect(answers.size() == 5, "five different answers");
      for (const std::string& a : q.answers) kestrave::fuzz::expect(!a.empty() && a.size() <= 70, "answers fit");
    }
    const rd::QuizSource back = rd::parse_quiz_source("f", rd::quiz_source_text(quiz), rd::SourceCharacters::pc);
    kestrave::fuzz::expect(rd::quiz_source_text(back) == rd::quiz_source_text(quiz), "the printed quiz is taken back");
  }
  return 0;
}
