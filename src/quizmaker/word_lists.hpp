// The small closed word lists the question maker needs beside the lexical
// database: the function words that are never a blank (WordNet files a
// few of them as nouns or verbs: "a", "it", "will", "can"), the words
// whose neighbour's word class they decide, the number words and the
// abbreviations that end no sentence. All in lower case.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace kestrave::quizmaker {

// clang-format off
inline constexpr auto function_words = std::to_array<std::string_view>({
    "a", "about", "above", "after", "again", "against", "ago", "all", "almost", "already", "also", "although",
    "always", "am", "among", "an", "and", "another", "any", "anyone", "anything", "are", "around", "as", "at",
    "away", "back", "be", "because", "been", "before", "being", "below", "beside", "between", "both", "but", "by",
    "can", "cannot", "could", "did", "do", "does", "doing", "done", "down", "during", "each", "either", "else",
    "enough", "even", "ever", "every", "everyone", "everything", "few", "for", "from", "get", "got", "had", "has",
    "have", "having", "he", "her", "here", "hers", "herself", "him", "himself", "his", "how", "however", "i", "if",
    "in", "inside", "into", "is", "it", "its", "itself", "just", "least", "less", "let", "like", "made", "make",
    "many", "may", "me", "might", "mine", "more", "most", "much", "must", "my", "myself", "near", "neither",
    "never", "no", "nobody", "none", "nor", "not", "nothing", "now", "of", "off", "often", "on", "once", "one",
    "only", "onto", "or", "other", "others", "our", "ours", "out", "over", "own", "perhaps", "quite", "rather",
    "same", "shall", "she", "should", "since", "so", "some", "someone", "something", "still", "such", "than",
    "that", "the", "their", "them", "then", "there", "these", "they", "this", "those", "though", "through", "thus",
    "to", "too", "toward", "towards", "under", "until", "up", "upon", "us", "very", "was", "we", "were", "what",
    "when", "where", "which", "while", "who", "whom", "whose", "why", "will", "with", "within", "without", "would",
    "yes", "yet", "you", "your", "yours", "yourself",
});

// After one of these a word is a noun or an adjective, never a verb
// ("that" is left out: as often it begins a clause, "that gives").
inline constexpr auto determiners = std::to_array<std::string_view>({
    "a", "an", "another", "any", "each", "every", "her", "his", "its", "my", "no", "our", "some", "the",
    "their", "these", "this", "those", "your", "own",
});

// After one of these a word is a verb in its plain form.
inline constexpr auto modals = std::to_array<std::string_view>({
    "can", "cannot", "can't", "could", "couldn't", "did", "didn't", "do", "does", "doesn't", "don't", "may",
    "might", "must", "mustn't", "shall", "should", "shouldn't", "will", "won't", "would", "wouldn't", "let", "to",
});

// Before "do", "does" or "did" these ask a question, and the word after
// it is its subject: "how do people get there".
inline constexpr auto question_words = std::to_array<std::string_view>({
    "how", "what", "when", "where", "which", "who", "why",
});

// A verb's past form after one of these is its past participle.
inline constexpr auto perfect_or_passive = std::to_array<std::string_view>({
    "am", "are", "be", "been", "being", "get", "gets", "got", "had", "has", "have", "having", "is", "was", "were",
    "'ve",
});

// After one of these a word is a verb, never a noun.
inline constexpr auto subject_pronouns = std::to_array<std::string_view>({
    "he", "i", "it", "she", "they", "we", "who", "you",
});

// Numbers written as words that stand where a figure could ("at four in
// the morning"); "one" is left out, as it is more often a pronoun.
inline constexpr auto number_words = std::to_array<std::string_view>({
    "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve", "twenty", "thirty",
    "forty", "fifty", "sixty", "seventy", "eighty", "ninety",
});

// Abbreviations whose full stop ends no sentence.
inline constexpr auto abbreviations = std::to_array<std::string_view>({
    "dr", "e.g", "etc", "fig", "i.e", "jr", "mr", "mrs", "ms", "mt", "no", "p", "pp", "prof", "sr", "st",
});
// clang-format on

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

}  // namespace kestrave::quizmaker
