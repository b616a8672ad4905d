#include "base/Json.h"

#include <gtest/gtest.h>

#include "base/Fault.h"

namespace kelm {
namespace {

// A value of the wrong kind is this system's own fault, naming the kind found, never the parser's error.
TEST(Json, NumbersAreReadOnlyFromNumbers) {
  const Json parsed = Json::Parse(R"({"n": 2.5, "i": 7, "s": "3"})");
  EXPECT_EQ(parsed["n"].AsNumber(), 2.5);
  EXPECT_EQ(parsed["i"].AsInteger(), 7);
  EXPECT_THROW(parsed["s"].AsNumber(), Fault);
  EXPECT_THROW(parsed["s"].AsInteger(), Fault);
  EXPECT_THROW(parsed["n"].AsInteger(), Fault);
}

// Nesting is bounded, since copying and writing recurse: 64 levels are read whole, and a deeper text is refused
// as unreadable rather than read in part.
TEST(Json, ATextDeeperThanSixtyFourLevelsIsRefused) {
  const auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  EXPECT_EQ(Json::TryParse(nested(64)).Text(), nested(64));
  EXPECT_TRUE(Json::TryParse(nested(65)).IsNull());
  EXPECT_TRUE(Json::TryParse(R"({"kept": 1, "deep": )" + nested(64) + "}").IsNull());
  EXPECT_THROW(Json::Parse(nested(65)), Fault);
}

}  // namespace
}  // namespace kelm
