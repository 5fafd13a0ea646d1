// A student's own reading made into the files of a readings disk, in
// memory, by the same code that makes the bundled disk: the reading file
// rN, the quiz files qN-1 and qN-2 and, for a reading on paper (11 to
// 20), its text laid out for printing in rN.txt. Without quiz files the
// quizzes may be made from the text itself.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace kestrave::kvdisk {

inline constexpr int first_reading = 1;
inline constexpr int last_reading = 20;

// A file as the student gave it: the name it is reported by, and its bytes.
struct SourceText {
  std::string name;
  std::string bytes;
};

struct NewReading {
  std::map<std::string, std::string> files;  // disk name -> bytes
  std::vector<std::string> dropped;          // disk names of files the reading has no more
  std::size_t words = 0;
  std::size_t screen_lines = 0;  // readings 1 to 10
  std::string replaced;          // what of the text's characters was spelt otherwise; empty for none
  bool quizzes_made = false;     // made from the text
  std::string no_quiz_reason;    // why none could be made, when they were only wished for
};

// What a reading without quiz files gets: no quiz (self-rated), quizzes
// made from its text (a text too poor for them is refused), or made where
// the text allows and none where it does not.
enum class MadeQuiz { none, required, wished };

// Throws readings_disk::SourceError at the first fault of the text or of
// a quiz. With one quiz, both quiz files hold it; with none, the old quiz
// files of the reading are dropped, unless made says to make them. A text
// without a word is refused; so is a text that gives no quizzes when they
// are required (SourceError with the reason); a character the PC's set
// lacks never is: it is spelt in Latin letters.
NewReading make_new_reading(int reading, const SourceText& text, const std::vector<SourceText>& quizzes,
                            MadeQuiz made = MadeQuiz::none);

}  // namespace kestrave::kvdisk
