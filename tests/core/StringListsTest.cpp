#include <gtest/gtest.h>

#include "common/StringLists.h"

namespace swarodi {
namespace {
TEST(SplitList, KeepsEmptyEntries) {
  std::vector<std::string> out;
  EXPECT_EQ(splitList("a,,b,", ',', out), 4);
  EXPECT_EQ(out, (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(splitList("", ',', out), 1);
}
}  // namespace
}  // namespace swarodi
