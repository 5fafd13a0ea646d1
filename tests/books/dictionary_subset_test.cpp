// The small dictionary made for a book's broken words answers as the whole
// one would: a word made by an affix that strips letters from either end
// of its entry is still found, and far fewer entries are read.
#include <gtest/gtest.h>
#include <hunspell/hunspell.hxx>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_set>

#include "books/dictionary_subset.hpp"
#include "temporary_folder.hpp"

namespace kestrave::books {
namespace {

namespace fs = std::filesystem;

// A dictionary of its own: a prefix that strips "ab", a suffix that
// strips "y", and words that neither touches.
struct OwnDictionary {
  testing::TemporaryFolder temporary;
  const fs::path& folder = temporary.path();
  OwnDictionary() {
    std::ofstream(folder / "xx_XX.aff") << "SET UTF-8\n"
                                           "PFX P Y 1\n"
                                           "PFX P ab re ab\n"
                                           "SFX S Y 1\n"
                                           "SFX S y ies [^aeiou]y\n";
    std::ofstream(folder / "xx_XX.dic") << "5\nabolition/P\nstory/S\nvendor\nsupported\nNASA\n";
  }
  std::string aff() const { return (folder / "xx_XX.aff").string(); }
};

// A word and whether the dictionary spells it.
struct Spelt {
  const char* word;
  bool spelt;
};

void expect_spelt(Hunspell& dictionary, std::initializer_list<Spelt> cases) {
  for (const Spelt& c : cases) EXPECT_EQ(dictionary.spell(std::string(c.word)), c.spelt) << c.word;
}

TEST(DictionarySubset, FindsTheFormsAnAffixMakesByStrippingLetters) {
  const OwnDictionary own;
  const auto index = DictionaryIndex::read(own.aff());
  ASSERT_TRUE(index);
  const std::unordered_set<std::string> asked = {"reolition", "stories", "vendor-supported", "nasa", "storey"};
  const std::unique_ptr<Hunspell> small = index->for_words(asked);
  ASSERT_TRUE(small);
  expect_spelt(*small, {
                           {"reolition", true},  // the prefix strips "ab" from abolition
                           {"stories", true},    // the suffix strips "y" from story
                           {"vendor-supported", true},
                           {"NASA", true},
                           {"storey", false},
                       });
  // vendor's, and story's: with an affix's two letters off its start and
  // one off its end, "or" is left, and stands in the word. NASA takes no
  // affix, so its whole word must stand there; abolition and supported
  // are left out.
  EXPECT_EQ(index->lines_for({"vendorish"}).size(), 2u);
}

// A list whose count at its head says fewer entries than it holds: the
// index grows and loses none.
TEST(DictionarySubset, AListLongerThanItsCountSays) {
  const OwnDictionary own;
  std::ofstream dic(own.folder / "xx_XX.dic");
  dic << "1\n";
  std::unordered_set<std::string> all;
  for (int i = 0; i < 5000; ++i)
    dic << *all.insert("w" + std::to_string(1000 + i)).first << "\n";  // none inside another
  dic.close();
  const auto index = DictionaryIndex::read(own.aff());
  ASSERT_TRUE(index);
  EXPECT_EQ(index->lines_for(all).size(), 5000u);
  EXPECT_EQ(index->lines_for({"w3500"}).size(), 1u);
  const std::unique_ptr<Hunspell> small = index->for_words({"w5999"});
  ASSERT_TRUE(small);
  EXPECT_TRUE(small->spell(std::string("w5999")));
}

TEST(DictionarySubset, AmericanEnglishAnswersAsTheWholeDictionaryWithFewEntries) {
  const std::string aff = "/usr/share/hunspell/en_US.aff";
  ASSERT_TRUE(fs::exists(aff)) << "hunspell-en-us, which tools/install-packages.sh installs";
  const auto index = DictionaryIndex::read(aff);
  ASSERT_TRUE(index);
  const std::unordered_set<std::string> asked = {"extraordinary", "extra-ordinary", "jargonrelated",   "jargon-related",
                                                 "happiness",     "unhappy",        "carnegie-mellon", "o’clock"};
  const std::unique_ptr<Hunspell> small = index->for_words(asked);
  ASSERT_TRUE(small);
  expect_spelt(*small, {
                           {"extraordinary", true},
                           {"jargonrelated", false},
                           {"jargon-related", true},
                           {"happiness", true},
                           {"unhappy", true},
                           {"Carnegie-Mellon", true},
                           {"o’clock", true},
                       });
  EXPECT_LT(index->lines_for(asked).size(), 20000u);  // of about 80,000
}

}  // namespace
}  // namespace kestrave::books
