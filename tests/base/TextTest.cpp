/*
 * Checks the text helpers: UTF-16 lengths and cuts over UTF-8 strings, conversion and repair of
 * broken sequences, trimming, splitting, letter case and strict number parsing. Positions count
 * UTF-16 units, so a character beyond U+FFFF takes two.
 */
#include "base/Text.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using testing::ElementsAre;

TEST(TextTest, LengthsAndCutsCountUtf16UnitsAndNeverSplitACharacter) {
  const std::string text = "a中😀b";
  EXPECT_EQ(Utf16Length(text), 5);
  // Unit 3 falls inside the emoji's pair: a cut there leaves the emoji out, and a substring from
  // there skips to b.
  EXPECT_EQ(Utf16Cut(text, 3), "a中");
  EXPECT_EQ(Utf16Cut(text, 4), "a中😀");
  EXPECT_EQ(Utf16Cut(text, -1), "");
  EXPECT_EQ(Utf16Substring(text, 3), "b");
  EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
  // The first character of each length of sequence, and the last before the next length.
  EXPECT_EQ(ToCodePoints("\u007F\u0080\u07FF\u0800\uFFFF\U00010000"), U"\u007F\u0080\u07FF\u0800\uFFFF\U00010000");
  EXPECT_EQ(Utf16Length("\u0800\U00010000"), 3);
}

TEST(TextTest, BrokenInputBecomesReplacementCharacters) {
  // The literal is split because \xFFb would be read as one escape. Each byte of the unfinished
  // sequence gets its own replacement.
  EXPECT_EQ(RepairUtf8("a\xFF"
                       "b\xE4\xB8"),
            "a\uFFFDb\uFFFD\uFFFD");
  EXPECT_EQ(ToCodePoints("\xC0\x80"), U"\uFFFD\uFFFD");
  EXPECT_EQ(ToUtf8(std::u16string{0xD83D, u'x'}), "\uFFFDx");
  EXPECT_EQ(ToUtf8(std::u16string{0xDBFF, 0xDFFF}), "\U0010FFFF") << "the last pair";
  const std::u16string pair{0xD83D, 0xDE00};
  // The trail unit still lies in memory just past the view, so reading beyond its end would
  // wrongly find a whole pair.
  EXPECT_EQ(ToUtf8(std::u16string_view(pair).substr(0, 1)), "\uFFFD") << "cut after its lead";
}

TEST(TextTest, TrimsSplitsAndReplaces) {
  EXPECT_EQ(Trim("\u3000 a b\t\u00A0"), "a b");
  // The typographic spaces, from the en quad to the hair space, and no further.
  EXPECT_EQ(Trim("\u2000a\u200A"), "a");
  EXPECT_EQ(Trim("\u200Ba\u1FFF"), "\u200Ba\u1FFF");
  EXPECT_EQ(Trim("//", "/"), "");
  EXPECT_EQ(Trim(" a b "), "a b");
  EXPECT_EQ(Trim(" "), "");
  EXPECT_THAT(Split("", ','), ElementsAre(""));
  EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(SplitAny("a\r\nb", "\r\n", EmptyPieces::Drop), ElementsAre("a", "b"));
  // The search must go on after the inserted text, since xxxx contains xxx again.
  EXPECT_EQ(ReplaceAll("xxx and xxx", "xxx", "xxxx"), "xxxx and xxxx");
  EXPECT_EQ(ReplaceAll("abc", "", "-"), "abc");
  // The signs × and ÷ lie 32 apart among the accented letters, just as a capital and its small
  // letter do, but must stay unchanged.
  EXPECT_EQ(ToLower("AÉЖ中×"), "aéж中×");
  EXPECT_EQ(ToUpper("aéж中÷"), "AÉЖ中÷");
}

TEST(TextTest, NumbersAreParsedStrictly) {
  EXPECT_EQ(ParseInt(" +12\r"), 12);
  EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
  for (const char* text : {"", "+", "+-1", "1x", "1.0", "1 2", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
  EXPECT_FALSE(ParseUInt("-1"));
  EXPECT_EQ(ParseFloat("-.5e1"), -5.0f);
  for (const char* text : {"1,5", "nan", "inf", "1e99", "1f"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

}  // namespace
}  // namespace kelm
