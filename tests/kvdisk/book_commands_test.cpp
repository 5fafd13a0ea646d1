// kvdisk with a student's own books: contents, a chapter or PDF pages made
// into a reading, and a book read part by part with its bookmark.
#include "kvdisk/book_commands.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fixture_books.hpp"
#include "killed_run.hpp"
#include "kvdisk/commands.hpp"
#include "platform/drives.hpp"
#include "platform/pc_error.hpp"
#include "platform/staged_switch.hpp"
#include "readings_disk_run.hpp"
#include "temporary_folder.hpp"

namespace kestrave::kvdisk {
namespace {

namespace fs = std::filesystem;

using testing::file_bytes;

// A readings disk of its own and the books beside it.
struct BookCommands : testing::ReadingsDiskRun {
  // A part with no quiz: these tests are of the parts.
  int next(int number) {
    return run({"next", "--disk", disk().string(), "--number", std::to_string(number), "--no-quiz"});
  }
};

TEST_F(BookCommands, ContentsListsThePartsWithTheirWords) {
  const std::string epub = put("sea.epub", testing::epub3_book());
  ASSERT_EQ(run({"contents", epub}), 0) << err.str();
  EXPECT_EQ(out.str(), epub +
                           ": EPUB, 32 words\n"
                           "   1  Chapter One                                            24 words\n"
                           "   2    A Nested Section                                     11 words\n"
                           "   3  Chapter Two                                             8 words\n");
  const std::string pdf = put("book", testing::pdf_book());  // no name to go by
  ASSERT_EQ(run({"contents", pdf}), 0) << err.str();
  EXPECT_EQ(out.str(), pdf +
                           ": PDF, 3 pages, 87 words\n"
                           "   1  Chapter One                                            75 words\n"
                           "   2  Chapter Two                                            12 words\n");
}

// Titles with letters of more than one byte (a curly apostrophe, an
// accent, a combining accent, a wide character) keep the words' column in
// line: the table counts the columns a terminal shows, not bytes.
TEST_F(BookCommands, ContentsColumnsStayInLineWhateverTheTitlesLetters) {
  const std::string book =
      put("titles.md",
          "# The Sea\u2019s Edge\n\nOne two three.\n\n## Caf\u00e9 and Cre\u0300me\n\nFour five.\n\n"
          "# Plain Title\n\nSix.\n\n# \u6e2f Harbour\n\nSeven eight.\n");
  ASSERT_EQ(run({"contents", book}), 0) << err.str();
  EXPECT_EQ(out.str(), book +
                           ": Markdown, 18 words\n"
                           "   1  The Sea\u2019s Edge                                         11 words\n"
                           "   2    Caf\u00e9 and Cre\u0300me                                        5 words\n"
                           "   3  Plain Title                                             3 words\n"
                           "   4  \u6e2f Harbour                                              4 words\n");
}

// The first part of a book that has words before its first heading (a
// title page) is named "the start".
TEST_F(BookCommands, TheFirstPartBeforeAnyHeadingIsFromTheStart) {
  const std::string book = put("front.md", "A Title Page\n\nby Ann Author\n\n# Chapter One\n\nOne two three four.\n");
  ASSERT_EQ(run({"add-book", "--disk", disk().string(), "--words", "50-300", book}), 0) << err.str();
  ASSERT_EQ(next(2), 0) << err.str();
  EXPECT_EQ(out.str(), "r2: 12 words, 7 screen lines, no quiz; " + book + " from the start (0%) to 100%\n");
  ASSERT_EQ(run({"books", "--disk", disk().string()}), 0);
  EXPECT_EQ(out.str(), "1  " + book + "\n   the start, 0%: reading 2 holds the current part, the last\n");
}

// A chapter of an EPUB and pages of a PDF become readings as a plain text
// does: one line a paragraph and heading, fitted to the screen lines.
TEST_F(BookCommands, AChapterOrPagesMadeIntoAReading) {
  const std::string epub = put("sea.epub", testing::epub2_book());
  ASSERT_EQ(
      run({"add-reading", "--disk", disk().string(), "--number", "6", "--no-quiz", "--chapter", "a nested", epub}), 0)
      << err.str();
  EXPECT_EQ(file_bytes(disk() / "r6"),
            "3,11\r\n\"A Nested Section\"\r\n\"\"\r\n\"The nested section has words of its own.\"\r\n\x1a");
  EXPECT_FALSE(fs::exists(disk() / "q6-1"));

  const std::string pdf = put("book.pdf", testing::pdf_book());
  ASSERT_EQ(run({"add-reading", "--disk", disk().string(), "--number", "7", "--no-quiz", "--pages", "2-3", pdf}), 0)
      << err.str();
  EXPECT_EQ(file_bytes(disk() / "r7"),
            "5,21\r\n\"A third paragraph stands alone on the second page.\"\r\n\"\"\r\n\"Chapter Two\"\r\n\"\"\r\n"
            "\"The last chapter is short and ends the book here.\"\r\n\x1a");
  ASSERT_EQ(run({"text", "--chapter", "2", pdf}), 0);
  EXPECT_EQ(out.str(), "Chapter Two\n\nThe last chapter is short and ends the book here.\n");
}

TEST_F(BookCommands, ErrorsNameTheFileThePartAndTheFault) {
  const std::string epub = put("sea.epub", testing::epub3_book());
  const std::string pdf = put("book.pdf", testing::pdf_book());
  const struct {
    std::vector<std::string> args;
    int status;
    std::string message;
  } cases[] = {
      {{"contents", epub, "--chapter", "1"}, 2, "kvdisk: unrecognized option '--chapter'\n"},
      {{"text", "--pages", "3-1", pdf}, 2, "kvdisk: --pages takes A-B, the first and the last page, not \"3-1\"\n"},
      {{"text", "--chapter", "1", "--pages", "1-2", pdf}, 2, "kvdisk: --chapter and --pages cannot go together\n"},
      {{"text", "--chapter", "9", epub}, 1, "kvdisk: " + epub + ", chapter 9: no such part (the book has 1 to 3)\n"},
      {{"text", "--pages", "2-5", pdf},
       1,
       "kvdisk: " + pdf + ", pages 2-5: no such pages (the book has pages 1 to 3)\n"},
      {{"next", "--disk", disk().string(), "--number", "3"},
       1,
       "kvdisk: " + disk().string() + ": no book has a bookmark here; add one with add-book\n"},
      {{"next", "--disk", disk().string(), "--number", "21"},
       2,
       "kvdisk: the reading number must be 1 to 20, not \"21\"\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.args), c.status) << c.message;
    EXPECT_EQ(err.str().substr(0, err.str().find('\n') + 1), c.message);
  }
  EXPECT_FALSE(fs::exists(disk() / "r3"));
}

// The names and bytes of a folder's files, its folders' too.
std::map<std::string, std::string> folder_files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    files[entry.path().string()] = entry.is_regular_file() ? file_bytes(entry.path()) : "(folder)";
  return files;
}

// What next could not read, add-book refuses, with contents and text, in
// the same words; the disk keeps every byte it had (a new disk is not
// made). A message quotes a file's raw bytes as "\xE9", so it is UTF-8.
TEST_F(BookCommands, WhatNextCannotReadAddBookRefusesAndWritesNothing) {
  ASSERT_EQ(run({"add-book", "--disk", disk().string(), put("fine.md", "# Fine\n\nWords enough.\n")}), 0) << err.str();
  const fs::path new_disk = folder.path() / "new-disk";
  fs::create_directory(folder.path() / "a-folder");
  ASSERT_EQ(mkfifo((folder.path() / "a-fifo").c_str(), 0600), 0);
  const std::string drm = put("drm.epub", testing::one_chapter_epub("\x8f\x03 cipher", testing::Encrypted::chapter));
  const std::string text = put("caf\xE9.txt", "One line.\nCaf\xE9 au lait.\n");
  const std::string page = put("page.html", "<meta charset=utf-8><p>Caf\xE9</p>");
  const struct {
    std::string book;
    std::string message;
  } cases[] = {
      {drm, drm + ": its chapters are encrypted (DRM); only a book without DRM can be read"},
      {text, folder.path().string() + "/caf\\xE9.txt:2:4: this is not UTF-8 text"},
      {page, page + ":1:27: this is not UTF-8 text"},
      {(folder.path() / "a-folder").string(), (folder.path() / "a-folder").string() + ": a folder, not a book file"},
      {(folder.path() / "a-fifo").string(), (folder.path() / "a-fifo").string() + ": not a regular file"},
      {"/dev/zero", "/dev/zero: not a regular file"},
      {(folder.path() / "none.md").string(), (folder.path() / "none.md").string() + ": no such file"},
  };
  const auto before = folder_files(disk());
  for (const auto& c : cases) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"add-book", "--disk", disk().string(), c.book},
          std::vector<std::string>{"add-book", "--disk", new_disk.string(), c.book},
          std::vector<std::string>{"contents", c.book}, std::vector<std::string>{"text", c.book}}) {
      EXPECT_EQ(run(args), 1) << args[0] << " " << c.book;
      EXPECT_EQ(err.str(), "kvdisk: " + c.message + "\n") << args[0];
      EXPECT_EQ(out.str(), "") << args[0];
    }
  }
  EXPECT_EQ(folder_files(disk()), before);
  EXPECT_FALSE(fs::exists(new_disk));
}

