// A book read from its open file: a PDF through poppler's own reading of
// the file (one descriptor for each of a long book's two documents), any
// other format read whole; the same book as from its bytes.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "books/book.hpp"
#include "fixture_books.hpp"
#include "platform/file_descriptor.hpp"
#include "temporary_folder.hpp"

namespace kestrave::books {
namespace {

namespace fs = std::filesystem;

// The bytes as a file, open for reading while it lives.
struct OpenFile {
  testing::TemporaryFolder folder;
  FileDescriptor opened;
  int fd = -1;
  OpenFile(const std::string& name, const std::string& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
    opened.reset(::open((folder.path() / name).c_str(), O_RDONLY | O_CLOEXEC));
    fd = opened.get();
  }
};

std::string whole_text(const Book& book) { return text_of(book, 0, book.blocks.size()); }

TEST(BookFile, ReadAsFromItsBytes) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"lines.pdf", testing::pdf_of_lines({"It was an extra-", "ordinary day."})},
      {"long.pdf", testing::pdf_of_pages(90)},  // two documents at once
      {"book.pdf", testing::pdf_book()},
      {"page.html", testing::html_page()},
      {"notes.md", "# Harbour\n\nThe boats came in at dusk.\n"},
  };
  for (const auto& [name, bytes] : cases) {
    const OpenFile file(name, bytes);
    ASSERT_GE(file.fd, 0);
    const Book from_file = read_book_file(name, file.fd);
    const Book from_bytes = read_book(name, bytes);
    EXPECT_EQ(from_file.format, from_bytes.format) << name;
    EXPECT_EQ(whole_text(from_file), whole_text(from_bytes)) << name;
    ASSERT_EQ(from_file.parts.size(), from_bytes.parts.size()) << name;
    for (std::size_t i = 0; i < from_file.parts.size(); ++i)
      EXPECT_EQ(from_file.parts[i].title, from_bytes.parts[i].title) << name;
    EXPECT_EQ(::fcntl(file.fd, F_GETFD), FD_CLOEXEC) << name << ": the reader's file left open";
  }
}

// The catalogue's language, far into the file, found there as in the
// bytes: a language with no dictionary here leaves a word broken at a
// line end to the book alone ("vendor-" "supported" joined), where
// American English keeps the hyphen of a word it spells so.
TEST(BookFile, TheCataloguesLanguageFarIntoTheFile) {
  std::string bytes = testing::pdf_of_lines({"Its vendor-", "supported parts."});
  const std::size_t catalogue = bytes.find("/Type /Catalog");
  ASSERT_NE(catalogue, std::string::npos);
  bytes.insert(catalogue, "/Lang (xx-XX) ");
  bytes.insert(bytes.find('\n') + 1, "%" + std::string(100'000, 'x') + "\n");  // poppler finds the objects again
  const OpenFile file("lang.pdf", bytes);
  EXPECT_EQ(whole_text(read_book_file("lang.pdf", file.fd)), "Its vendorsupported parts.\n");
  EXPECT_EQ(whole_text(read_book("lang.pdf", bytes)), "Its vendorsupported parts.\n");
  EXPECT_EQ(whole_text(read_book("plain.pdf", testing::pdf_of_lines({"Its vendor-", "supported parts."}))),
            "Its vendor-supported parts.\n");
}

TEST(BookFile, RefusesWhatIsNotARegularFile) {
  const testing::TemporaryFolder folder;
  const FileDescriptor fd(::open(folder.path().c_str(), O_RDONLY | O_CLOEXEC));
  EXPECT_THROW(read_book_file("folder", fd.get()), BookError);
}

}  // namespace
}  // namespace kestrave::books
