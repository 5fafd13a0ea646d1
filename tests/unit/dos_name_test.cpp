/*
 * Checks that parse_dos_name yields a drive and an upper-case file name, taking drive A when none
 * is given, and yields nothing for a name it refuses.
 */
#include <gtest/gtest.h>

#include "platform/dos_name.hpp"

namespace kestrave {
namespace {

TEST(DosName, AcceptsDriveAndEightDotThree) {
  const struct {
    const char* text;
    char drive;
    const char* file;
  } cases[] = {
      {"kvrxd", 'A', "KVRXD"},       {"b:kvrxd", 'B', "KVRXD"},     {"B:KVRXD", 'B', "KVRXD"},
      {"b:JO-.dat", 'B', "JO-.DAT"}, {"a:kvtrain", 'A', "KVTRAIN"}, {"q15-1", 'A', "Q15-1"},
      {"-+0000+-", 'A', ""},
  };
  for (const auto& c : cases) {
    const auto name = parse_dos_name(c.text);
    // An empty expected file marks a text that must be refused.
    if (std::string(c.file).empty()) {
      EXPECT_FALSE(name) << c.text;  // "+" is not a DOS name character
      continue;
    }
    // ASSERT stops here on a refusal, because the next lines dereference the name.
    ASSERT_TRUE(name) << c.text;
    EXPECT_EQ(name->drive, c.drive);
    EXPECT_EQ(name->file_name(), c.file);
  }
}

// Besides paths, this covers drive letters other than A and B, parts longer than eight and three
// characters, and an empty stem or extension.
TEST(DosName, RefusesAnythingThatCouldLeaveTheDrive) {
  for (const char* bad : {"", "..", "../x", "a/b", "b:..", "/etc/passwd", "x\\y", "c:file", "toolongname", "name.long",
                          "a.b.c", "a b", "name.", ".dat", "b:", "a\"b", "a*b", "a?b", "\x01"})
    EXPECT_FALSE(parse_dos_name(bad)) << bad;
}

}  // namespace
}  // namespace kestrave