// A book of ten paragraphs; the third, of 400 words, has a sentence end
// after its 250th word. Words are w1, w2, ... in order.
std::string numbered_book() {
  std::string text = "# Numbered\n\n";
  int n = 0;
  for (int p = 1; p <= 10; ++p) {
    const int words = p == 3 ? 400 : 100;
    for (int i = 0; i < words; ++i) {
      ++n;
      text += "w" + std::to_string(n) + (n == 450 ? ". " : " ");
    }
    text += "\n\n";
  }
  return text;
}

// The words of a reading file, in order, the heading and points left out.
std::vector<std::string> reading_words(const fs::path& path) {
  std::vector<std::string> words;
  std::istringstream in(file_bytes(path));
  std::string line;
  std::getline(in, line);  // L and W
  while (std::getline(in, line)) {
    std::istringstream items(line);
    std::string word;
    while (items >> word) {
      std::erase(word, '"');
      std::erase(word, '.');
      std::erase(word, '\r');
      if (word.starts_with("w")) words.push_back(word);
    }
  }
  return words;
}

TEST_F(BookCommands, ThreePartsFollowEachOtherWithNoWordLostOrRepeated) {
  const std::string book = put("numbered.md", numbered_book());
  ASSERT_EQ(run({"add-book", "--disk", disk().string(), "--words", "150-300", book}), 0) << err.str();
  ASSERT_EQ(run({"books", "--disk", disk().string()}), 0);
  EXPECT_EQ(out.str(), "1  " + book + "\n   not begun; next makes its first part\n");
  for (int reading : {2, 3, 14}) ASSERT_EQ(next(reading), 0) << err.str();
  EXPECT_EQ(out.str(), "r14: 150 words, no quiz; " + book + " from Numbered (34%) to 46%\n");
  std::vector<std::string> read;
  for (const char* name : {"r2", "r3"})
    for (const auto& w : reading_words(disk() / name)) read.push_back(w);
  EXPECT_EQ(read.size(), 450u);
  for (std::size_t i = 0; i < read.size(); ++i) ASSERT_EQ(read[i], "w" + std::to_string(i + 1));
  // Reading 14 is on paper: its file holds the count, its text is printed.
  EXPECT_EQ(file_bytes(disk() / "r14"), "150\r\n\x1a");
  EXPECT_NE(file_bytes(disk() / "r14.txt").find("w451 w452"), std::string::npos);
  EXPECT_NE(file_bytes(disk() / "r14.txt").find("w599 w600"), std::string::npos);
  EXPECT_EQ(file_bytes(disk() / "r14.txt").find("w601"), std::string::npos);
  ASSERT_EQ(run({"books", "--disk", disk().string()}), 0);
  EXPECT_EQ(out.str(), "1  " + book + "\n   Numbered, 34%: reading 14 holds the current part\n");
}

