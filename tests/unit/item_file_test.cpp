/*
 * Checks the comma-separated item files in both directions: records become quoted texts and bare
 * numbers on CR LF lines, and the reader takes them apart one item at a time. The writer tests run
 * on a fake machine's drives, and the last step reads a written file back.
 */
#include <gtest/gtest.h>

#include "platform/fake/fake_machine.hpp"
#include "platform/pc_error.hpp"
#include "shell/item_file.hpp"

namespace kestrave {
namespace {

TEST(RecordLine, QuotesTextsAndWritesNumberTexts) {
  EXPECT_EQ(record_line({std::string("DATA")}), "\"DATA\"\r\n");
  EXPECT_EQ(record_line({std::string("JO SMITH"), 1.0, 0.0, 250.0, 312.5432, 0.5, -3.0}),
            "\"JO SMITH\",1,0,250,312.5432,.5,-3\r\n");
  // A quote ends a quoted item on reading, so a text that contains one cannot be written.
  EXPECT_THROW(record_line({std::string("A\"B")}), PcError);
}

TEST(ItemReader, ReadsQuotedAndUnquotedItemsAcrossLines) {
  // Blanks before an item are skipped, but those after an unquoted one belong to it, as in "plain
  // text ". Commas inside quotes do not separate, and \x1a ends the content whatever follows.
  ItemReader r("  \"DATA\"  ,plain text ,  42 ,\"a,b\"\r\nnext line\r\n\r\n7\r\n\x1a garbage");
  EXPECT_EQ(r.text(), "DATA");
  EXPECT_EQ(r.text(), "plain text ");
  EXPECT_DOUBLE_EQ(r.number(), 42);
  EXPECT_EQ(r.text(), "a,b");
  EXPECT_EQ(r.text(), "next line");
  EXPECT_EQ(r.text(), "");  // an empty line is an empty item
  EXPECT_DOUBLE_EQ(r.number(), 7);
  EXPECT_TRUE(r.at_end());
  try {
    r.text();
    FAIL();
  } catch (const PcError& e) {
    EXPECT_EQ(e.code(), 62);
  }
}

TEST(ItemReader, UntrustedContentNeverBreaksIt) {
  ItemReader unclosed("\"never closed");
  EXPECT_EQ(unclosed.text(), "never closed");
  EXPECT_TRUE(unclosed.at_end());

  ItemReader after_quote("\"a\"junk,b");
  EXPECT_EQ(after_quote.text(), "a");
  EXPECT_EQ(after_quote.text(), "b");

  // An item holds at most 255 characters; the rest is the next item.
  ItemReader long_item(std::string(300, 'x'));
  EXPECT_EQ(long_item.text().size(), 255u);
  EXPECT_EQ(long_item.text().size(), 45u);

  ItemReader lone_cr("1\r2\n3");
  EXPECT_DOUBLE_EQ(lone_cr.number(), 1);
  EXPECT_DOUBLE_EQ(lone_cr.number(), 2);
  EXPECT_DOUBLE_EQ(lone_cr.number(), 3);

  // The length is given because the bytes start with NUL. The closing comma ends the item without
  // starting an empty one after it.
  ItemReader binary(std::string("\0\xff\x80,", 4));
  EXPECT_EQ(binary.text(), std::string("\0\xff\x80", 3));
  EXPECT_TRUE(binary.at_end());
}

TEST(TextFileWriter, WritesOnCloseWithTheEndOfFileCharacter) {
  FakeMachine m;
  {
    TextFileWriter out(m.drives(), "b:kvrxd");
    out.write_line({std::string("DATA")});
    out.write_line({std::string("-+0000+-")});
    EXPECT_FALSE(m.file('B', "KVRXD"));
    out.close();
  }
  EXPECT_EQ(m.file('B', "KVRXD"), "\"DATA\"\r\n\"-+0000+-\"\r\n\x1a");
  {
    // Destroying a writer without close() must leave the earlier file whole, so a half-written
    // record never replaces a good one.
    TextFileWriter abandoned(m.drives(), "b:kvrxd");
    abandoned.write_line({std::string("HALF")});
  }
  EXPECT_EQ(m.file('B', "KVRXD"), "\"DATA\"\r\n\"-+0000+-\"\r\n\x1a");
  EXPECT_EQ(read_first_item(m.drives(), "B:KVRXD"), "DATA");
}

}  // namespace
}  // namespace kestrave
