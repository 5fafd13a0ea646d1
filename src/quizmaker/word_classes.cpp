/*
 * Gives each token one class and a base form, or the class none where doubt remains. classify
 * first runs usage_of over the whole text, since a capital at a sentence's start can be judged
 * only by how the word is written elsewhere. It then tests a token in a fixed order: number, name,
 * function word, common word. common_word weighs the lexical readings that are left once the word
 * before has ruled some out.
 */
#include "quizmaker/word_classes.hpp"

#include <algorithm>
#include <array>
#include <set>

#include "quizmaker/lexicon.hpp"
#include "quizmaker/word_lists.hpp"

namespace kestrave::quizmaker {

namespace {

// clang-format off
constexpr std::array<std::pair<WordClass, std::string_view>, 11> class_names{{
    {WordClass::none, "none"},          {WordClass::name, "name"},           {WordClass::number, "number"},
    {WordClass::noun, "noun"},          {WordClass::plural_noun, "plural noun"},
    {WordClass::verb, "verb"},          {WordClass::verb_s, "verb, -s"},     {WordClass::verb_past, "verb, past"},
    {WordClass::past_participle, "past participle"},                         {WordClass::verb_ing, "verb, -ing"},
    {WordClass::adjective, "adjective"},
}};
// clang-format on

// A class wins when it has this share of the weight of all readings left.
constexpr double sure_share = 0.6;

bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }

bool is_number(const Token& t) {
  // Seven is the length of "seventy", the longest of the number words. It bounds figures too:
  // "1990" passes, a figure of eight digits does not.
  if (t.word.empty() || t.word.size() > 7) return false;
  if (std::all_of(t.word.begin(), t.word.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
  return listed(number_words, t.lower);
}

// Capitalised like a name: a capital, then small letters only.
bool name_shaped(const Token& t) {
  // "USA", "McDonald" and "O'Brien" fail the test for small letters, and so does a word with a
  // byte from 128 up.
  return t.word.size() >= 2 && is_upper(t.word[0]) &&
         std::all_of(t.word.begin() + 1, t.word.end(), [](char c) { return is_lower(c); }) && t.lower != "i";
}

// The words of the text seen in small letters, and the capitalised words
// seen inside a sentence.
struct Usage {
  std::set<std::string> in_lower_case;
  std::set<std::string> capitalised_inside;
};

Usage usage_of(const TextUnits& units) {
  Usage usage;
  for (const Token& t : units.tokens) {
    if (t.word.empty()) continue;
    if (is_lower(t.word[0])) usage.in_lower_case.insert(t.lower);
    else if (name_shaped(t) && !t.starts_sentence) usage.capitalised_inside.insert(t.word);
  }
  return usage;
}

bool is_name(const TextUnits& units, std::size_t i, const Usage& usage) {
  const Token& t = units.tokens[i];
  // A single use in small letters anywhere in the text is enough to rule a name out.
  if (!name_shaped(t) || listed(function_words, t.lower) || usage.in_lower_case.contains(t.lower)) return false;
  // Once seen with its capital inside a sentence, the word can count as a name at a sentence's
  // start too.
  if (!usage.capitalised_inside.contains(t.word)) return false;
  // A word of a longer name ("New York") is left alone.
  const auto capital_neighbour = [&](std::size_t j) {
    const Token& n = units.tokens[j];
    return !n.word.empty() && is_upper(n.word[0]) && !n.starts_sentence;
  };
  // Inside a sentence the two words of "New York" rule each other out. "Paris, Rome" and "Victor's
  // Paris" can each give two names, as the comma and the "'s" stand in after.
  if (i > 0 && !t.starts_sentence && t.before.empty() && units.tokens[i - 1].after.empty() && capital_neighbour(i - 1))
    return false;
  return !(i + 1 < units.tokens.size() && t.after.empty() && units.tokens[i + 1].before.empty() &&
           capital_neighbour(i + 1));
}

// The word before, when nothing stands between the two.
std::string_view word_before(const TextUnits& units, std::size_t i) {
  const Token& t = units.tokens[i];
  // The view returned points into units and must not outlive it. An empty view matches no entry of
  // the word lists.
  if (i == 0 || t.starts_sentence || !t.before.empty()) return {};
  const Token& p = units.tokens[i - 1];
  // A "'s" does not part the two words: for "running" in "it's running" the result is "it".
  if (!p.after.empty() && p.after != "'s") return {};
  return p.lower;
}

bool ends_like_verb_s(const std::string& word, const std::string& base) {
  // "walks", "goes" and "carries" match the bases "walk", "go" and "carry".
  return word == base + "s" || word == base + "es" ||
         (base.ends_with("y") && word == base.substr(0, base.size() - 1) + "ies");
}

WordClass class_of(const LexicalReading& r, const std::string& word, std::string_view before) {
  switch (r.part) {
    case PartOfSpeech::noun: return r.inflected ? WordClass::plural_noun : WordClass::noun;
    case PartOfSpeech::adjective: return r.inflected ? WordClass::none : WordClass::adjective;
    case PartOfSpeech::adverb: return WordClass::none;
    case PartOfSpeech::verb:
      // Tested before the endings, so that a base form such as "bring" stays a plain verb and is
      // not taken for an -ing form.
      if (!r.inflected) return WordClass::verb;
      if (word.ends_with("ing")) return WordClass::verb_ing;
      if (ends_like_verb_s(word, r.base)) return WordClass::verb_s;
      // Only the word directly before counts: "had walked" gives the participle, "she walked" the
      // past.
      return listed(perfect_or_passive, before) ? WordClass::past_participle : WordClass::verb_past;
  }
  return WordClass::none;
}

bool asks_a_question(const TextUnits& units, std::size_t i) {
  const std::string_view before = word_before(units, i);
  if (before != "do" && before != "does" && before != "did") return false;
  // In "how do people get there", "people" follows "do" and "do" follows "how". Token i - 1 exists
  // here, as word_before gives nothing for the first token.
  return units.tokens[i - 1].starts_sentence || listed(question_words, word_before(units, i - 1));
}

ClassifiedWord common_word(const Token& t, std::string_view before, bool after_question) {
  std::vector<LexicalReading> readings = lexical_readings(t.lower);
  const auto drop = [&](auto unwanted) { std::erase_if(readings, unwanted); };
  if (listed(determiners, before)) drop([](const LexicalReading& r) { return r.part == PartOfSpeech::verb; });
  // Without the exception for questions, "dogs" in "did dogs bark" would lose its noun reading.
  if (listed(modals, before) && !after_question)
    drop([](const LexicalReading& r) { return r.part != PartOfSpeech::verb || r.inflected; });
  if (listed(subject_pronouns, before)) drop([](const LexicalReading& r) { return r.part == PartOfSpeech::noun; });
  if (readings.empty()) return {};

  // Indexed by WordClass. Adverbs and inflected adjectives fall in the slot of none, and their
  // weight still counts in the total against the other classes.
  std::array<int, class_names.size()> weights{};
  std::array<std::string, class_names.size()> lemmas;
  int total = 0;
  for (const LexicalReading& r : readings) {
    const auto c = static_cast<std::size_t>(class_of(r, t.lower, before));
    weights[c] += r.weight;
    // The first reading that falls in a class gives its lemma; later ones add only weight.
    if (lemmas[c].empty()) lemmas[c] = r.base;
    total += r.weight;
  }
  const auto best = static_cast<std::size_t>(std::max_element(weights.begin(), weights.end()) - weights.begin());
  // Weights of 7 and 3 let the first class win (7 against 6 needed); 5 and 4 leave the word
  // without a class (5 against 5.4).
  if (weights[best] < sure_share * total) return {};
  return {static_cast<WordClass>(best), lemmas[best]};
}

}  // namespace

// The value of the enum is the index, so class_names must list the classes in the enum's order.
std::string_view class_name(WordClass c) { return class_names[static_cast<std::size_t>(c)].second; }

std::vector<ClassifiedWord> classify(const TextUnits& units) {
  const Usage usage = usage_of(units);
  // Every token starts as none and shares its index with its result, so the cases passed over
  // below, such as bare punctuation and function words, still have an entry.
  std::vector<ClassifiedWord> out(units.tokens.size());
  for (std::size_t i = 0; i < units.tokens.size(); ++i) {
    const Token& t = units.tokens[i];
    if (t.word.empty()) continue;
    if (is_number(t)) {
      out[i] = {WordClass::number, t.lower};
    } else if (is_name(units, i, usage)) {
      out[i] = {WordClass::name, t.word};
    } else if (listed(function_words, t.lower)) {
      continue;
    } else if (is_lower(t.word[0]) || (t.starts_sentence && name_shaped(t) && usage.in_lower_case.contains(t.lower))) {
      // A word in capitals at a sentence's start is a common word only
      // when the text writes it in small letters elsewhere: else it may be
      // a name ("Samuel Anders").
      out[i] = common_word(t, word_before(units, i), asks_a_question(units, i));
    }
  }
  return out;
}

}  // namespace kestrave::quizmaker
