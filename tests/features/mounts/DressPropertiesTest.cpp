#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Equip.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/sheet/DressPropertiesDataItem.h"
#include "features/bag/sheet/DressPropertiesListUIitem.h"
#include "features/bag/sheet/DressPropertiesUIMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/mounts/fashion/DressPropertiesMgr.h"
#include "protocol/Attributes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/Tables.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

// Pieces of wear level 60 and of wear level 70, for the warrior.
constexpr int kRing60 = 199000001;
constexpr int kBoots60 = 199000002;
constexpr int kBelt60 = 199000003;
constexpr int kHelm60 = 199000004;
constexpr int kRing70 = 199000011;
constexpr int kBoots70 = 199000012;
constexpr int kHealth = 7;

// "count: attribute=bonus ..." for each threshold, in order.
std::string Described(const Dict<int, Dict<int, int>>& thresholds) {
  std::string text;
  for (const auto& [count, bonuses] : thresholds) {
    text += std::to_string(count) + ":";
    for (const auto& [attribute, bonus] : bonuses)
      text += " " + std::to_string(attribute) + "=" + std::to_string(bonus);
    text += "; ";
  }
  return text;
}

class DressSets : public EngineTest {
 protected:
  DressSets() {
    LoadSandboxTables();
    auto& pieces = ConfigMgr::Inst().EquipEquip;
    for (const int id : {kRing60, kBoots60, kBelt60, kHelm60}) pieces.Put({.id = id, .wearLevel = 60});
    for (const int id : {kRing70, kBoots70}) pieces.Put({.id = id, .wearLevel = 70});
    auto& sets = ConfigMgr::Inst().EquipDressed;
    sets.Put({.dressedId = 9001,
              .dressedPro = 1,
              .dresseName = "Iron set",
              .dressedWear = 60,
              .dressed = {{.type = "7", .num = 2, .value = "10"}, {.type = "7,9", .num = 4, .value = "20,x"}}});
    // A second row of the class counts for nothing, not even its name.
    sets.Put({.dressedId = 9002,
              .dressedPro = 1,
              .dresseName = "Other iron set",
              .dressedWear = 60,
              .dressed = {{.type = "9", .num = 2, .value = "99"}}});
    sets.Put({.dressedId = 9003,
              .dressedPro = 2,
              .dresseName = "Thief's set",
              .dressedWear = 70,
              .dressed = {{.type = "9", .num = 2, .value = "5"}}});
    sets.Put({.dressedId = 9004,
              .dressedPro = 1,
              .dresseName = "Steel set",
              .dressedWear = 70,
              .dressed = {{.type = "9,99999,9", .num = 2, .value = "5,6,7"}, {.type = "7", .num = 2, .value = "1"}}});
    GameData::playerProperty()->SetAttr(PlayerAttr::P_PROF, 1);
    GameData::playerProperty()->equipLib = New<BagLibrary>();
    DressPropertiesUIMgr::DressPropertiesChanged = false;
  }

  void Wear(std::initializer_list<int> ids) {
    auto& worn = *GameData::playerProperty()->equipLib;
    worn.ClearAll();
    uint32_t gid = 1;
    for (const int id : ids) worn.AddItem(MakeBagItem<EquipItem>(id, 1, gid++));
  }

  DressPropertiesMgr& dress = DressPropertiesMgr::Inst();
};

TEST_F(DressSets, TheTableIsReadForTheProfessionWithTheFirstRowAndCountOfEachClass) {
  dress.IniteData();
  ASSERT_EQ(dress.dressPropertiesClasses.Count(), 4) << "the sandbox's two and these two";
  EXPECT_EQ(dress.dressPropertiesClasses[60], "Iron set");
  EXPECT_EQ(dress.dressPropertiesClasses[70], "Steel set");
  // A value that is no number is 0; an attribute without a row is left out, and a repeated id or count keeps its
  // first.
  EXPECT_EQ(Described(dress.dressPropertiesDictionary[60]), "2: 7=10; 4: 7=20 9=0; ");
  EXPECT_EQ(Described(dress.dressPropertiesDictionary[70]), "2: 9=5; ");
}

