// The type-ahead's flush: what came typed ahead is dropped, the rest of the
// read whose key was just taken is not.
#include "platform/type_ahead.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrave {
namespace {

std::vector<std::string> all_of(TypeAhead& q) {
  std::vector<std::string> keys;
  while (!q.empty()) keys.push_back(q.take());
  return keys;
}

TEST(TypeAhead, AFlushKeepsTheRestOfTheReadWhoseKeyWasTaken) {
  TypeAhead q;
  q.arrive({"1", "2", "3"});
  EXPECT_EQ(q.take(), "1");
  q.flush();
  EXPECT_EQ(q.take(), "2");
  q.flush();
  EXPECT_EQ(all_of(q), (std::vector<std::string>{"3"}));
}

TEST(TypeAhead, AFlushDropsKeysOfOtherReads) {
  TypeAhead q;
  q.arrive({"a"});
  q.arrive({"b", "c"});
  q.flush();  // nothing taken yet: all of it was typed ahead
  EXPECT_TRUE(q.empty());

  q.arrive({"d", "e"});
  EXPECT_EQ(q.take(), "d");
  q.arrive({"f"});  // came later, in a read of its own
  q.flush();
  EXPECT_EQ(all_of(q), (std::vector<std::string>{"e"}));

  q.arrive({"g"});  // the read of "e" is done: "g" came ahead
  q.flush();
  EXPECT_TRUE(q.empty());
}

}  // namespace
}  // namespace kestrave
