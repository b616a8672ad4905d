// Thousands of random server updates, sales, uses and prompts against a plain model of the bag: the place of each stack
// with its item and count. The bag, and the list of the open bag window, must equal the model after every step, and no
// request may name a place that holds anything but what the player chose.
#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <random>

#include "engine/scene/Scene.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/BagOperateDataMgr.h"
#include "features/bag/windows/BindPlayerBagData.h"
#include "features/equipment/EquipItem.h"
#include "protocol/Bag.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"

namespace kelm {
namespace {

using namespace BagRows;

constexpr int kSteps = 2000;
constexpr int kPlaces = 40;
constexpr int kItems[] = {kHealing, kMana, kIronOre, kMoonpetal, kCrystal, kPelt, kMilitiaSword, kRing, kBow};

struct Stack {
  int id = 0;
  int num = 0;
  bool operator==(const Stack&) const = default;
};
using Places = std::map<uint32_t, Stack>;

class BagModel : public InWorld {
 protected:
  BagModel() {
    server.Mute<PackageSellReq>();
    server.Mute<PackageUseReq>();
    SandboxWorld::Of(server).SetPlayerHealth(1);
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_MP, 1);
    server.Settle();
    model = Held();
    player.Open(WinID::Package);
    // The bag's list is a part that the window loads by itself.
    EXPECT_TRUE(RunUntilReally([] { return !Scene::FindComponents<BindPlayerBagData>().IsEmpty(); }));
  }

  // The stacks among these, by place; the window fills its empty cells with blank items.
  static Places PlacesOf(const List<Ptr<BagItem>>& items) {
    Places places;
    for (const Ptr<BagItem>& item : items) {
      if (item && item->id() != 0) places.try_emplace(item->gid, Stack{item->id(), item->num});
    }
    return places;
  }

  // What the open bag window lists on its first tab.
  static Places Listed() {
    const List<Ref<BindPlayerBagData>> lists = Scene::FindComponents<BindPlayerBagData>();
    EXPECT_EQ(lists.Count(), 1);
    return lists.IsEmpty() ? Places{} : PlacesOf(lists.First()->DataLists());
  }

  // What that tab should list: every stack of the model but the quest items, which have a tab of their own.
  Places Expected() const {
    Places shown = PlacesOf(BagMgr::Inst().AllBagShowLibrary()->mList);
    for (const auto& [place, stack] : shown) EXPECT_TRUE(ModelHolds(place, stack.id)) << "shows place " << place;
    EXPECT_GE(shown.size() + PlacesOf(BagMgr::Inst().TaskBagLibrary()->mList).size(), model.size());
    return shown;
  }

  // What the client's bag holds, by place; a place held twice fails the test.
  static Places Held() {
    Places places;
    BagMgr& bag = BagMgr::Inst();
    for (const auto& library :
         {bag.DayBagLibrary(), bag.BagCommonLibrary(), bag.TaskBagLibrary(), bag.EquipLibrary()}) {
      for (const Ptr<BagItem>& item : *library) {
        EXPECT_TRUE(places.try_emplace(item->gid, Stack{item->id(), item->num}).second) << "place " << item->gid;
      }
    }
    return places;
  }

  int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

  // The server changes some places, now and then with an item or a place that no client could hold.
  void ServerUpdates() {
    PackageUpdateRet update;
    size_t damaged = 0;
    for (int count = 1 + Roll(3); count > 0; --count) {
      const int place = 1 + Roll(kPlaces);
      const int roll = Roll(40);
      if (roll == 0) {
        update.item_list().Add(Record(kUnknown, 1 + Roll(5), place));
        ++damaged;
        continue;
      }
      if (roll == 1) {
        update.item_list().Add(Record(kIronOre, 1 + Roll(5), Roll(2) == 0 ? 0 : -place));
        ++damaged;
        continue;
      }
      const int id = kItems[Roll(std::size(kItems))];
      const int num = Roll(4) == 0 ? 0 : (id >= kMilitiaSword ? 1 : 1 + Roll(30));
      update.item_list().Add(Record(id, num, place));
      if (num == 0) {
        model.erase(place);
      } else {
        model[place] = {id, num};
      }
    }
    BagMgr::Inst().BagUpdate(update);
    EXPECT_EQ(TakeErrors().size(), damaged);
  }

  // What the player chose: the stack, with the place and item that it showed at the time.
  struct Choice {
    Ptr<BagItem> item;
    uint32_t place = 0;
    int id = 0;
  };