TEST_F(DressSets, EveryReachedThresholdAddsItsBonuses) {
  dress.IniteData();
  struct Case {
    std::initializer_list<int> worn;
    int level;
    int number;
    int health;
  };
  for (const Case& c :
       {Case{{kRing60, kBoots60, kBelt60, kHelm60}, 60, 4, 30}, Case{{kRing60, kBoots60, kBelt60}, 60, 2, 10}}) {
    Wear(c.worn);
    dress.GetCurrentDressPropertiesList();
    ASSERT_EQ(dress.currentDressPropertiesList.Count(), 1);
    const auto& row = *dress.currentDressPropertiesList[0];
    EXPECT_EQ(row.level, c.level);
    EXPECT_EQ(row.number, c.number);
    EXPECT_FALSE(row.noDressProperty);
    EXPECT_EQ(row.attributes.GetOr(kHealth), c.health);
  }
  // One piece reaches nothing; classes keep the order in which the worn pieces show them.
  Wear({kRing70, kRing60, kBoots70, kBoots60});
  dress.GetCurrentDressPropertiesList();
  ASSERT_EQ(dress.currentDressPropertiesList.Count(), 2);
  EXPECT_EQ(dress.currentDressPropertiesList[0]->level, 70);
  Wear({kRing60});
  dress.GetCurrentDressPropertiesList();
  EXPECT_TRUE(dress.currentDressPropertiesList.IsEmpty());
}

TEST_F(DressSets, TheButtonGlowsWhenAClassGrowsToAnEvenCount) {
  Wear({kRing60, kBoots60});
  dress.IniteData();
  struct Step {
    std::initializer_list<int> worn;
    bool glows;
  };
  const Step steps[] = {
      {{kRing60, kBoots60}, false},                    // as worn when the table was read
      {{kRing60}, false},                              // losing one
      {{kRing60, kBoots60}, true},                     // 1 to 2
      {{kRing60, kBoots60, kBelt60}, false},           // 2 to 3
      {{kRing60, kBoots60}, false},                    // losing one
      {{kRing60, kBoots60, kRing70, kBoots70}, true},  // a new class with two at once
      {{kRing60, kBoots60}, false},
      {{kRing60, kBoots60, kRing70}, false},  // a new class with one
  };
  for (const Step& step : steps) {
    DressPropertiesUIMgr::DressPropertiesChanged = false;
    Wear(step.worn);
    dress.CheckDressProperties();
    EXPECT_EQ(DressPropertiesUIMgr::DressPropertiesChanged, step.glows) << step.worn.size() << " worn";
  }
  // Taking everything off puts the glow out, and so does a logout.
  DressPropertiesUIMgr::DressPropertiesChanged = true;
  Wear({});
  dress.CheckDressProperties();
  EXPECT_FALSE(DressPropertiesUIMgr::DressPropertiesChanged);
  DressPropertiesUIMgr::DressPropertiesChanged = true;
  dress.Reset();
  EXPECT_FALSE(DressPropertiesUIMgr::DressPropertiesChanged);
}

// The pop-up of the bag's set bonuses, with the sandbox's two classes of the warrior: "Novice set" (2 pieces: one
// bonus, 4 pieces: two) and "Veteran set".
class DressPanel : public InWorld {
 protected:
  DressPanel() {
    player.Tap("Bag");
    Await("the bag's list", [&] { return player.CanTap("SetBonuses"); });
    player.Tap("SetBonuses");
    panel = Scene::FindComponents<DressPropertiesUIMgr>().GetOr(0);
  }

  // The preview list's rows as shown, top first.
  List<Ref<DressPropertiesListUIitem>> Rows() {
    List<Ref<DressPropertiesListUIitem>> rows;
    for (const auto& node :
         panel->GetNode()->FindInTree("m_previewContainer")->GetComponentsInChildren<DressPropertiesListUIitem>()) {
      if (node->GetNode()->IsActiveInHierarchy()) rows.Add(node);
    }
    rows.Sort([](const auto& a, const auto& b) { return a->GetNode()->Position().y > b->GetNode()->Position().y; });
    return rows;
  }
  // "class" and its name for a class row, else the threshold row's caption and its bonuses.
  static std::string Described(const Ref<DressPropertiesListUIitem>& row) {
    if (const Ref<Node> header = row->GetNode()->FindChild("Class"); header->IsActiveSelf()) {
      return "class " + header->GetComponentInChildren<sp2dUILabel>()->GetText();
    }
    std::string text;
    for (const auto& label : row->GetNode()->FindChild("Threshold")->GetComponentsInChildren<sp2dUILabel>()) {
      if (label->GetNode()->IsActiveInHierarchy()) text += (text.empty() ? "" : " | ") + label->GetText();
    }
    return text;
  }
  static float Gap(const Ref<DressPropertiesListUIitem>& upper, const Ref<DressPropertiesListUIitem>& lower) {
    return upper->GetNode()->Position().y - lower->GetNode()->Position().y;
  }

  Ref<DressPropertiesUIMgr> panel;
};

