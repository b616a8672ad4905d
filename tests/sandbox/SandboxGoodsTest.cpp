// What the shops' goods do once they are bought: a pouch gives its coins, a box opens into its things, the festival's
// sale gives its prize, food is eaten, and a use that the sandbox does not know is refused with nothing taken; and,
// over the whole content, nothing that is sold is of no use.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/Format.h"
#include "base/Math.h"
#include "config/ConfigMgr.h"
#include "config/tables/Festival.h"
#include "config/tables/Item.h"
#include "config/tables/Mall.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/welfare/FestivalMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Festivals.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxFashion.h"
#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/SandboxWelfarePages.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"

namespace kelm {
namespace {

constexpr uint32_t kCoinPouch = 180100903;
constexpr uint32_t kBundle = 7600102;
constexpr uint32_t kHuntersBox = 180108498;
constexpr uint32_t kHuntersCard = 180109036;
constexpr uint32_t kHoneyCake = 181501009;
constexpr uint32_t kRandomScroll = 180116070;
constexpr uint32_t kLuckyCoin = 7600103;
constexpr uint32_t kGreaterLuckyScroll = 180104011;
constexpr uint32_t kSunrootBread = 180160018;
constexpr uint32_t kCampRation = 180196001;

class Goods : public InWorld {
 protected:
  // Puts the pieces in the bag as a shop would, and the client sees them come in.
  void Give(uint32_t item, int count) {
    ASSERT_TRUE(BagRows::Stock(server, item, count));
    player.Settle();
  }
  // Uses pieces from the bag, as the item tip's Use does.
  void Use(uint32_t item, int count = 1) {
    const Ptr<BagItem> held = BagMgr::Inst().GetBagItemFromID(static_cast<int>(item), ItemBindType::All);
    ASSERT_TRUE(held);
    BagMgr::Inst().RequestUse(held->gid, count);
    server.Settle();
    player.Settle();
  }
  uint32_t Gold() { return SandboxWorld::Of(server).PlayerAttribute(ProtoBuf::PlayerAttr::P_GOLD); }
  SandboxBag& bag() { return SandboxBag::Of(server); }
};

TEST_F(Goods, ACoinPouchGivesAHundredGoldAndGoes) {
  Give(kCoinPouch, 2);
  const uint32_t before = Gold();
  Use(kCoinPouch);
  EXPECT_EQ(Gold(), before + 1'000'000u) << "a hundred gold of ten thousand copper";
  EXPECT_EQ(bag().Held(kCoinPouch), 1);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kCoinPouch), 1);

