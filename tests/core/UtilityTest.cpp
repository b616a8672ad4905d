/*
 * Checks free helper functions and a few small classes: number parsing, text templates, formulas,
 * id mapping, random draws, platform facts, touches, enum names and a fixed-width string. Most are
 * pure, so a call and its result make the whole check. Bad table data yields a zero or an empty
 * text, in some cases with a logged error that the tests read back. The platform, channel and
 * input tests work on shared state, which they set themselves.
 */
#include "core/GlobalSettings.h"
#include "core/utility/Attributes.h"
#include "core/utility/Collections.h"
#include "core/utility/EnumUtils.h"
#include "core/utility/Formulas.h"
#include "core/utility/Host.h"
#include "core/utility/StaticString.h"
#include "core/utility/Texts.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "tests/support/Errors.h"

namespace kelm {
namespace {

using namespace Utility;
using testing::ElementsAre;

TEST(UtilityTest, CellsThatDoNotParseGiveZeroAndThePointIsAlwaysADot) {
  EXPECT_EQ(ToFloat(" 1.5 "), 1.5f);
  for (const char* cell : {"", "1,5", "x", "1e300"}) EXPECT_EQ(ToFloat(cell), 0) << cell;
  // An empty cell is skipped, while one that is not a number, or is too large for an int, such as
  // 2 to the power of 32, keeps its place as 0.
  EXPECT_THAT(SplitToInts("1,,-2,x,4294967296"), ElementsAre(1, -2, 0, 0));
}

TEST(UtilityTest, FillsTableTexts) {
  // Three braces in a row become one bracket. Of the four opening braces the first three are taken
  // and the last one stays.
  EXPECT_EQ(changeEnterString("a\\nb {{{{c}}}"), "a\nb [{c]");
  // Placeholders are filled from left to right in one pass: the first value is itself "xxx" and is
  // not filled again. The fourth x stays behind the 2, and the spare value is ignored.
  EXPECT_EQ(getContentFromString("xxx of xxxx", "xxx", 2, "spare"), "xxx of 2x");
  EXPECT_EQ(getContentFromString("xxx!", List<std::string>{"go"}), "go!");
  EXPECT_EQ(getContentFromString("xxx"), "xxx");
  // Too few values give an empty text and a logged error, not a half-filled one.
  EXPECT_EQ(getContentFromString("xxx xxx", 1), "");
  EXPECT_TRUE(Logged("arg.length error"));
  // The result is neither the 3 characters nor the 8 bytes of the text in UTF-8.
  EXPECT_EQ(GetCharNum("a中😀"), 7);
}

TEST(UtilityTest, ExpandsFormulas) {
  // Text that only looks like a formula, such as the tag at the front or the one cut off at the
  // end, passes through unchanged.
  EXPECT_EQ(GetSkillDescription("<b> deals <1,(10,2.5)> or <4,(5000,20000,2500)>*%\\n<1,(", {3}),
            "<b> deals 17 or 10.75%\n<1,(");
  EXPECT_EQ(GetSkillDescription("<6,(1,2)>", {3}), "1");
  EXPECT_EQ(FormulastTypeFour(1, {"1", "2"}, 1), 0);
  EXPECT_TRUE(Logged("param.length error"));
}

TEST(UtilityTest, AttributeNumbersAtTheirBorders) {
  EXPECT_THAT((std::array{GetAttrIdById(299), GetAttrIdById(549), GetAttrIdById(550), GetAttrIdById(847)}),
              ElementsAre(299, 0, 3, 0));
  EXPECT_EQ(GetAttrIdByConfigId(84), 82);
  EXPECT_EQ(GetAttrIdByConfigId(85), 85);
}

TEST(UtilityTest, DrawsStopWhenTheRangeIsUsedUp) {
  List<int> drawn = {1, 4, 99};  // 1 opens the first range, 4 is past it
  // Ten numbers are asked for, but only 2 and 3 are new, so the draw has to end early. Numbers
  // already in the list count as drawn, and 99 from outside the range is left alone.
  getRandArray(drawn, 1, 4, 10);
  getRandArray(drawn, 7, 7, 10);
  Shuffle(drawn);
  EXPECT_THAT(drawn, testing::UnorderedElementsAre(1, 2, 3, 4, 7, 99));
}

// What the services are told of the device and of the channel.
TEST(UtilityTest, NamesThePlatformAndKnowsTheStandaloneChannels) {
  for (const auto& [platform, name] :
       {std::pair{PlatformKind::Desktop, "Windows"}, std::pair{PlatformKind::Android, "Android"},
        std::pair{PlatformKind::Ios, "iOS"}}) {
    Application::SetPlatform(platform);
    EXPECT_EQ(GetPlatformName(), name);
  }
  // 500 and 508 lie just outside the accepted 501 and 507, which pins both ends of that range.
  for (const auto& [channel, standalone] : {std::pair{9, true}, std::pair{501, true}, std::pair{507, true},
                                            std::pair{1, false}, std::pair{500, false}, std::pair{508, false}}) {
    GlobalSettings::platformType = channel;
    EXPECT_EQ(GlobalSettings::IsDovrelStandalone(), standalone) << channel;
  }
}

// The skill stick and the cancel area follow their own finger while another one moves.
TEST(UtilityTest, AFingerIsFoundByItsIdAndTheMouseStandsInForOneThatIsNotDown) {
  Input::Post(TouchEvent{4, TouchPhase::Began, {100, 100}});
  Input::Post(TouchEvent{7, TouchPhase::Began, {900, 200}});
  // Posted touches take effect when a frame begins.
  Input::BeginFrame();
  EXPECT_EQ(GetTouchPositionByFingerId(7), Vec2(900, 200));
  EXPECT_EQ(GetTouchPositionByFingerId(4), Vec2(100, 100));
  EXPECT_EQ(GetTouchPositionByFingerId(5), Input::MousePosition());

  Input::Post(TouchEvent{4, TouchPhase::Ended, {100, 100}});
  Input::Post(TouchEvent{7, TouchPhase::Ended, {900, 200}});
  Input::BeginFrame();
  // The first frame reports the touches as ended, and this one starts without them, so later tests
  // find no finger down.
  Input::BeginFrame();
}

// The gap at 2 makes COUNT 4, one more than the largest value and not the number of names.
enum class Pose { None, IDLE, RIDE_RUN = 3, COUNT };

TEST(EnumUtilsTest, NamesByValueWithGaps) {
  EnumUtils names;
  names.init<Pose>(4, {Pose::None});
  names.init2<Pose>(4, {Pose::None});
  EXPECT_EQ(names.getStr(3), "ride_run");
  EXPECT_EQ(names.getStr(4), "");
  // The answer is the 1 of IDLE, not the 0 of None, which both calls above list separately.
  EXPECT_EQ(names.getEnum("none", "idle"), 1);
  EXPECT_EQ(names.getEnum(""), -1);
}

TEST(StaticStringTest, AlignsToTheRight) {
  StaticString text(8);
  // The text is announced as 3 + 2 = 5 characters before any is written, so three spaces go in
  // front to fill the width of 8.
  text.Start(StaticString::GetLength(-12) + 2);
  text.Append(-12);
  text.Append(",7");
  EXPECT_EQ(text.Value(), "   -12,7");
}

}  // namespace
}  // namespace kelm
