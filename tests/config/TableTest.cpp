/*
 * Checks the way from design text to typed rows: CVSReader cuts text into cells, tables turn cells
 * into fields, and rows are then found by key or position through shared handles. Some tests load
 * a short text into a table of their own, others work on the tables of the one ConfigMgr.
 */
#include "base/Any.h"
#include "config/CVSReader.h"
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Constant.h"
#include "config/tables/Guild.h"
#include "config/tables/Login.h"
#include "config/tables/Npc.h"
#include "core/GlobalSettings.h"
#include "tests/support/Errors.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(CVSReader, SkipsTheHeaderTrimsCellsAndDropsLinesOfAnotherWidth) {
  // The first line after the header sets the width: its closing separator makes an empty third
  // cell, so three cells are expected of the rest.
  const CVSReader reader("head\r\n1# two words\u3000#\r\n 2#short\n\nlone\n3#a#b#c\n4#x#y\r\n", '#', 1, "T.txt");
  ASSERT_EQ(reader.GetRowCount(), 2);
  EXPECT_THAT(reader.GetRow(0), ElementsAre("1", "two words", ""));
  EXPECT_THAT(reader.GetRow(1), ElementsAre("4", "x", "y"));
  // The blank line and lone, which has no separator, vanish without an error; the lines of two and
  // four cells are reported, with the id untrimmed.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("of T.txt has another number of cells than its first line (id  2)"),
                                        HasSubstr("of T.txt has another number of cells than its first line (id 3)")));
  EXPECT_EQ(reader.GetString(0, 3), "");
  EXPECT_EQ(reader.GetString(-1, 0), "");
  EXPECT_EQ(reader.FindRowIndex("x", 1), 1);
  EXPECT_EQ(reader.FindRowIndex("4", 0), 1);
  EXPECT_EQ(reader.FindRowIndex("", 7), -1);
  EXPECT_EQ(reader.FindRowIndex("", 3), -1) << "there is no fourth column to find an empty cell in";
}

TEST(CVSReader, AHeaderAloneHasNoRows) { EXPECT_EQ(CVSReader("id#name\n", '#', 1).GetRowCount(), 0); }

TEST(Table, NumbersAreStrict) {
  // A sign and outer blanks are allowed, but the whole cell must be a number: 12abc is 0, not 12,
  // and 2147483648, one past the largest int, is 0 too.
  const std::pair<std::string, int> cases[] = {{"+5", 5},  {" -7 ", -7},      {"12abc", 0},
                                               {"1.5", 0}, {"2147483648", 0}, {"", 0}};
  GlobalSettings::logLevel = 2;  // warnings too
  std::vector<std::string> warned;
  const LogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warned.emplace_back(line);
  });
  ConstantConstantConfigTable table;
  for (const auto& [cell, value] : cases) {
    table.ChgTxtToSerial("1#" + cell + "#");
    EXPECT_EQ(table.GetData(1)->constantdata, value) << cell;
  }
  EXPECT_THAT(warned, testing::IsEmpty()) << "a design table reads a bad number as 0 without a word";

  // A quest row warns of it.
  ConfigMgr::Inst().Task.ReadFile("a\nb\nc\n2,zz,0,3,Next,0,71,,0,yes,0,,0,,,,,,,0,,0,,1,5,,0\n");
  EXPECT_THAT(warned, testing::ElementsAre("Not a whole number: \"zz\""));
}

TEST(Table, TextIsUnescapedButRawTextIsNot) {
  const std::string line =
      "\xEF\xBB\xBF"
      "7#a\\n{{{b}}}{c}";
  LoginTipsConfigTable tips;
  LoginZoneConfigTable zones;
  // The byte order mark must go before the first cell is read, or the key would not be 7.
  tips.ChgTxtToSerial(line);
  zones.ChgTxtToSerial(line);
  EXPECT_EQ(tips.GetData(7)->content, "a\n[b]{c}");
  EXPECT_EQ(zones.GetData(7)->zoneName, "a\\n{{{b}}}{c}");
}

