/*
 * Makes the disk's files in memory, the marker first and then the character, word and phrase
 * lists, and writes them out in a separate step. Each list gets a fresh Random seeded from the
 * disk seed and its own file name, and its exercises become text that is checked before it joins
 * the result. The sets of used targets are handed from list to list, so the word and phrase loops
 * must run in rising order to give the same disk.
 */
#include "program_disk.hpp"

#include <fstream>
#include <set>
#include <stdexcept>

#include "character_lists.hpp"
#include "list_layout.hpp"
#include "phrase_lists.hpp"
#include "shell/item_file.hpp"
#include "word_lists.hpp"

namespace kestrave::disk_maker {

namespace {

DiskFile list_file(ListKind kind, int n, const std::vector<Exercise>& exercises) {
  DiskFile file{list_file_name(kind, n), list_file_text(kind, exercises)};
  // The check reads the finished bytes, the very ones that will be written, and not the exercises
  // they came from.
  check_list_text(kind, file.name, file.bytes);
  return file;
}

}  // namespace

std::vector<DiskFile> make_program_disk(const Material& material, std::uint64_t seed) {
  std::vector<DiskFile> files;
  files.push_back({"kvrx1", record_line({std::string("PROGRAM")}) + end_of_file_char});
  for (int n = 1; n <= character_lists; ++n) {
    Random random(list_seed(seed, list_file_name(ListKind::characters, n)));
    files.push_back(list_file(ListKind::characters, n, make_character_list(n, random)));
  }
  // The word lists and the phrase lists each take every target once only.
  std::set<std::string> used_words;
  for (int n = 1; n <= word_lists; ++n) {
    Random random(list_seed(seed, list_file_name(ListKind::words, n)));
    files.push_back(list_file(ListKind::words, n, make_word_list(material, n, random, used_words)));
  }
  std::set<std::string> used_phrases;
  for (int n = 1; n <= phrase_lists; ++n) {
    Random random(list_seed(seed, list_file_name(ListKind::phrases, n)));
    files.push_back(list_file(ListKind::phrases, n, make_phrase_list(material, n, random, used_phrases)));
  }
  return files;
}

void write_disk_files(const std::string& folder, const std::vector<DiskFile>& files) {
  for (const DiskFile& file : files) {
    const std::string path = folder + "/" + file.name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
    // Closing flushes what is still buffered, so a full disk may show only now. A failed open or
    // write also stays set in the stream, and the one test below catches all three.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace kestrave::disk_maker
