// The entry of the WordNet module.
#include "modules/wordnet_module.hpp"

// Hands the loader the address of the table's first member, from which module_table gets back the
// whole table.
extern "C" __attribute__((visibility("default"))) const kestrave::modules::TableStamp* kestrave_wordnet_table() {
  static const kestrave::modules::WordnetTable table{
      kestrave::modules::build_stamp(sizeof(kestrave::modules::WordnetTable)),
      kestrave::quizmaker::lexical_readings,
  };
  return &table.stamp;
}
