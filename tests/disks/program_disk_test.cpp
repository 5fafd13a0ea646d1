/*
 * Makes the program disk again from its material and seed and compares it with the bundled one,
 * then checks the bundled lists themselves. The list tests load through the same loader and
 * exercise lookup as the rest of the code, so they also show that the files can be read. They look
 * at answers, word counts and the sizes of targets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/fake/fake_machine.hpp"
#include "program_disk.hpp"
#include "skills/recognition_list.hpp"
#include "skills/recognition_rules.hpp"

namespace kestrave {
namespace {

const std::string bundled_disk = std::string(KESTRAVE_SOURCE_DIR) + "/content/program-disk";
const std::string material = std::string(KESTRAVE_SOURCE_DIR) + "/tools/program-disk/material";

// A file that cannot be opened gives an empty string, so two missing files would compare equal;
// the comparison of names has to cover that.
std::string bytes_of(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::set<std::string> names_in(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

TEST(ProgramDisk, TheSeedGivesTheBundledFilesByteForByte) {
  FakeMachine m;  // for its temporary folder
  const std::string out = m.drive_dir('B');
  std::filesystem::create_directories(out);
  const auto files = disk_maker::make_program_disk(disk_maker::load_material(material), disk_maker::program_disk_seed);
  disk_maker::write_disk_files(out, files);

  // Names are compared in both directions here, because the loop below visits only what was made
  // and would not notice a bundled file that is absent from it.
  EXPECT_EQ(names_in(out), names_in(bundled_disk));
  EXPECT_EQ(files.size(), 51u);
  for (const auto& name : names_in(out))
    EXPECT_TRUE(bytes_of(out + "/" + name) == bytes_of(bundled_disk + "/" + name)) << name << " differs";
}

struct BundledList {
  ListKind kind;
  int n;
  RecognitionList list;
};

// Both drives are the bundled folder, so the list is found whichever one the loader looks in.
BundledList bundled(ListKind kind, int n) {
  Drives drives(bundled_disk, bundled_disk);
  return {kind, n, load_recognition_list(drives, list_file_name(kind, n))};
}

// Splits on any run of white space, so wide gaps between words add nothing.
std::size_t words_of(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::size_t n = 0;
  for (std::string w; in >> w;) ++n;
  return n;
}

TEST(ProgramDisk, EveryListUsesEveryAnswerAndCreditsTheWordsUpToTheMatch) {
  for (const ListKindInfo& kind : list_kinds) {
    for (int n = 1; n <= kind.lists; ++n) {
      const BundledList b = bundled(kind.kind, n);
      std::set<int> answers;
      for (int e = 1; e <= recognition_exercises; ++e) {
        const RecognitionExercise ex = recognition_exercise(b.list, e);
        answers.insert(static_cast<int>(ex.answer));
        std::size_t words = 0;
        std::size_t chars = 0;
        for (int k = 0; k < static_cast<int>(ex.answer); ++k) {
          words += words_of(ex.candidates[static_cast<std::size_t>(k)]);
          const auto& line = ex.candidates[static_cast<std::size_t>(k)];
          chars += static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char c) { return c != ' '; }));
        }
        // Character lists count five characters other than spaces as a word, rounded to the
        // nearest by whole-number division: 7 gives 9 / 5 = 1 and 8 gives 10 / 5 = 2. Two
        // characters would give 0, so the credit is held at 1 or more.
        const double expected = kind.kind == ListKind::characters
                                    ? std::max<double>(1, static_cast<double>((chars + 2) / 5))
                                    : static_cast<double>(words);
        EXPECT_EQ(ex.word_count, expected) << list_file_name(kind.kind, n) << " exercise " << e;
      }
      // With more exercises than answers some repeat, but nine different ones must turn up in each
      // list.
      EXPECT_EQ(answers.size(), 9u) << list_file_name(kind.kind, n);
    }
  }
}

TEST(ProgramDisk, ListsGrowHarder) {
  // Gathers the different target sizes of a list, in words for phrases and in characters for the
  // other kinds.
  const auto target_sizes = [](ListKind kind, int n) {
    std::set<std::size_t> sizes;
    const BundledList b = bundled(kind, n);
    for (int e = 1; e <= recognition_exercises; ++e) {
      const auto target = recognition_exercise(b.list, e).target;
      sizes.insert(kind == ListKind::phrases ? words_of(target) : target.size());
    }
    return sizes;
  };
  EXPECT_EQ(target_sizes(ListKind::characters, 1), (std::set<std::size_t>{2}));
  // Equality of sets asks for both sizes to occur and no others.
  EXPECT_EQ(target_sizes(ListKind::characters, 10), (std::set<std::size_t>{7, 8}));
  EXPECT_EQ(target_sizes(ListKind::phrases, 1), (std::set<std::size_t>{2}));
  EXPECT_EQ(target_sizes(ListKind::phrases, 20), (std::set<std::size_t>{5}));
  // A set is sorted, so rbegin is the longest target and begin the shortest: the longest of the
  // first list stays well below the shortest of the last.
  EXPECT_LE(*target_sizes(ListKind::words, 1).rbegin(), 3u);
  EXPECT_GE(*target_sizes(ListKind::words, 20).begin(), 12u);
}

}  // namespace
}  // namespace kestrave