TEST(Table, GroupsDropBlankRepeatsAndArraysKeepTheirLengthInANarrowFile) {
  LoginChannelConfigTable channels;
  channels.ChgTxtToSerial("1#Main##0#North###0##-1\n2#Bare########");
  const auto& groups = channels.GetData(1)->group;
  ASSERT_EQ(groups.Count(), 2);
  // A repeat that is blank or holds only 0 is dropped and the later ones move up; -1 alone is
  // enough to keep one.
  EXPECT_EQ(groups[0].name, "North");
  EXPECT_EQ(groups[1].name, "");
  EXPECT_EQ(groups[1].id, -1);
  EXPECT_TRUE(channels.GetData(2)->group.IsEmpty());

  GuildFacadeConfigTable facades;
  facades.ChgTxtToSerial("1#2#3##roof");
  // A fixed array keeps its blank first place and all ten places, though the line ends early.
  ASSERT_EQ(facades.GetData(1)->parts.Count(), 10);
  EXPECT_EQ(facades.GetData(1)->parts[1].resource, "roof");
}

TEST(Table, KeepsFileOrderAndTheFirstRowOfARepeatedKey) {
  LoginTipsConfigTable tips;
  tips.ChgTxtToSerial("30#a\n10#b\n30#c\n-20#d");
  EXPECT_THAT(tips.configs().Keys(), ElementsAre(30, 10, -20));
  EXPECT_EQ(tips.GetData(30)->content, "a");
  EXPECT_EQ(tips.configs().Values().Last()->content, "d");

  LoginZoneConfigTable().ChgTxtToSerial("4#a\n4#b");
  EXPECT_THAT(TakeErrors(), ElementsAre("look here LoginTips Contain same key id = 30", "Contain id = 4"));
}

TEST(Table, AMissingRowTestsFalseAndItsUseNamesTheKey) {
  const auto row = ConfigMgr::GetNpcNpcCfg(42);
  EXPECT_FALSE(row);
  EXPECT_THAT([&] { return row->npcID; }, ThrowsMessage<Fault>("table NpcNpc has no row 42"));
  // Relies on NpcNpc having no rows here; At takes a position, not a key.
  EXPECT_THROW(ConfigMgr::Inst().NpcNpc.configs().At(0), Fault);
}

TEST(Table, RowsAreSharedAndOutliveTheirTable) {
  auto table = std::make_unique<LoginIpConfigTable>();
  table->ChgTxtToSerial("1#80#a\n2#81#b");
  const auto first = table->GetData(1);
  first->des = "written";
  EXPECT_EQ(table->GetData(1)->des, "written");
  EXPECT_EQ(As<LoginIpConfig>(Any(first)), first);

  for (const auto& row : table->configs()) {
    // Emptying the table ends the walk after the first row, since the second would fail here with
    // b, while the row in hand stays readable.
    table->ChgTxtToSerial("");
    EXPECT_EQ(row->ip, "a");
  }
  table.reset();
  EXPECT_EQ(first->port, 80);
}

TEST(Table, PutAppendsOrOverwritesInPlace) {
  auto& npcs = ConfigMgr::Inst().NpcNpc;
  const auto guard = npcs.Put({.npcID = 0, .npcName = "Guard", .chatDialog = {"Halt"}});
  EXPECT_THAT(guard->chatDialog, ElementsAre("Halt", "", "", "", ""));
  // These ids are multiples of 65,536, alike in their low 16 bits, so a lookup that went by those
  // alone would mix them up.
  for (int id = 1; id < 100; ++id) npcs.Put({.npcID = id << 16});
  npcs.Put({.npcID = 0, .npcName = "Captain"});

  EXPECT_EQ(guard->npcName, "Captain");
  ASSERT_EQ(npcs.configs().Count(), 100);
  for (int id = 0; id < 100; ++id) EXPECT_EQ(ConfigMgr::GetNpcNpcCfg(id << 16), npcs.configs().At(id));
}

}  // namespace
}  // namespace kelm