// A PDF's parts are made from the file as add-book found it: a book whose
// bytes changed since, at the same size or another, is refused by name and
// its bookmark kept; as it was, it goes on.
TEST_F(BookCommands, ABookChangedSinceAddBookIsRefused) {
  std::string pdf = testing::pdf_of_pages(90);                             // read in two halves
  pdf.insert(pdf.find('\n') + 1, "%" + std::string(100'000, 'x') + "\n");  // longer than a piece of the fingerprint
  const std::string book = put("long.pdf", pdf);
  ASSERT_EQ(run({"add-book", "--disk", disk().string(), "--words", "50-60", book}), 0) << err.str();
  ASSERT_EQ(next(2), 0) << err.str();
  EXPECT_NE(file_bytes(disk() / "r2").find("Page 1 begins here."), std::string::npos);
  const std::string bookmarks = file_bytes(disk() / "kvbooks.txt");
  std::string changed = pdf;
  changed[changed.size() - 10] ^= 1;  // the same size, near its end
  for (const std::string& bytes : {changed, pdf + "\n"}) {
    put("long.pdf", bytes);
    EXPECT_EQ(next(3), 1);
    EXPECT_EQ(err.str(),
              "kvdisk: " + book + ": changed since add-book, so the bookmark no longer fits it; add-book it again\n");
    EXPECT_EQ(file_bytes(disk() / "kvbooks.txt"), bookmarks);
  }
  put("long.pdf", pdf);
  ASSERT_EQ(next(3), 0) << err.str();
  EXPECT_NE(file_bytes(disk() / "r3").find("begins here."), std::string::npos);
}

// A book with a Greek and a Cyrillic sentence is read to its end: the
// words of other alphabets are spelt in Latin letters, and kvdisk says so.
TEST_F(BookCommands, OtherAlphabetsAreReadInLatinLettersToTheBooksEnd) {
  std::string filler;
  for (int i = 1; i <= 70; ++i) filler += "word" + std::to_string(i) + " ";
  const std::string book =
      put("alphabets.md", "# Greek\n\n" + filler +
                              "\n\nIn the beginning was the \xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82.\n\n"
                              "# Russian\n\n" +
                              filler + "\n\nShe said: \xD0\xBF\xD1\x80\xD0\xB0\xD0\xB2\xD0\xB4\xD0\xB0.\n");
  ASSERT_EQ(run({"add-book", "--disk", disk().string(), "--words", "60-90", book}), 0) << err.str();
  std::string said;
  std::string read;
  int number = 1;
  while (next(number) == 0) {
    said += out.str();
    read += file_bytes(disk() / ("r" + std::to_string(number)));
    ASSERT_LT(++number, 6) << said;
  }
  EXPECT_NE(err.str().find("finished"), std::string::npos) << err.str();
  EXPECT_NE(read.find("the l\xA2gos."), std::string::npos) << read;
  EXPECT_NE(read.find("pravda."), std::string::npos) << read;
  EXPECT_NE(said.find(": 5 characters of other alphabets spelt in Latin letters\n"), std::string::npos) << said;
  EXPECT_NE(said.find(": 6 characters of other alphabets spelt in Latin letters\n"), std::string::npos) << said;

  // A chapter made into a reading by add-reading is spelt the same way.
  const std::string odd = put("odd.md", "# Odd\n\nA character the PC lacks: \xE4\xB8\xAD.\n");
  ASSERT_EQ(run({"add-reading", "--disk", disk().string(), "--number", "9", "--no-quiz", "--chapter", "1", odd}), 0)
      << err.str();
  EXPECT_NE(out.str().find("r9: 1 character of other alphabets spelt in Latin letters\n"), std::string::npos)
      << out.str();
  EXPECT_NE(file_bytes(disk() / "r9").find("lacks: zhong."), std::string::npos);
}

// The books pandoc and LibreOffice made of one source, read part by part
// to their end: the Greek and the Cyrillic sentence spelt in Latin letters
// and said so, the last sentence reached, the parts' words adding up to
// the book's, and no word of the title page, a caption or the code.
TEST_F(BookCommands, BooksMadeByPandocAndLibreOfficeAreReadToTheirEnd) {
  for (const char* name : {"ferry.epub", "ferry.html", "ferry-gfm.md", "ferry-pandoc.md", "ferry-libreoffice.epub"}) {
    const fs::path own_disk = folder.path() / (std::string(name) + ".disk");
    fs::create_directories(own_disk);
    std::ofstream(own_disk / "kvrx2", std::ios::binary) << "\"READING\"\r\n\x1a";
    const std::string book =
        put(name, file_bytes(fs::path(KESTRAVE_SOURCE_DIR) / "tests/books/markup_fixtures" / name));
    ASSERT_EQ(run({"contents", book}), 0) << err.str();
    const std::string contents = out.str();
    const std::size_t words_at = contents.find(", ") + 2;
    const long book_words = std::stol(contents.substr(words_at));
    ASSERT_EQ(run({"add-book", "--disk", own_disk.string(), "--words", "200-400", book}), 0) << err.str();
    std::string said;
    std::string read;  // the parts' text, the reading files' line ends and quotes taken out
    long words = 0;
    int parts = 0;
    while (run({"next", "--disk", own_disk.string(), "--number", "1", "--no-quiz"}) == 0) {
      said += out.str();
      words += std::stol(out.str().substr(out.str().find(": ") + 2));
      std::istringstream lines(file_bytes(own_disk / "r1"));
      std::string line;
      std::getline(lines, line);  // L and W
      while (std::getline(lines, line)) {
        std::erase(line, '"');
        std::erase(line, '\r');
        if (!line.empty() && line != "\x1a") read += line + " ";
      }
      ASSERT_LT(++parts, 10) << name;
    }
    EXPECT_NE(err.str().find("finished"), std::string::npos) << name << ": " << err.str();
    EXPECT_GE(parts, 3) << name;
    EXPECT_EQ(words, book_words) << name;
    EXPECT_NE(read.find("ticket: En archei en ho l\xA2gos. The ferryman"), std::string::npos) << name << ": " << read;
    EXPECT_NE(read.find("for him: Ona skazala: \x82to pravda. It was~ she"), std::string::npos) << name;
    EXPECT_NE(said.find("characters of other alphabets spelt in Latin letters"), std::string::npos) << said;
    EXPECT_TRUE(read.ends_with("and went to bed. ")) << name << ": " << read.substr(read.size() - 40);
    for (const char* left_out : {"Quennell", "06:30", "tied up", "lost hats", "Fares"})
      EXPECT_EQ(read.find(left_out), std::string::npos) << name << ": " << left_out;
  }
}

// next run twice by mistake made the second part over the first: back
// moves the bookmark to the first part again, next --again makes it into
// its reading again, and next goes on with the second; back as far as the
// start, and no further.
TEST_F(BookCommands, BackAndAgainMakeASkippedPartAgain) {
  const std::string book = put("numbered.md", numbered_book());
  ASSERT_EQ(run({"add-book", "--disk", disk().string(), "--words", "150-300", book}), 0) << err.str();
  const std::string dir = disk().string();
  EXPECT_EQ(run({"next", "--disk", dir, "--again"}), 1);
  EXPECT_EQ(err.str(), "kvdisk: " + book + ": no part made yet; next --number N makes its first\n");
  ASSERT_EQ(next(2), 0) << err.str();
  ASSERT_EQ(next(2), 0) << err.str();
  EXPECT_EQ(reading_words(disk() / "r2").front(), "w201") << "the first part is gone from r2";

  ASSERT_EQ(run({"back", "--disk", dir}), 0) << err.str();
  EXPECT_EQ(out.str(), book +
                           ": one part back; the current part is the one from Numbered (0%), made into reading 2: "
                           "next --again makes it again, next the part after it\n");
  ASSERT_EQ(run({"next", "--disk", dir, "--again", "--no-quiz", book}), 0) << err.str();
  EXPECT_EQ(out.str(), "r2: 201 words, 19 screen lines, no quiz; " + book + " from Numbered (0%) to 15%\n");
  auto first = reading_words(disk() / "r2");
  ASSERT_EQ(first.size(), 200u);
  EXPECT_EQ(first.front(), "w1");
  EXPECT_EQ(first.back(), "w200");
  ASSERT_EQ(next(3), 0) << err.str();
  EXPECT_EQ(reading_words(disk() / "r3").front(), "w201");
  EXPECT_EQ(reading_words(disk() / "r3").back(), "w450");
  ASSERT_EQ(run({"next", "--disk", dir, "--again", "--no-quiz"}), 0) << err.str();
  EXPECT_EQ(reading_words(disk() / "r3").front(), "w201") << "again makes the current part, not the next";
  EXPECT_EQ(reading_words(disk() / "r2").front(), "w1");

  ASSERT_EQ(run({"back", "--disk", dir, "1"}), 0) << err.str();
  ASSERT_EQ(run({"books", "--disk", dir}), 0);
  EXPECT_EQ(out.str(), "1  " + book + "\n   Numbered, 0%: reading 2 holds the current part\n");
  ASSERT_EQ(run({"back", "--disk", dir}), 0) << err.str();
  EXPECT_EQ(out.str(), book + ": one part back; not begun, next makes its first part\n");
  EXPECT_EQ(run({"back", "--disk", dir}), 1);
  EXPECT_EQ(err.str(), "kvdisk: " + book + ": not begun; there is no part to go back to\n");
  ASSERT_EQ(next(4), 0) << err.str();
  EXPECT_EQ(reading_words(disk() / "r4").front(), "w1");

  const struct {
    std::vector<std::string> args;
    std::string message;
  } refused[] = {
      {{"next", "--disk", dir, "--again", "--number", "2"},
       "kvdisk: next --again makes the part into the reading that holds it; it takes no --number\n"},
      {{"next", "--disk", dir}, "kvdisk: next needs --number N (or --again)\n"},
      {{"back", "--disk", dir, "--number", "2"}, "kvdisk: unrecognized option '--number'\n"},
      {{"back", "--disk", dir, "1", "2"}, "kvdisk: back takes at most one BOOK\n"},
  };
  for (const auto& r : refused) {
    EXPECT_EQ(run(r.args), 2) << r.message;
    EXPECT_EQ(err.str().substr(0, err.str().find('\n') + 1), r.message);
  }
}

// The bookmarks file keeps the parts made before the current one; a line
// an older kvdisk wrote (without them) is still read, a damaged list is
// refused.
TEST_F(BookCommands, TheBookmarksKeepTheEarlierPartsAndReadAnOlderLine) {
  Bookmark mark{"/books/a.md", 10, 0xabc, {150, 300}, {7, 3}, 4, {5, 0}, {{{0, 0}, 2}, {{2, 12}, 3}}};
  const std::string text = bookmarks_text({mark});
  EXPECT_NE(text.find("/books/a.md\t10\tabc\t150\t300\t7\t3\t4\t5\t0\t0.0:2,2.12:3\n"), std::string::npos) << text;
  std::ofstream(disk() / "kvbooks.txt", std::ios::binary) << text;
  const auto read = read_bookmarks(disk());
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].earlier, mark.earlier);
  step_back(mark);
  EXPECT_EQ(mark.next, (BookPlace{5, 0}));
  EXPECT_EQ(mark.current_start, (BookPlace{2, 12}));
  EXPECT_EQ(mark.reading, 3);
  EXPECT_EQ(mark.earlier.size(), 1u);

  // Moved on, it keeps the latest 100 earlier parts, no more.
  for (int i = 0; i < 150; ++i) step_on(mark, 1 + i % 20, {static_cast<std::size_t>(10 + i), 0}, {11u + i, 0});
  ASSERT_EQ(mark.earlier.size(), 100u);
  EXPECT_EQ(mark.earlier.front().start, (BookPlace{59, 0})) << "the 51 oldest of 151 let go";
  EXPECT_EQ(mark.earlier.back(), (EarlierPart{{158, 0}, 1 + 148 % 20}));
  EXPECT_EQ(mark.current_start, (BookPlace{159, 0}));
  EXPECT_EQ(mark.next, (BookPlace{160, 0}));

  std::ofstream(disk() / "kvbooks.txt", std::ios::binary) << "/books/a.md\t10\tabc\t150\t300\t7\t3\t4\t5\t0\n";
  ASSERT_EQ(read_bookmarks(disk()).size(), 1u);
  EXPECT_TRUE(read_bookmarks(disk())[0].earlier.empty());
  // A reading number outside 1 to 20 would name a file no reading has.
  for (const char* damaged : {"4\t5\t0\t0.0:2,", "4\t5\t0\t0.0", "4\t5\t0\t0:2", "4\t5\t0\tx.0:2", "4\t5\t0\t0.0:0",
                              "4\t5\t0\t0.0:21", "4\t5\t0\t0.0:2,,1.0:3", "-3\t5\t0", "21\t5\t0"}) {
    std::ofstream(disk() / "kvbooks.txt", std::ios::binary)
        << "/books/a.md\t10\tabc\t150\t300\t7\t3\t" << damaged << "\n";
    EXPECT_THROW(read_bookmarks(disk()), std::runtime_error) << damaged;
  }
}

