/*
 * Puts small, hand-written rows into the shared configuration tables and checks what the lookup
 * helpers make of them. Control runs the same way in the table-based tests: fill the tables, set
 * the clock or platform where the answer depends on it, then call static functions of Utility or
 * ConfigMgrEx. The tables, the server clock, the zone's opening time and the platform type are all
 * global state, so rows and settings have to be in place before the lookup that reads them. Inputs
 * sit mostly on the edges of ranges, where an off-by-one error would change the result.
 */
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/FightPower.h"
#include "config/lookups/GuildBuildings.h"
#include "config/lookups/OpeningTimes.h"
#include "config/lookups/SensitiveWords.h"
#include "config/lookups/Texts.h"
#include "config/tables/Activity.h"
#include "config/tables/Attribute.h"
#include "config/tables/Box.h"
#include "config/tables/Constant.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Map.h"
#include "config/tables/Msg.h"
#include "config/tables/Recharge.h"
#include "config/tables/Sensitiveword.h"
#include "core/GlobalSettings.h"
#include "core/time/ServerClock.h"
#include "protocol/Common.h"
#include "protocol/Guild.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"

namespace kelm {
namespace {

ConfigMgr& Tables() { return ConfigMgr::Inst(); }

TEST(Lookups, MessagesAreFilledAndAMissingOneShowsItsNumber) {
  // Each xxx is a slot, filled from left to right by the arguments, which may be numbers or text.
  // Without arguments the slots stay as they are.
  Tables().MsgMsg.Put({.id = 1, .title = "Bag", .content = "xxx of xxx"});
  EXPECT_EQ(Utility::getMsgContentFromId(1, 3, "ten"), "3 of ten");
  EXPECT_EQ(Utility::getMsgContentFromId(1), "xxx of xxx");
  EXPECT_EQ(Utility::getMsgTitleFromId(1), "Bag");

  // For a missing id the content falls back to the number itself, while the title and the mall
  // content fall back to empty text.
  EXPECT_EQ(Utility::getMsgContentFromId(2), "2");
  EXPECT_EQ(Utility::getMsgTitleFromId(2), "");
  EXPECT_EQ(Utility::getUIMallContentFromId(2), "");
  // Three failed lookups of id 2 give one full error and a count of the other two, so adding a
  // lookup of that id above changes the second line.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("MsgTable don't have id = 2", "... and 2 more like it"));
}

TEST(Lookups, DurationsAndOpeningTimesReadWell) {
  LoadSandboxTables();
  // The largest unit picks the format: days, hours and minutes from a day up, hours and minutes
  // from an hour up, and padded minutes and seconds for 65 seconds.
  EXPECT_EQ(Utility::GetTimeOfDay(86400 + 120), "1d 0h 2m");
  EXPECT_EQ(Utility::GetTimeOfDay(3600), "1h 0m");
  EXPECT_EQ(Utility::GetTimeOfDay(65), "01:05");

  // Weekday 0 reads as Sunday, and the bar separates start times that share one length of 30
  // minutes. The window from 23:50 runs past midnight and ends at 00:20.
  const auto activity =
      Tables().ActivityDaily.Put({.openCycle = "1,3,0", .openTime = "9:30|23:50:00", .openingTime = 30});
  std::string days;
  std::string times;
  ConfigMgrEx::OpenTime(activity, days, times);
  EXPECT_EQ(days, "Every Monday, Wednesday, Sunday");
  EXPECT_EQ(times, "09:30-10:00 23:50-00:20");
  // The row is edited in place and the same strings are passed again, so this also shows that
  // OpenTime replaces old text instead of appending to it. Here Sunday is written as 7.
  activity->openCycle = "1,2,3,4,5,6,7";
  ConfigMgrEx::OpenTime(activity, days, times);
  EXPECT_EQ(days, "Every day");
}

TEST(Lookups, AnActivityIsOpenByWeekdaySeasonZoneAgeAndWindow) {
  const auto activity = Tables().ActivityDaily.Put({.openCycle = "1,7",
                                                    .openTime = "12:00|20:00",
                                                    .pushTime = "11:00",
                                                    .openingTime = 30,
                                                    .opeDay = "2024/1/7",
                                                    .closeDay = "2024/1/15",
                                                    .serverTime = 3});
  const auto january = [](int day, int hour, int minute) { return DateTime(2024, 1, day, hour, minute); };
  const auto setNow = [](DateTime now) { ServerClock::Synchronize(static_cast<double>(now.UnixMilliseconds())); };
  SimulateEngine();
  // A window includes its first minute and excludes its end: 12:00 is open, 12:30 is not. Both
  // season dates count as open days. January 1 is a Monday and January 21 a Sunday, both in the
  // cycle, so only the season can rule them out.
  const std::pair<DateTime, bool> cases[] = {
      {january(7, 11, 59), false},  // the first day, a Sunday
      {january(7, 12, 0), true},    //
      {january(7, 12, 30), false},  //
      {january(15, 20, 29), true},  // the last day, a Monday
      {january(9, 12, 0), false},   // a Tuesday
      {january(1, 12, 0), false},   // before the season
      {january(21, 12, 0), false},  // after it
  };
  for (const auto& [now, open] : cases) {
    setNow(now);
    EXPECT_EQ(ConfigMgrEx::isInTime(activity), open) << now.ToString();
  }

  DateTime open;
  DateTime close;
  // At 11:10 no window is open, and the start handed back is that of the last one listed, 20:00,
  // not the nearer 12:00. The tips check succeeds at the same moment because it goes by pushTime,
  // from 11:00 to 11:30.
  setNow(january(7, 11, 10));
  EXPECT_FALSE(ConfigMgrEx::isInTime(activity, open, close));
  EXPECT_EQ(open, january(7, 20, 0));
  EXPECT_TRUE(ConfigMgrEx::isTipsInTime(activity, open, close));
  EXPECT_EQ(close, january(7, 11, 30));

  // January 7 and 8 are both in the cycle and the season, so the zone's age decides. They fall two
  // and three dates after the opening on January 5, and serverTime is 3. The count goes by dates,
  // as three full days would end only at 18:00 on January 8.
  ConfigMgrEx::zoneOpenTime = [&] { return january(5, 18, 0); };
  EXPECT_FALSE(ConfigMgrEx::isOpenInToday(activity));
  EXPECT_TRUE(ConfigMgrEx::isOpenInTomorrow(activity));
}

TEST(Lookups, TypedTextIsCleaned) {
  Tables().SensitivewordSensitive_word.ChgTxtToSerial("1#\n2#darn");
  Tables().SensitivewordRolesensitive.ChgTxtToSerial("1#\n2#GM");
  EXPECT_TRUE(Utility::ContainRestrict("oh darn"));
  EXPECT_FALSE(Utility::ContainRestrict("fine"));
  // A sentence keeps its full stops, slashes, backslashes and square brackets; a name loses them, and its blanks.
  EXPECT_EQ(Utility::InputStringSpecial("[G.M]\t#é剑 a/b c\\d", false), "[G.M] é* a/b c\\d");
  // Characters are stripped before words are matched: without the line break G and M join into the
  // listed word, which is then removed, leaving Ada.
  EXPECT_EQ(Utility::InputStringSpecial("G\nM A.d/a[]\\", true), "Ada");
  // The mask is three asterisks although the word has four letters.
  EXPECT_EQ(Utility::InputStringRestrict("darn it [x].", false), "*** it [x].");
  // Thai letters and ideographs are masked to the ends of their ranges and no further.
  EXPECT_EQ(Utility::InputStringSpecial("\u0e00\u0e01\u0e7e\u0e7f\u4e00\u4e01\u9fa4\u9fa5", false),
            "\u0e00**\u0e7f\u4e00**\u9fa5");
  // A name is clean only as the names' cleaning would leave it, as text that shows all that it holds: no broken
  // UTF-8, no control character, no direction mark or override, nothing drawn as nothing.
  for (const std::string_view clean : {"Ada", "O'Brien", "Zoé", "Ωmega\U0001F600"})
    EXPECT_TRUE(Utility::IsCleanName(clean)) << clean;
  // The fragments ending in \xfe and \xc3 have no comma between them and form one entry. They must
  // stay split, because A and b are hex digits and would be read as part of the \xfe escape.
  for (const std::string_view unclean : {"Ada Brook",
                                         "A.da",
                                         "a/b",
                                         "[b]",
                                         "x#",
                                         "剑士",
                                         "a\x7f",
                                         "a\u0085",
                                         "a\u009f",
                                         "\xff\xfe"
                                         "Ab\xc3",
                                         "Ab\xc3",
                                         "\xed\xa0\x80x",
                                         "Ab\u202e",
                                         "A\u200fb",
                                         "A\u2066b\u2069",
                                         "Al\u200bice",
                                         "\ufeffAb",
                                         "A\u00adb",
                                         "Ab\uffff",
                                         "\U000E0041b",
                                         "A\u3164",
                                         "A\ufffd"})
    EXPECT_FALSE(Utility::IsCleanName(unclean)) << unclean;
  EXPECT_TRUE(Utility::IsForbiddenName("xGMx")) << "a word of the names' list";
  EXPECT_TRUE(Utility::IsForbiddenName("darned")) << "a word of the general list";
  EXPECT_FALSE(Utility::IsForbiddenName("Ada"));
}

TEST(Lookups, FightPowerFollowsConversionsAndProfessions) {
  Tables().AttributeAttribute.ChgTxtToSerial("1#Strength#0#0#0#0#0#0\n5#Attack#0#0#2.5#1#1#0\n6#Circle#0#0#0#0#0#0");
  Tables().AttributeConvert.ChgTxtToSerial("1#2#1#5#10000\n2#1#1#5#20000\n3#1#6#6#10000");
  // Attack weighs 2.5, so 10 points give 25 for profession 1, and nothing for a profession it does
  // not count for or an unknown one.
  EXPECT_FLOAT_EQ(Utility::GetComat(5, 10, 1), 25);
  EXPECT_FLOAT_EQ(Utility::GetComat(5, 10, 2), 0);
  EXPECT_FLOAT_EQ(Utility::GetComat(5, 10, 99), 0);
  // Strength has no weight of its own and counts through conversion, with 10000 meaning one to
  // one. Profession 1 converts at 20000, so 10 becomes 20 Attack, worth 50. With no profession
  // given the 10000 rate applies, giving 25.
  EXPECT_FLOAT_EQ(Utility::GetComat(1, 10, 1), 50);
  EXPECT_FLOAT_EQ(Utility::GetComat(1, 10), 25);
  // Attribute 6 converts into itself, and the lookup must still end, with 0.
  EXPECT_FLOAT_EQ(Utility::GetComat(6, 10, 1), 0);
  EXPECT_FLOAT_EQ(Utility::GetComat(77, 10, 1), 0);

  ProtoBuf::Attr attack;
  attack.set_AttrNum(7);
  attack.set_Attrvalue(1);
  // Three shares of 2.5 make 7.5, and the fraction is dropped only after adding. Cutting each
  // share first would give 6.
  EXPECT_EQ(Utility::GetComat({attack, attack, attack}), 7);
}

TEST(Lookups, ABoxGivesTheFirstContentsThatSuitThePlayer) {
  Tables().BoxSon.ChgTxtToSerial("1\n2");
  // Order matters, since the first entry that fits wins. A limit of -1 matches anything, so the
  // second entry catches whatever profession 3 player the first one turns away.
  Tables().BoxDrop.Put({.id = 9,
                        .Son = {{.minlv = 10, .Id = 1, .Sex = 2, .profession = 3, .maxlv = 20},
                                {.minlv = -1, .Id = 2, .Sex = -1, .profession = 3, .maxlv = -1}}});
  // Levels 10 and 20 both belong to the first entry, while 9 and 21 fall through to the second. No
  // match, or an unknown box, gives null.
  EXPECT_EQ(ConfigMgrEx::GetBoxSonEx(9, 3, 2, 10)->id, 1);
  EXPECT_EQ(ConfigMgrEx::GetBoxSonEx(9, 3, 2, 20)->id, 1);
  EXPECT_EQ(ConfigMgrEx::GetBoxSonEx(9, 3, 2, 21)->id, 2);
  EXPECT_EQ(ConfigMgrEx::GetBoxSonEx(9, 3, 2, 9)->id, 2);
  EXPECT_EQ(ConfigMgrEx::GetBoxSonEx(9, 3, 1, 10)->id, 2);
  EXPECT_FALSE(ConfigMgrEx::GetBoxSonEx(9, 4, 2, 15));
  EXPECT_FALSE(ConfigMgrEx::GetBoxSonEx(8, 3, 2, 15));
}

TEST(Lookups, EachGuildBuildingKeepsItsOwnLevel) {
  ProtoBuf::UnionMgrProto hall;
  // All eight levels are written, each different, before any is read back, so two types sharing a
  // field would show up.
  for (int type = 1; type <= 8; ++type) EXPECT_TRUE(Utility::SetGuildBuildingLevel(hall, type, 10 + type)) << type;
  for (int type = 1; type <= 8; ++type) EXPECT_EQ(Utility::GuildBuildingLevel(hall, type), 10 + type) << type;
  for (const int type : {0, 9}) {
    EXPECT_FALSE(Utility::SetGuildBuildingLevel(hall, type, 5));
    EXPECT_EQ(Utility::GuildBuildingLevel(hall, type), 0);
  }
}

TEST(Lookups, GradesConstantsMapSizesAndProductCodes) {
  Tables().EquipGemlimt.ChgTxtToSerial("1#1#29#1#3#1#0#100\n2#30#59#4#6#2#1#80");
  EXPECT_EQ(ConfigMgrEx::GetEquipGrade(30)->grade, 2);
  EXPECT_EQ(ConfigMgrEx::GetGemGrade(3)->grade, 1);
  EXPECT_EQ(ConfigMgrEx::GetGemGrade(4)->grade, 2);
  // The argument is matched with the next to last column: 1 finds the second row's 80, and 2 finds
  // no row and gives 0.
  EXPECT_EQ(ConfigMgrEx::GetEquipGemGradeRatio(1), 80);
  EXPECT_EQ(ConfigMgrEx::GetEquipGemGradeRatio(2), 0);
  for (const auto [subType, rune] : {std::pair{50, false}, {51, true}, {90, true}, {91, false}}) {
    EXPECT_EQ(ConfigMgrEx::IsRuneItem(Tables().ItemItem.Put({.id = subType, .subType = subType})), rune) << subType;
  }

  Tables().ConstantConstant.Put({.constantid = 5, .constantdata = 12});
  EXPECT_EQ(ConfigMgrEx::GetConstant(5, -1), 12);
  EXPECT_EQ(ConfigMgrEx::GetConstant(6, -1), -1);
  EXPECT_EQ(ConfigMgrEx::GetConstant(6), 0);

  // Sizes round up to a power of two and stay within 64 to 8192.
  for (const auto [extent, size] : {std::pair{-1, 64}, {64, 64}, {65, 128}, {4097, 8192}, {99999, 8192}}) {
    EXPECT_EQ(ConfigMgrEx::GetMapWidth(Tables().MapMap.Put({.mapWide = extent})), size);
  }

  const auto product = Tables().RechargeRecharge.Put({.id = 1, .defaultPoint = "any", .channel = {{"a", 7}, {"b", 8}}});
  // A product's code depends on the current platform. On 8 it is b, so searching for a, the code
  // of platform 7, finds nothing, while the default code still matches. Platform 9 has no entry
  // and gets the default.
  GlobalSettings::platformType = 8;
  EXPECT_EQ(ConfigMgrEx::GetChannelPoint(product), "b");
  EXPECT_EQ(ConfigMgrEx::GetChannelConfig("b"), product);
  EXPECT_EQ(ConfigMgrEx::GetChannelConfig("any"), product);
  EXPECT_FALSE(ConfigMgrEx::GetChannelConfig("a"));
  GlobalSettings::platformType = 9;
  EXPECT_EQ(ConfigMgrEx::GetChannelPoint(product), "any");
}

}  // namespace
}  // namespace kelm