TEST_F(DressPanel, AClassOpensIntoItsPieceCountsWhichDoNotCloseIt) {
  const OffScreen screen;
  ASSERT_TRUE(panel);
  ASSERT_EQ(Rows().Count(), 2) << "the two classes, closed";

  // The first class opens below itself into its counts, each with the bonuses of that count.
  player.Tap(Rows()[0]->GetNode());
  EXPECT_EQ(panel->selectLevel, 1);
  auto rows = Rows();
  ASSERT_EQ(rows.Count(), 4);
  EXPECT_EQ(Described(rows[0]), "class Novice set");
  EXPECT_EQ(Described(rows[1]), "2 pieces of level 1 | Health+40");
  EXPECT_EQ(Described(rows[2]), "4 pieces of level 1 | Health+60 | Attack+8");
  EXPECT_EQ(Described(rows[3]), "class Veteran set");
  // Each row is as tall as its lines: a count with one bonus is shorter than one with two.
  EXPECT_LT(Gap(rows[1], rows[2]), Gap(rows[2], rows[3]));
  // A second bonus makes its row taller by as much as its lines stand apart, no more.
  List<float> lines;
  for (const auto& label : rows[2]->GetNode()->FindChild("Threshold")->GetComponentsInChildren<sp2dUILabel>()) {
    if (label->GetNode()->IsActiveInHierarchy()) lines.Add(ScreenPointOf(*label->GetNode()).y);
  }
  ASSERT_EQ(lines.Count(), 3);
  lines.Sort([](float a, float b) { return a > b; });
  EXPECT_NEAR(Gap(rows[2], rows[3]) - Gap(rows[1], rows[2]), lines[1] - lines[2], 1.0f);
  Photograph("dress-class-open");

  // A tap on a count leaves its class open; the other class takes its place.
  player.Tap(rows[1]->GetNode());
  EXPECT_EQ(panel->selectLevel, 1);
  EXPECT_EQ(Rows().Count(), 4);
  player.Tap(Rows()[3]->GetNode());
  EXPECT_EQ(panel->selectLevel, 10);
  rows = Rows();
  ASSERT_EQ(rows.Count(), 4);
  EXPECT_EQ(Described(rows[0]), "class Novice set");
  EXPECT_EQ(Described(rows[1]), "class Veteran set");
  EXPECT_EQ(Described(rows[2]), "2 pieces of level 10 | Attack+12");
  // The open class closes on a second tap.
  player.Tap(rows[1]->GetNode());
  EXPECT_EQ(panel->selectLevel, 0);
  EXPECT_EQ(Rows().Count(), 2);
  // Opened again, the rows that had shown one bonus show both of a larger count.
  player.Tap(Rows()[0]->GetNode());
  rows = Rows();
  ASSERT_EQ(rows.Count(), 4);
  EXPECT_EQ(Described(rows[2]), "4 pieces of level 1 | Health+60 | Attack+8");
}

TEST_F(DressPanel, TheBonusesHeldNowLoseTheirCaptionWhenThePiecesComeOff) {
  // A tap on the figure, beside the pop-up, closes it.
  const auto close = [&] { player.TapAt({-240, -40}); };
  close();
  player.Tap("Wear best");
  server.Settle();
  player.Tap("SetBonuses");
  EXPECT_TRUE(player.Sees("Level 1 set: 4 pieces"));
  close();
  List<int> worn;
  for (const auto& piece : *GameData::playerProperty()->equipLib) {
    if (const auto equip = As<EquipItem>(piece)) worn.Add(equip->equipSlotPos());
  }
  for (const int position : worn) BagMgr::Inst().RequestEquipUndress(static_cast<ProtoBuf::EEquipPos>(position), 1);
  server.Settle();
  player.Tap("SetBonuses");
  EXPECT_TRUE(player.Sees("No set bonus yet"));
  EXPECT_FALSE(player.Sees("Level 1 set: 4 pieces"));
}

// The pop-up closes with the bag: a bag closed by Escape with it open shows it again at the first tap, with its rows.
TEST_F(DressPanel, ThePopupClosesWithTheBagAndTheFirstTapAfterOpensItAgain) {
  ASSERT_TRUE(player.Sees("Novice set"));
  player.Press(Key::Escape);
  ASSERT_FALSE(player.Shows(WinID::Bag));
  player.Tap("Bag");
  Await("the bag's list", [&] { return player.CanTap("SetBonuses"); });
  EXPECT_FALSE(player.Sees("Novice set")) << "the pop-up stayed open behind the closed bag";
  player.Tap("SetBonuses");
  EXPECT_TRUE(player.Sees("No set bonus yet"));
  EXPECT_TRUE(player.Sees("Novice set"));
}

}  // namespace
}  // namespace kelm