// A run whose change fails on the way (the second move) puts the old
// reading and the old bookmark back.
TEST_F(BookCommands, ARunStoppedHalfWayLeavesTheBookmark) {
  const std::string book = put("numbered.md", numbered_book());
  ASSERT_EQ(run({"add-book", "--disk", disk().string(), "--words", "150-300", book}), 0) << err.str();
  ASSERT_EQ(next(2), 0) << err.str();
  const std::string bookmark = file_bytes(disk() / "kvbooks.txt");
  const std::string reading = file_bytes(disk() / "r2");
  int moves = 0;
  const FileMove failing = [&](const fs::path& from, const fs::path& to) {
    if (++moves == 2) throw fs::filesystem_error("stopped", from, to, std::make_error_code(std::errc::io_error));
    fs::rename(from, to);
  };
  EXPECT_THROW(next_part({disk().string(), 2, std::nullopt}, out, failing), std::runtime_error);
  EXPECT_EQ(file_bytes(disk() / "kvbooks.txt"), bookmark);
  EXPECT_EQ(file_bytes(disk() / "r2"), reading);
  ASSERT_EQ(next(3), 0) << err.str();
  const auto second = reading_words(disk() / "r3");
  EXPECT_EQ(second.front(), "w201");
  EXPECT_EQ(second.back(), "w450");
}

