// kvdisk's look-ups in WordNet: the module's, loaded at the first word a
// quiz asks about.
#include "modules/wordnet_module.hpp"
#include "quizmaker/lexicon.hpp"

namespace kestrave::quizmaker {

std::vector<LexicalReading> lexical_readings(std::string_view lower_word) {
  return modules::module_table<modules::WordnetTable>(modules::wordnet_file, modules::wordnet_entry,
                                                      modules::wordnet_use)
      .lexical_readings(lower_word);
}

}  // namespace kestrave::quizmaker