  // A purse opens up to the most coin a role can hold; past it, it is not opened, rather than wrap round to little.
  for (const auto& [held, opens] : {std::pair{UINT32_MAX - 1'000'000u, true}, {UINT32_MAX - 999'999u, false}}) {
    SCOPED_TRACE(held);
    Give(kCoinPouch, 1);
    const int pouches = bag().Held(kCoinPouch);
    SandboxWorld::Of(server).SetPlayerAttribute(ProtoBuf::PlayerAttr::P_GOLD, held);
    server.Settle();
    Use(kCoinPouch);
    EXPECT_EQ(Gold(), opens ? UINT32_MAX : held);
    EXPECT_EQ(bag().Held(kCoinPouch), opens ? pouches - 1 : pouches);
    player.Close(WinID::Msg);
  }
}

// Satchel Stitching opens five more places in the bag, up to the most it can have; past that it is refused and kept.
TEST_F(Goods, StitchingOpensFiveMorePlacesUpToTheMost) {
  Give(BagRows::kExpansion, 2);
  const int held = bag().Held(BagRows::kExpansion);
  bag().expandGrids = SandboxBag::kMaxExpansion - SandboxBag::kExpansion;
  Use(BagRows::kExpansion);
  EXPECT_EQ(bag().expandGrids, SandboxBag::kMaxExpansion);
  EXPECT_EQ(BagMgr::Inst().maxGridCount(), bag().Grids()) << "the bag shows its new places";
  EXPECT_EQ(bag().Held(BagRows::kExpansion), held - 1);
  Use(BagRows::kExpansion);
  EXPECT_EQ(bag().expandGrids, SandboxBag::kMaxExpansion);
  EXPECT_EQ(bag().Held(BagRows::kExpansion), held - 1) << "kept";
}

// A draught, or food, gives back its amount for each one taken, never past the most; a random scroll carries the hero
// off to someone of the map.
TEST_F(Goods, DraughtsGiveBackTheirAmountUpToTheMostAndAScrollCarriesTheHeroOff) {
  using ProtoBuf::PlayerAttr;
  SandboxWorld& world = SandboxWorld::Of(server);
  world.SetPlayerAttribute(PlayerAttr::P_RESTORE_HP, 0);
  world.SetPlayerAttribute(PlayerAttr::P_RESTORE_MP, 0);
  struct Case {
    uint32_t draught;
    PlayerAttr attribute;
    uint32_t from, after;
  };
  const Case cases[] = {
      {BagRows::kHealing, PlayerAttr::P_HP, 100, 400},  // two of 150
      {BagRows::kMana, PlayerAttr::P_MP, 100, 0},       // two of 80, up to the most
      // The baker's bread and the camp's ration are eaten as a draught is drunk.
      {kSunrootBread, PlayerAttr::P_HP, 100, 300},  // two of 100
      {kCampRation, PlayerAttr::P_HP, 100, 0},      // two of 300, up to the most
  };
  const uint32_t mostHealth = world.PlayerAttribute(PlayerAttr::P_MAX_HP);
  const uint32_t mostMana = world.PlayerAttribute(PlayerAttr::P_MAX_MP);
  ASSERT_LT(mostHealth, 700u) << "two rations would not reach the most";
  ASSERT_LT(mostMana, 260u) << "two mana draughts would not reach the most";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draught);
    Give(c.draught, 2);
    const int held = bag().Held(c.draught);
    if (c.attribute == PlayerAttr::P_HP) {
      world.SetPlayerHealth(c.from);
    } else {
      world.SetPlayerAttribute(c.attribute, c.from);
    }
    server.Settle();
    player.Settle();
    Use(c.draught, 2);
    const uint32_t most = c.attribute == PlayerAttr::P_HP ? mostHealth : mostMana;
    EXPECT_EQ(world.PlayerAttribute(c.attribute), c.after == 0 ? most : c.after);
    EXPECT_EQ(bag().Held(c.draught), held - 2);
  }

  Give(kRandomScroll, 1);
  const int scrolls = bag().Held(kRandomScroll);
  const Vec3 before = world.PlayerPosition();
  Use(kRandomScroll);
  EXPECT_EQ(bag().Held(kRandomScroll), scrolls - 1);
  const Vec3 after = world.PlayerPosition();
  EXPECT_GT(Distance(before, after), 0.1f) << "the hero is elsewhere";
  EXPECT_TRUE(world.All(SandboxWorld::Kind::Npc).Exists([&](const SandboxWorld::Creature& npc) {
    return Distance(npc->position, after) <= 4.01f;
  })) << "beside someone of the map";
}