// next over a reading 2 that had quizzes, killed after each step of its
// change (a process of its own, ended there as a kill ends it): the
// trainer's read of the disk, which looks for the quizzes first, and the
// next run each finish it, and the reading, its quizzes and the bookmark
// move together: all old before the journal, all new from it on.
TEST_F(BookCommands, ANextKilledAtEveryStepIsFinishedByTheTrainersReadAndByTheNextRun) {
  const std::string book = put("numbered.md", numbered_book());
  ASSERT_EQ(run({"add-book", "--disk", disk().string(), "--words", "150-300", book}), 0) << err.str();
  for (const char* quiz : {"q2-1", "q2-2"}) std::ofstream(disk() / quiz) << "an old quiz";
  const std::string old_bookmark = file_bytes(disk() / "kvbooks.txt");
  const fs::path before = folder.path() / "before";
  const fs::path killed = folder.path() / "killed";
  testing::save_folder(disk(), before);
  const testing::HookedRun next_2 = [&](const testing::StepHook& step) {
    std::ostringstream ignored;
    next_part({disk().string(), 2, std::nullopt}, ignored, rename_file, step);
  };
  const std::vector<std::string> steps = testing::steps_of(next_2);
  const std::string new_bookmark = file_bytes(disk() / "kvbooks.txt");
  const std::string new_r2 = file_bytes(disk() / "r2");
  ASSERT_EQ(steps, (std::vector<std::string>{"locked",
                                             "leftovers removed",
                                             "stage made",
                                             "new/ made",
                                             "old/ made",
                                             "wrote new/kvbooks.txt",
                                             "wrote new/r2",
                                             "staged",
                                             "journal drafted",
                                             "journal written",
                                             "old kvbooks.txt out",
                                             "old q2-1 out",
                                             "old q2-2 out",
                                             "new kvbooks.txt in",
                                             "new r2 in",
                                             "removed new",
                                             "removed old/kvbooks.txt",
                                             "removed old/q2-1",
                                             "removed old/q2-2",
                                             "removed old",
                                             "stage removed",
                                             "journal removed"}));

  bool decided = false;
  for (std::size_t k = 0; k < steps.size(); ++k) {
    SCOPED_TRACE("killed after: " + steps[k]);
    decided = decided || steps[k] == "journal written";
    testing::restore_folder(before, disk());
    ASSERT_TRUE(testing::killed_at(k, next_2));
    testing::save_folder(disk(), killed);

    Drives drives(disk().string(), disk().string());
    bool has_quiz = true;
    std::string r2;
    try {
      has_quiz = drives.exists("q2-1") || drives.exists("q2-2");
      if (drives.exists("r2")) r2 = drives.read_file("r2");
    } catch (const PcError& e) {
      ADD_FAILURE() << "the trainer's read: " << e.what();
    }
    EXPECT_EQ(has_quiz, !decided);
    EXPECT_EQ(r2, decided ? new_r2 : "");
    EXPECT_EQ(file_bytes(disk() / "kvbooks.txt"), decided ? new_bookmark : old_bookmark);
    EXPECT_FALSE(staged_switch::has_journal(disk().string()));

    // The next run goes on from the bookmark the reading moved with.
    testing::restore_folder(killed, disk());
    ASSERT_EQ(next(3), 0) << err.str();
    const auto third = reading_words(disk() / "r3");
    ASSERT_FALSE(third.empty());
    EXPECT_EQ(third.front(), decided ? "w201" : "w1");
    EXPECT_EQ(fs::exists(disk() / "q2-1"), !decided);
  }
}

