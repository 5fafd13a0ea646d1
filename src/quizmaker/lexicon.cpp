/*
 * Answers what a word can be by asking WordNet about it once for each of four parts of speech,
 * both as it stands and through its base forms. Words are screened before the library is opened,
 * and each answer is kept for the life of the program.
 */
#include "quizmaker/lexicon.hpp"

#include <wn.h>

#include <array>
#include <map>

#include "quizmaker/word_classes.hpp"

namespace kestrave::quizmaker {

namespace {

// WordNet's library writes its complaints to the terminal; the caller
// reports what matters itself.
int quiet(char*) { return 0; }

// The static makes the one attempt on the first call; after a failure each later call throws again
// without retrying. The message hook is set before wninit, so its complaints are silenced too.
void open_wordnet() {
  static const bool opened = [] {
    display_message = quiet;
    return wninit() == 0;
  }();
  if (!opened) throw LexiconError("WordNet's database cannot be opened (is Debian's wordnet-base installed?)");
}

// Only plain words reach the library: its buffers are of fixed size.
bool plain_word(std::string_view word) {
  if (word.empty() || word.size() > 30 || word.front() == '-' || word.back() == '-') return false;
  for (const char c : word)
    if (!((c >= 'a' && c <= 'z') || c == '-')) return false;
  return true;
}

constexpr std::array<std::pair<PartOfSpeech, int>, 4> parts{{
    {PartOfSpeech::noun, NOUN},
    {PartOfSpeech::verb, VERB},
    {PartOfSpeech::adjective, ADJ},
    {PartOfSpeech::adverb, ADV},
}};

// A base without an index entry weighs 1, one with a tagged count of 5 weighs 6.
int tagged_weight(const std::string& word, int pos) {
  std::string buffer = word;
  const IndexPtr index = index_lookup(buffer.data(), pos);
  if (!index) return 1;
  const int weight = 1 + index->tagged_cnt;
  free_index(index);
  return weight;
}

std::vector<LexicalReading> looked_up(const std::string& word) {
  std::vector<LexicalReading> out;
  for (const auto& [part, pos] : parts) {
    std::string buffer = word;
    if (in_wn(buffer.data(), pos)) out.push_back({part, word, false, tagged_weight(word, pos)});
    std::vector<std::string> bases;
    buffer = word;
    // morphstr keeps its place between calls, null asking for the next base, so all bases are
    // copied out before other lookups run.
    for (const char* base = morphstr(buffer.data(), pos); base; base = morphstr(nullptr, pos)) bases.emplace_back(base);
    for (const std::string& base : bases)
      if (base != word) out.push_back({part, base, true, tagged_weight(base, pos)});
  }
  return out;
}

}  // namespace

std::vector<LexicalReading> lexical_readings(std::string_view lower_word) {
  if (!plain_word(lower_word)) return {};
  open_wordnet();
  static std::map<std::string, std::vector<LexicalReading>, std::less<>> known;
  const auto found = known.find(lower_word);
  if (found != known.end()) return found->second;
  return known.emplace(std::string(lower_word), looked_up(std::string(lower_word))).first->second;
}

}  // namespace kestrave::quizmaker