// A box opens into its things, each to the bag, and is gone.
TEST_F(Goods, ABoxOpensIntoWhatItHolds) {
  struct Case {
    uint32_t box;
    std::vector<std::pair<uint32_t, int>> holds;
  };
  const Case cases[] = {
      {kBundle, {{BagRows::kHealing, 3}, {BagRows::kMana, 3}, {BagRows::kBroth, 1}, {kRandomScroll, 2}}},
      {kHuntersBox,
       {{BagRows::kHealing, 3}, {BagRows::kMana, 3}, {BagRows::kBroth, 1}}},  // its broth is written "180101003,1"
      {kLuckyCoin, {{kGreaterLuckyScroll, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    Give(c.box, 1);
    std::vector<int> before;
    for (const auto& [item, count] : c.holds) before.push_back(bag().Held(item));
    Use(c.box);
    EXPECT_EQ(bag().Held(c.box), 0);
    for (size_t i = 0; i < c.holds.size(); ++i) {
      EXPECT_EQ(bag().Held(c.holds[i].first), before[i] + c.holds[i].second) << c.holds[i].first;
    }
  }
}

TEST_F(Goods, ABoxIsNotOpenedIntoAFullBagAndStays) {
  Give(kBundle, 2);
  while (const std::optional<int> place = bag().FreePlace()) {
    ProtoBuf::ItemProtoInfo piece = SandboxBag::Piece(BagRows::kIronSword);
    piece.set_index(*place);
    bag().items[*place] = piece;
  }
  Use(kBundle);
  EXPECT_EQ(player.Alert(), "Your bag is full.");
  EXPECT_EQ(bag().Held(kBundle), 2);
  EXPECT_EQ(bag().Held(kRandomScroll), 0);
}

// An item whose use the sandbox does not know is refused, and the player keeps it: nothing is taken for nothing.
TEST_F(Goods, AUseTheSandboxDoesNotKnowIsRefusedAndTakesNothing) {
  for (const uint32_t item : {kHuntersCard, kHoneyCake}) {
    SCOPED_TRACE(item);
    Give(item, 2);
    const uint32_t gold = Gold();
    Use(item);
    EXPECT_FALSE(player.Alert().empty()) << "the refusal is shown";
    EXPECT_EQ(bag().Held(item), 2);
    EXPECT_EQ(BagMgr::Inst().GetBagItemCount(static_cast<int>(item)), 2);
    EXPECT_EQ(Gold(), gold);
    player.Close(WinID::Msg);
  }
}

class HarvestDress : public Goods {
 protected:
  static constexpr int kHarvest = 700100002;
  static constexpr uint32_t kDressPage = 700110010;
  static constexpr uint32_t kDressSale = 700180002;
  static constexpr uint32_t kRobe = 7600201;

  HarvestDress() {
    EXPECT_EQ(GmVerbs::Run(server, *server.Peer(), "festival", {ToText(kHarvest), "1"}), 0u);
    SandboxWorld::Of(server).SetPlayerAttribute(ProtoBuf::PlayerAttr::P_DIAMOND, 1000);
    server.Settle();
    festivals.OnInitInfoEvent = nullptr;
    festivals.OnFestivalInfoReq(kHarvest);
    server.Settle();
    player.Settle();
    EXPECT_TRUE(festivals.CurFestivalInfo && festivals.CurFestivalInfo->has_festival()) << "the festival runs";
    festivals.FestivalItemId = kDressPage;
    festivals.OnFestivalDiscountReq();
    server.Settle();
    player.Settle();
    player.Close(WinID::Msg);
  }
  void Buy() {
    festivals.FestivalItemId = kDressPage;
    festivals.FestivalOperateId = kDressSale;
    festivals.GetFestivalReward();
    server.Settle();
    player.Settle();
  }
  uint32_t Diamonds() { return SandboxWorld::Of(server).PlayerAttribute(ProtoBuf::PlayerAttr::P_DIAMOND); }
  uint32_t Spent() { return server.State<Accounts>().Playing().State<SandboxWelfarePages>().diamondsSpent; }
  const ProtoBuf::FashionProtoInfo* Owned() {
    for (const auto& owned : SandboxFashion::Of(server).owned) {
      if (owned.fashion_id() == kRobe) return &owned;
    }
    return nullptr;
  }
  FestivalMgr& festivals = FestivalMgr::Inst();
};

// The dress is given for what it costs, and what it costs counts towards the spending rewards like every spend.
TEST_F(HarvestDress, TheSaleGivesTheDressItIsPaidFor) {
  ASSERT_FALSE(Owned());
  const uint32_t before = Diamonds();
  const uint32_t spent = Spent();
  Buy();
  EXPECT_EQ(player.Alert(), "Done.");
  EXPECT_LT(Diamonds(), before);
  EXPECT_EQ(Spent() - spent, before - Diamonds());
  ASSERT_TRUE(Owned()) << "the dress is in the wardrobe";
  EXPECT_EQ(Owned()->left_time(), -10000) << "for good";
}

// A sale whose prize names no item gives nothing, so it is refused before it is paid.
TEST_F(HarvestDress, ASaleOfAnItemLeftUnnamedIsRefusedUnpaid) {
  const auto sale = ConfigMgr::GetFestivalMuban_saleCfg(static_cast<int>(kDressSale));
  sale->prizeType = 10;  // an item
  sale->prizeId = 0;
  const uint32_t before = Diamonds();
  const int held = bag().Held(0);
  Buy();
  EXPECT_EQ(Diamonds(), before);
  EXPECT_THAT(player.Alert(), testing::Not(testing::IsEmpty()));
  EXPECT_EQ(bag().Held(0), held);
}

// A hero who has the dress for good is told so, and pays nothing.
TEST_F(HarvestDress, AHeroWhoOwnsTheDressForGoodIsRefusedUnpaid) {
  ProtoBuf::FashionProtoInfo& owned = SandboxFashion::Of(server).owned.Emplace();
  owned.set_fashion_id(kRobe);
  owned.set_left_time(-10000);
  const uint32_t before = Diamonds();
  Buy();
  EXPECT_EQ(Diamonds(), before);
  EXPECT_THAT(player.Alert(), testing::Not(testing::IsEmpty()));
  EXPECT_EQ(SandboxFashion::Of(server).owned.Count(), 1);
}

// Nothing on sale is of no use. Every good that a shop, the mall or a festival sells is a piece to wear, a material or
// a task's item that the forges, crafts, festivals and tasks take, a good that its society buys back, one that the
// window it is for spends, or one whose use the sandbox answers with what it says: a horn by its shout, a rename
// card by the new name, a pattern by the forge it opens, a compass and its effects by the compass's window.
TEST_F(Goods, NothingOnSaleIsOfNoUse) {
  constexpr int kMaterial = 2, kTaskItem = 3;
  constexpr int kItemPrize = 10;  // a festival sale's prize that is an item
  constexpr int kHorn = 24;
  constexpr int kCompass = 29, kCompassEffect = 34;
  constexpr int kBoxFunction = 2;
  constexpr int kRenameCard = 934, kGuildRenameCard = 935, kPattern = 501;
  // Spent by their windows: an instance's entry, the attribute points' reset, identifying, the camp's change, the
  // guild's founding, a locked mark of the compass, the wedding, and a mount's foods and its Bridle Charm.
  constexpr int kSpentByTheirWindows[] = {180120006, 180104035, 180109002, 180112006, 180115031, 180116060,
                                          180183001, 180106001, 180106002, 180106003, 180106101};
  std::vector<int> sold;
  std::set<int> boughtBack;
  for (const auto& row : ConfigMgr::Inst().MallMall.configs()) {
    sold.push_back(row->itemID);
    if (row->sellPrice > 0) boughtBack.insert(row->itemID);
  }
  for (const auto& row : ConfigMgr::Inst().FestivalGoods.configs()) sold.push_back(row->prizeId);
  for (const auto& row : ConfigMgr::Inst().FestivalMuban_duihuan.configs()) sold.push_back(row->prizeId);
  for (const auto& row : ConfigMgr::Inst().FestivalMuban_sale.configs()) {
    if (row->prizeType == kItemPrize) sold.push_back(row->prizeId);
  }
  std::vector<std::string> ofNoUse;
  for (const int id : sold) {
    if (ConfigMgr::GetEquipEquipCfg(id)) continue;
    const auto row = ConfigMgr::GetItemItemCfg(id);
    if (!row) {
      ofNoUse.push_back(ToText(id));
      continue;
    }
    if (row->itemType == kMaterial || row->itemType == kTaskItem || boughtBack.contains(id)) continue;
    if (std::ranges::find(kSpentByTheirWindows, id) != std::end(kSpentByTheirWindows)) continue;
    if (row->isCanUse == 1 || row->functionType == kBoxFunction) {
      if (row->functionType == kHorn || row->functionType == kCompass || row->functionType == kCompassEffect) continue;
      if (row->subType == kRenameCard || row->subType == kGuildRenameCard || row->subType == kPattern) continue;
    }
    if (!SandboxBag::KnowsUse(server, static_cast<uint32_t>(id))) ofNoUse.push_back(row->name);
  }
  EXPECT_THAT(ofNoUse, testing::IsEmpty());
  EXPECT_GT(sold.size(), 20u);
}

}  // namespace
}  // namespace kelm