// Two runs at once: the second, started while the first is held inside
// its change, waits for it and makes the part after the first one's.
TEST_F(BookCommands, TwoRunsAtOnceMakeTwoPartsInTurn) {
  const std::string book = put("numbered.md", numbered_book());
  ASSERT_EQ(run({"add-book", "--disk", disk().string(), "--words", "150-300", book}), 0) << err.str();
  int held[2];
  int go[2];
  ASSERT_EQ(pipe(held), 0);
  ASSERT_EQ(pipe(go), 0);
  const auto run_next = [&](int number, bool hold) {
    const pid_t child = fork();
    if (child != 0) return child;
    std::ostringstream ignored;
    char byte = 0;
    try {
      next_part({disk().string(), number, std::nullopt}, ignored, rename_file, [&](const std::string& done) {
        if (!hold || done != "locked") return;
        if (write(held[1], "h", 1) != 1 || read(go[0], &byte, 1) != 1) _exit(2);
      });
    } catch (...) {
      _exit(1);
    }
    _exit(0);
  };
  const pid_t first = run_next(2, true);
  char byte = 0;
  ASSERT_EQ(read(held[0], &byte, 1), 1);  // the first holds the folder inside its change
  const pid_t second = run_next(3, false);
  usleep(300'000);  // time for the second to reach the bookmarks
  ASSERT_EQ(write(go[1], "g", 1), 1);
  for (const pid_t child : {first, second}) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const auto one = reading_words(disk() / "r2");
  const auto two = reading_words(disk() / "r3");
  ASSERT_FALSE(one.empty());
  ASSERT_FALSE(two.empty());
  EXPECT_EQ(one.front(), "w1");
  EXPECT_EQ(one.back(), "w200");
  EXPECT_EQ(two.front(), "w201");
  EXPECT_EQ(two.back(), "w450");
}

TEST_F(BookCommands, APartEndsAtAParagraphAndNeverEndsWithAHeading) {
  books::Book book;
  const auto block = [](books::BlockKind kind, const std::string& text) { return books::Block{kind, text, 0, 0}; };
  book.blocks = {block(books::BlockKind::paragraph, "one two three"), block(books::BlockKind::heading, "Title"),
                 block(books::BlockKind::paragraph, "four five six seven")};
  const PartCut first = cut_part(book, {}, {2, 10});
  EXPECT_EQ(first.text, "one two three\n");
  EXPECT_EQ(first.to, (BookPlace{1, 0}));
  const PartCut heading_kept = cut_part(book, {}, {4, 10});  // a heading would end it: it goes on
  EXPECT_EQ(heading_kept.text, "one two three\n\nTitle\n\nfour five six seven\n");
  const PartCut capped = cut_part(book, {}, {4, 5});  // the heading goes to the next part
  EXPECT_EQ(capped.text, "one two three\n");
  EXPECT_EQ(capped.to, (BookPlace{1, 0}));
  EXPECT_EQ(cut_part(book, {3, 0}, {4, 5}).text, "");
}

// Short prose followed by a paragraph too long for the part: the part takes
// that paragraph's sentences up to the most, so that it has its least, and
// the next part goes on at the word after the cut.
TEST_F(BookCommands, APartShortOfItsLeastTakesSentencesOfTheLongParagraphAfter) {
  books::Book book;
  book.blocks = {
      books::Block{books::BlockKind::paragraph, "One two three.", 0, 0},
      books::Block{books::BlockKind::paragraph, "Four five. Six seven. Eight nine ten eleven twelve.", 0, 0}};
  const PartCut first = cut_part(book, {}, {5, 8});
  EXPECT_EQ(first.text, "One two three.\n\nFour five. Six seven.\n");
  EXPECT_EQ(first.to, (BookPlace{1, 4}));
  EXPECT_EQ(cut_part(book, first.to, {5, 8}).text, "Eight nine ten eleven twelve.\n");
  // No sentence ends within the most with the least reached: cut where the words run out.
  EXPECT_EQ(cut_part(book, {}, {8, 8}).text, "One two three.\n\nFour five. Six seven. Eight\n");
}

}  // namespace
}  // namespace kestrave::kvdisk
