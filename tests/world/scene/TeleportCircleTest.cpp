#include "config/ConfigMgr.h"
#include "config/tables/Activity.h"
#include "config/tables/Map.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/camp/CampMgr.h"
#include "protocol/Attributes.h"
#include "protocol/World.h"
#include "tests/support/MapTest.h"
#include "ui/widgets/lists/BaseItem.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/teleport/circle/TeleportCircleUIMgr.h"

namespace kelm {
namespace {

using testing::HasSubstr;

using TeleportCircle = MapTest;

TEST_F(TeleportCircle, RowsFoldAndTheChosenMapIsAskedFor) {
  Enter(kTown);
  player.Open(WinID::TeleportCircle, New<TeleportCircleParam>()).Tap("Teleport");
  EXPECT_THAT(player.Alert(), HasSubstr("there already"));

  const auto window = player.Window<TeleportCircleUIMgr>(WinID::TeleportCircle);
  // A region of several maps shows which way it is folded; the player's own opens unfolded.
  const auto arrows = [&](std::string_view region) {
    for (const auto& label : window->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
      const Ref<Node> row = label->GetNode()->Parent();
      if (label->GetText() == region && row->FindChild("m_arrowOpen"))
        return std::pair(row->RequireChild("m_arrowOpen")->IsActiveSelf(),
                         row->RequireChild("m_arrowClose")->IsActiveSelf());
    }
    return std::pair(false, false);
  };
  // Folded, the region's row stands in for the chosen map in it; unfolded, that map's own row is lit.
  const auto lit = [&](std::string_view region) {
    for (const auto& label : window->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
      const Ref<Node> row = label->GetNode()->Parent();
      if (label->GetText() == region && row->FindChild("m_arrowOpen")) {
        const bool on = row->RequireChild("m_selectBg")->IsActiveSelf();
        EXPECT_NE(row->RequireChild("m_unselectBg")->IsActiveSelf(), on) << "one background or the other";
        return on;
      }
    }
    return false;
  };
  EXPECT_TRUE(player.Sees("Teleport circle"));
  EXPECT_EQ(arrows("Kelmford"), std::pair(true, false));
  EXPECT_FALSE(lit("Kelmford"));
  player.Tap("m_mapGroupUIItem");
  EXPECT_EQ(arrows("Kelmford"), std::pair(false, true));
  EXPECT_TRUE(lit("Kelmford"));
  EXPECT_FALSE(player.Find("m_mapUIItem"));
  player.Tap("m_mapGroupUIItem").Tap("Free lands");
  EXPECT_FALSE(player.Find("m_mapGroupUIItem"));
  player.Tap("Free lands");
  EXPECT_TRUE(player.Sees("Boarwood Vale(1~10)")) << "a map advised for a span of levels names them";
  player.Tap(window->GetNode()->GetComponentInChildren<ItemContainer>()->getBaseItem(3)->GetNode());
  EXPECT_EQ(window->curMap->mapId, kField);
  RunSeconds(3);
  player.Shot("teleport_circle");

  player.Tap("Teleport");
  EXPECT_FALSE(player.Shows(WinID::TeleportCircle));
  EXPECT_EQ(server.Expect<TransSceneReq>().instanceId(), kField);
  player.Open(WinID::TeleportCircle, New<TeleportCircleParam>());
  EXPECT_NE(player.Window<TeleportCircleUIMgr>(WinID::TeleportCircle)->curMap->mapId, kField)
      << "opened again, it has forgotten the last choice";
}

// A player of a camp sees its row below the common one, with its own mark, and lit once chosen.
TEST_F(TeleportCircle, TheCampsOwnRowWearsItsMarkAndLightsWhenChosen) {
  Enter(kTown);
  GameData::playerProperty()->SetAttr(ProtoBuf::PlayerAttr::P_CAMP_ID, 1u);
  CampMgr::Inst().SetCampID();
  player.Open(WinID::TeleportCircle, New<TeleportCircleParam>());
  const auto window = player.Window<TeleportCircleUIMgr>(WinID::TeleportCircle);
  // The list is laid out again after each tap, so the row is looked for afresh.
  const auto own = [&] {
    for (const auto& label : window->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
      const Ref<Node> look = label->GetNode()->Parent();
      if (label->GetText() == "1" && look->Name() == "m_treeUIItem") return look;
    }
    return Ref<Node>();
  };
  ASSERT_TRUE(own());
  EXPECT_EQ(own()->RequireChild("m_icon")->GetComponent<Sprite>()->SpriteName(), "icon_pk_head_06");
  EXPECT_FALSE(own()->RequireChild("m_selectBg")->IsActiveSelf());
  player.Tap(own());
  EXPECT_TRUE(own()->RequireChild("m_selectBg")->IsActiveSelf());
}

TEST_F(TeleportCircle, TheActivityListsOnlyItsOwnMapsAndOnlyInItsHours) {
  Enter(kTown);
  TeleportCircleMgr& circle = TeleportCircleMgr::Inst();
  ConfigMgr::GetActivityActivityconfigCfg(1)->stringdata = "100002,4711,x";
  const auto daily = ConfigMgr::Inst().ActivityDaily.Put({.activeId = 530200019});
  circle.TryOpen();
  EXPECT_THAT(player.Alert(), HasSubstr("sleeps"));

  daily->openCycle = "1,2,3,4,5,6,7";
  daily->openTime = "00:00";
  daily->openingTime = 24 * 60;
  circle.TryOpen();
  EXPECT_EQ(player.Window<TeleportCircleUIMgr>(WinID::TeleportCircle)->curMap->mapId, kField);
  EXPECT_TRUE(player.CanTap("Walk there"));
  EXPECT_FALSE(player.Find("m_mapUIItem"));
}

TEST_F(TeleportCircle, TheActivitysTwoMapsOfOneRegionUnfoldBelowIt) {
  Enter(kTown);
  // The table's activity maps are the town and the vale, one region of two.
  const auto daily = ConfigMgr::Inst().ActivityDaily.Put(
      {.activeId = 530200019, .openCycle = "1,2,3,4,5,6,7", .openTime = "00:00", .openingTime = 24 * 60});
  TeleportCircleMgr::Inst().TryOpen();
  const auto window = player.Window<TeleportCircleUIMgr>(WinID::TeleportCircle);
  const auto list = window->GetNode()->GetComponentInChildren<ItemContainer>();
  EXPECT_EQ(window->curMap->mapId, kTown);
  EXPECT_TRUE(player.Sees("Where the event is"));
  EXPECT_FALSE(player.Sees("Teleport circle"));
  // The region's row stands once, though both of its maps are the camp's.
  int regionRows = 0;
  for (const auto& label : window->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
    regionRows += label->GetText() == "Kelmford" && label->GetNode()->Parent()->FindChild("m_arrowOpen");
  }
  EXPECT_EQ(regionRows, 1);
  EXPECT_TRUE(player.Sees("Boarwood Vale(1~10)"));
  player.Tap(list->getBaseItem(3)->GetNode());
  EXPECT_EQ(window->curMap->mapId, kField);
}

// Among the activity's maps a camp lists each group once, by its first activity map, and leaves out a group that has
// none: here the town and the vale share a group, and the guildhold's holds no activity map.
TEST_F(TeleportCircle, TheActivityListsEachGroupOnceByItsFirstMap) {
  constexpr int kGuildhold = 210189001;
  ConfigMgr::Inst().MapTeleportCircle.Put({.id = 0, .map = {{.Id = kField}, {.Id = kTown}, {.Id = kGuildhold}}});
  TeleportCircleMgr circle;
  circle.Init();
  circle.curType = TeleportCircleMode::ActivityMaps;
  List<int> groups;
  for (const Row<MapMapConfig>& group : circle.GetCampMapList(0)) groups.Add(group ? group->mapId : 0);
  EXPECT_THAT(groups, testing::ElementsAre(kTown));
}

}  // namespace
}  // namespace kelm
