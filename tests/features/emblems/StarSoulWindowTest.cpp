// The star soul window: its items grouped by the maps they mark, the sources when there are none, a marked item of
// another kind left out with a log line, and the close button that closes this window.
#include <gmock/gmock.h>

#include <optional>

#include "config/ConfigMgr.h"
#include "config/tables/Item.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/starsoul/StarSoulUI.h"
#include "protocol/Records.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/parts/TreeTitleUI.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/lists/TreeItemContainer2.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

using testing::ElementsAre;

constexpr int kWayfarersStar = 181501001, kStarChart = 181501002, kHoneyCake = 181501009;
constexpr int kTown = 100001, kField = 100002;

Ptr<BagCommonItem> Soul(int id, uint32_t gid, std::initializer_list<int> maps) {
  auto item = MakeBagItem<BagCommonItem>(id, 1, gid);
  if (maps.size() > 0) {
    item->mark_list = List<ProtoBuf::ItemMarkPos>();
    for (const int map : maps) item->mark_list->Emplace().set_map_id(static_cast<uint32_t>(map));
  }
  return item;
}

class StarSouls : public InWorld {
 protected:
  StarSouls() {
    server.Settle();
    BagMgr::Inst().DayBagLibrary()->mList.Clear();
  }
  Ref<StarSoulUI> Open() {
    player.Open(WinID::StarSoulList);
    return player.Window<StarSoulUI>(WinID::StarSoulList);
  }
  static List<std::string> Groups(const Ref<StarSoulUI>& window) {
    List<std::string> groups;
    for (const auto& group : window->starSoulLib.mList) {
      groups.Add(std::to_string(group->mapID) + ":" + std::to_string(group->list.Count()));
    }
    return groups;
  }
};

TEST_F(StarSouls, ItemsJoinTheGroupsOfTheirMapsInTheOrderTheyFirstAppear) {
  std::optional<OffScreen> screen(std::in_place);
  auto& day = BagMgr::Inst().DayBagLibrary()->mList;
  day.Add(Soul(kWayfarersStar, 1, {}));
  day.Add(Soul(kWayfarersStar, 2, {kTown, kTown}));
  day.Add(Soul(kStarChart, 3, {kTown, kField}));
  // The server's record of an item's uses comes with an empty list of marks until the item marks a place.
  const auto counted = Soul(kStarChart, 4, {});
  counted->mark_list = List<ProtoBuf::ItemMarkPos>();
  day.Add(counted);
  const auto window = Open();
  ASSERT_TRUE(window);
  EXPECT_THAT(Groups(window), ElementsAre("0:2", "100001:2", "100002:1"));
  EXPECT_TRUE(window->itemContainer->GetNode()->IsActiveSelf());
  EXPECT_FALSE(window->findItemContainer->GetNode()->IsActiveInHierarchy());
  EXPECT_TRUE(player.Sees("Kelmford(2)"));
  EXPECT_TRUE(player.Sees("Uses left")) << "the first group stands open with its item";
  // Opening the town's group puts its title in the row where the open group's item stood.
  player.Tap("Kelmford(2)");
  EXPECT_TRUE(player.Sees("Kelmford(2)"));
  EXPECT_EQ(As<StarSoulItemUI>(window->itemContainer->getBaseItem(1))->tileUI->GetNode()->IsActiveSelf(), true);
  const Ref<Node> heading = As<StarSoulItemUI>(window->itemContainer->getBaseItem(1))->tileUI->GetNode();
  EXPECT_TRUE(heading->RequireChild("On")->IsActiveSelf()) << "the open group's heading is lit";
  EXPECT_FALSE(heading->RequireChild("Off")->IsActiveSelf());
  player.Shot("starsoul-groups");
  {
    screen.reset();
    screen.emplace(854, 480);
    RunFrames(2);
    player.Shot("starsoul-groups-small");
  }

  // Its close button closes this window, and leaves the compass's id alone.
  player.Open(WinID::StarSoul);
  player.Open(WinID::StarSoulList);
  window->closeBtn_OnClick();
  EXPECT_FALSE(player.Shows(WinID::StarSoulList));
}

TEST_F(StarSouls, WithoutAnyTheSourcesShowAndAMarkedItemOfAnotherKindIsLogged) {
  BagMgr::Inst().DayBagLibrary()->mList.Add(Soul(kHoneyCake, 4, {kTown}));
  const auto window = Open();
  EXPECT_TRUE(window->starSoulLib.mList.IsEmpty());
  EXPECT_FALSE(window->itemContainer->GetNode()->IsActiveSelf());
  EXPECT_TRUE(window->findItemContainer->GetNode()->IsActiveSelf());
  EXPECT_TRUE(Logged("config id = 181501009"));
  player.Shot("starsoul-sources");
  player.Close(WinID::StarSoulList);

  // The sources are those of the first star soul of the item table, the empty links left out.
  const auto row = ConfigMgr::GetItemItemCfg(kWayfarersStar);
  row->source.Clear();
  for (const int link : {0, 540140001, 0, 540140003}) row->source.Add(ItemItemSourceConfig{.link = link});
  const auto again = Open();
  TakeErrors();
  EXPECT_THAT(again->itemSourceList, ElementsAre(540140001, 540140003));
  EXPECT_EQ(again->findItemContainer->m_ItemDatas.Count(), 2);
}

// Each item says its uses left and the unmarked group its count; the window follows the bag while it is open.
TEST_F(StarSouls, TheItemsSayTheirUsesLeftAndABagChangeShowsThemAnew) {
  auto& day = BagMgr::Inst().DayBagLibrary()->mList;
  const auto used = Soul(kWayfarersStar, 1, {});
  used->times = 2;
  day.Add(used);
  const auto window = Open();
  ASSERT_THAT(Groups(window), ElementsAre("0:1"));
  const auto title = As<StarSoulItemUI>(window->itemContainer->getBaseItem(0));
  ASSERT_TRUE(title && title->noMapTitleObj->GetNode()->IsActiveSelf());
  EXPECT_EQ(title->noMapTitleObj->GetText(), "(1)");
  const auto item = As<StarSoulItemUI>(window->itemContainer->getBaseItem(1));
  ASSERT_TRUE(item && item->childUI->GetNode()->IsActiveSelf());
  EXPECT_EQ(item->leftTimes->GetText(), "3") << "five uses, two made";

  day.Add(Soul(kStarChart, 2, {kField}));
  day.Add(Soul(kWayfarersStar, 3, {}));
  GameEvent::Inst().DispatchEvent(enumGameEvent::BagDataChange, Any());
  EXPECT_THAT(Groups(window), ElementsAre("0:2", "100002:1"));
  EXPECT_EQ(As<StarSoulItemUI>(window->itemContainer->getBaseItem(0))->noMapTitleObj->GetText(), "(2)");
}

// An item's tips offer to mark the place and to use it.
TEST_F(StarSouls, AnItemsTipsOfferToMarkAndToUse) {
  BagMgr::Inst().DayBagLibrary()->mList.Add(Soul(kWayfarersStar, 1, {}));
  const auto window = Open();
  const auto item = As<StarSoulItemUI>(window->itemContainer->getBaseItem(1));
  ASSERT_TRUE(item);
  ASSERT_TRUE(item->childUI->GetNode()->IsActiveSelf());
  player.Tap(item->baseItemUI->GetNode());
  ASSERT_TRUE(player.Shows(WinID::ItemTips));
  EXPECT_TRUE(player.Sees("Mark"));
  EXPECT_TRUE(player.Sees("Use"));
}

}  // namespace
}  // namespace kelm
