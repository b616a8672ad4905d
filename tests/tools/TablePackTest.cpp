/*
 * Feeds row texts to a TablePack and reads the result back through the game's own tables, so that
 * writer and reader are tested against each other. The second test gives the pack faulty texts and
 * compares the whole message of each Fault.
 */
#include <gmock/gmock.h>

#include "config/CombinedAsset.h"
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Msg.h"
#include "tools/pack/builders/tables/TablePack.h"

namespace kelm {
namespace {

using testing::ElementsAre;

TEST(TablePack, RowsOfSeveralFilesLandInTheirColumns) {
  TablePack pack;
  // A heading names the columns that bare values fill in order, and may give defaults: row 10
  // keeps gold=1, row 11 overrides it with 2. An indented line continues the row above it.
  pack.Read(R"(# A comment.
[MsgMsg] id content
2 "Say \"xxx\"\nnow" title=Bag  # another

[EquipEquip] id name gold=1 source=[7 8]
10 "Oak staff" source=[9]
  attribute=[{type=5 valueMin=8}
             {type=6}]
11 Sword gold=2
[Task]
1 comcond=101=5=3 tjteam=true
)",
            "a.rows");
  pack.Read("[MsgMsg]\r\n1 content=Second\r\n[ItemItem]\r\n3 source=[4 5]", "b.rows");

  ConfigMgr& tables = ConfigMgr::Inst();
  ASSERT_TRUE(ReadCombinedAsset(pack.CombinedAsset(), tables));
  // Keys keep the order in which the rows were read, across files, and are not sorted.
  EXPECT_THAT(tables.MsgMsg.configs().Keys(), ElementsAre(2, 1));
  EXPECT_EQ(tables.MsgMsg.GetData(2)->content, "Say \"xxx\"\nnow");
  EXPECT_EQ(tables.MsgMsg.GetData(2)->title, "Bag");
  const auto staff = tables.EquipEquip.GetData(10);
  EXPECT_EQ(staff->gold, 1);
  // A row's own list replaces the heading's as a whole: [9] over [7 8] gives 9, 0, 0, 0 and not 9,
  // 8.
  EXPECT_THAT(staff->source, ElementsAre(9, 0, 0, 0));
  EXPECT_EQ(staff->attribute[0].valueMin, 8);
  EXPECT_EQ(staff->attribute[1].type, 6);
  EXPECT_EQ(tables.EquipEquip.GetData(11)->gold, 2);
  EXPECT_THAT(tables.EquipEquip.GetData(11)->source, ElementsAre(7, 8, 0, 0));
  EXPECT_EQ(tables.ItemItem.GetData(3)->source[1].link, 5);

  tables.Task.ReadFile(pack.TextFiles().at("Config/csv/task.csv"));
  // Only the first '=' parts the column from its value.
  EXPECT_EQ(tables.Task.GetData(1)->comcond, "101=5=3");
  EXPECT_EQ(pack.TextFiles().at("Config/txt/Login_zone.txt"), "zoneId#zoneName\n");
}

TEST(TablePack, AMistakeNamesItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"\n[Nothing]", "b.rows:2: there is no table Nothing"},
      {"[MsgMsg] id body", "b.rows:1: MsgMsg has no column body"},
      {"[MsgMsg]\n2\n  con=x", "b.rows:3: MsgMsg has no column con"},
      {"[MsgMsg]\n\n+1", "b.rows:3: MsgMsg already has a row 1, at a.rows:2"},
      {"[MsgMsg]\ntitle=x", "b.rows:2: the row has no id"},
      {"[MsgMsg]\n2x", "b.rows:2: '2x' is no value for id"},
      {"[MsgMsg]\n2 title=two words", "b.rows:2: the heading names no column for 'words'"},
      {"[MsgMsg]\n2 title=\"open\n3", "b.rows:2: a quoted text is not closed"},
      {"[Task]\n2 name=\"a, b\"", "b.rows:2: no cell of Task can hold ','"},
      {"[EquipEquip]\n2 source=[1 2 3 4 5]", "b.rows:2: EquipEquip has no column source[4]"},
      {"[EquipEquip]\n2 source=[1\n3", "b.rows:2: a value is missing, or a bracket is not closed"},
      {"[EquipEquip]\n2 source=1", "b.rows:2: source takes a [list] or a {record}, not '1'"},
      {"2", "b.rows:1: a row stands before the first [Table] heading"},
  };
  // The cases share one pack, so row 1 of a.rows is there to clash with. Row 2 recurs in several
  // cases without a clash, so a refused row must leave nothing behind.
  TablePack pack;
  pack.Read("[MsgMsg]\n1", "a.rows");
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { pack.Read(mistake.first, "b.rows"); }, testing::ThrowsMessage<Fault>(mistake.second));
  }
}

}  // namespace
}  // namespace kelm
