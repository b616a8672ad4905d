/*
 * Checks how single values and whole patterns turn into text: number styles, brace items with
 * index, width and style, and patterns that must be refused.
 */
#include "base/Format.h"

#include <gtest/gtest.h>

#include "base/DateTime.h"

namespace kelm {
namespace {

TEST(FormatTest, NumberStyles) {
  const struct {
    FormatArg value;
    const char* style;
    const char* expected;
  } cases[] = {{0.1f, "", "0.1"},
               {-0.0, "", "0"},
               {1e7f, "", "10000000"},
               {true, "", "True"},
               {uint8_t{7}, "", "7"},
               {-1234567, "N0", "-1,234,567"},
               {999.5f, "N0", "1,000"},
               {123, "N", "123.00"},
               {-5, "D2", "-05"},
               {0, "D0", "0"},
               {2.675, "F2", "2.68"},
               {-0.04f, "F1", "0.0"},
               {-1, "X", "FFFFFFFF"},
               {10, "x2", "0a"},
               {0.125f, "P1", "12.5%"},
               {7, "0000", "0007"},
               {1.5f, "0.##", "1.5"},
               {2, "#0.0", "2.0"},
               {0, "#", ""},
               {0.5, "0%", "50%"},
               {UINT64_MAX, "N0", "18,446,744,073,709,551,615"}};
  for (const auto& [value, style, expected] : cases) EXPECT_EQ(ToText(value, style), expected) << style;
}

TEST(FormatTest, CompositePatterns) {
  // The run of braces reads as an escaped {, the item {2:D2} and an escaped }, which gives {03}.
  EXPECT_EQ(Format("{1}{0}{1} {{{2:D2}}}", std::string("a"), 'b', 3), "bab {03}");
  // The character counts as one column, so width 3 adds two spaces: before it when positive, after
  // it when negative.
  EXPECT_EQ(Format("[{0,3}][{0,-3}]", "中"), "[  中][中  ]");
  EXPECT_EQ(Format("{0:HH:mm}", DateTime(2020, 1, 2, 3, 4)), "03:04");
  EXPECT_EQ(Format("{0} {0:D} {1}", Weekday::Monday, Weekday{9}), "Monday 1 9");
  // One argument is passed, so {1} points past it; the others are malformed or carry a bad style
  // or width.
  for (const char* pattern : {"{1}", "{", "}", "{}", "{0,x}", "{0:Q}", "{0,99999999}", "}0", "{0"}) {
    EXPECT_THROW(Format(pattern, 1), std::invalid_argument) << pattern;
  }
}

}  // namespace
}  // namespace kelm