  // A stack that the player sees now, or one that a window kept from before.
  std::optional<Choice> Choose(bool mayBeStale) {
    if (mayBeStale && !seen.empty() && Roll(3) == 0) return seen[Roll(static_cast<int>(seen.size()))];
    const List<Ptr<BagItem>> shown = BagMgr::Inst().AllBagShowLibrary()->mList;
    if (shown.IsEmpty()) return std::nullopt;
    const Ptr<BagItem> item = shown[Roll(shown.Count())];
    const Choice choice{item, item->gid, item->id()};
    if (seen.size() < 50) seen.push_back(choice);
    return choice;
  }

  // The chosen stack is still that very object, at its place, in the bag and in the model.
  bool StillHeld(const Choice& choice) const {
    return BagMgr::Inst().GetBagItemFromGID(choice.place) == choice.item && choice.item->id() == choice.id &&
           ModelHolds(choice.place, choice.id);
  }

  bool ModelHolds(uint32_t place, int id) const {
    const auto found = model.find(place);
    return found != model.end() && found->second.id == id;
  }

  // The server takes `num` pieces from the place.
  void ServerTakes(uint32_t place, int num) {
    Stack& stack = model.at(place);
    stack.num -= num;
    PackageUpdateRet update;
    update.item_list().Add(Record(stack.id, stack.num, static_cast<int>(place)));
    if (stack.num <= 0) model.erase(place);
    BagMgr::Inst().BagUpdate(update);
  }

  void Sell() {
    const std::optional<Choice> choice = Choose(true);
    if (!choice) return;
    BagMgr::Inst().RequestSellOneKey({choice->item});
    if (!StillHeld(*choice)) {
      EXPECT_EQ(server.Unexpected<PackageSellReq>(), 0) << "sold what the player no longer had at " << choice->place;
      return;
    }
    const PackageSellReq request = server.Expect<PackageSellReq>();
    ASSERT_EQ(request.sell().Count(), 1);
    const ItemSellProto& sale = request.sell()[0];
    EXPECT_EQ(sale.index(), choice->place);
    EXPECT_GT(sale.num(), 0);
    EXPECT_LE(sale.num(), model.at(choice->place).num);
    if (++sales % 25 == 0) {
      server.Reply<PackageSellRet>(ERetCode::RET_PACKAGE_ITEM_CAN_NOT_SELL);
      EXPECT_THAT(player.Alert(), testing::HasSubstr("cannot be sold"));
      return;
    }
    ServerTakes(choice->place, sale.num());
  }

  void Use() {
    const std::optional<Choice> choice = Choose(false);
    if (!choice) return;
    BagMgr::Inst().RequestUse(choice->place, 1);
    if (server.Unexpected<PackageUseReq>() == 0) return;  // refused here, with a message, or equipment
    const PackageUseReq request = server.Expect<PackageUseReq>();
    EXPECT_EQ(static_cast<uint32_t>(request.index()), choice->place) << "used another item";
    EXPECT_TRUE(ModelHolds(choice->place, choice->id)) << "used another item";
    ServerTakes(choice->place, 1);
  }

  void Prompt() {
    const Ptr<BagItem> offered = BagOperateDataMgr::Inst().GetBagItemFromList();
    if (!offered) return;
    EXPECT_EQ(BagMgr::Inst().GetBagItemFromGID(offered->gid), offered);
    EXPECT_TRUE(ModelHolds(offered->gid, offered->id()));
    if (Roll(2) == 0) BagOperateDataMgr::Inst().RefreshTipsByEquipItem(Cast<EquipItem>(offered));
  }

  Places model;
  std::vector<Choice> seen;
  std::mt19937 random{20261228};
  int sales = 0;
};

TEST_F(BagModel, TheBagFollowsTheServerAndAsksOnlyForWhatThePlayerChose) {
  for (int step = 0; step < kSteps && !HasFailure(); ++step) {
    const int roll = Roll(10);
    if (roll < 5) {
      ServerUpdates();
    } else if (roll < 7) {
      Sell();
    } else if (roll < 9) {
      Use();
    } else {
      Prompt();
    }
    ASSERT_EQ(Held(), model) << "after step " << step;
    RunFrames();
    ASSERT_EQ(Listed(), Expected()) << "the window, after step " << step;
  }
  EXPECT_GT(sales, 100);
}

}  // namespace
}  // namespace kelm
