// Strengthening, refining and gems over the sandbox's content: every piece that the forge offers to strengthen gains by
// each level of its slot, every slot of every calling has its costs, every piece that refines has its rows, every
// calling's pieces take the gems that the content has; and a piece that would gain nothing is refused unpaid.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Link.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/EquipSlotItem.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "protocol/Attributes.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxSlots.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InWorld.h"
#include "tests/support/Tables.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RoleVocation.h"

namespace kelm {
namespace {

using testing::IsEmpty;

constexpr int kOrdinary = 1;  // an equipment row's `gold`: not a god's piece, which the forge leaves alone
constexpr int kFirstSlot = 1;
constexpr int kLastSlot = 8;
constexpr int kCallings = 5;

class ForgeContent : public EngineTest {
 protected:
  ForgeContent() { LoadSandboxTables(); }
};

// The forge lists every identified ordinary piece, and its card shows what the next level adds to each attribute. A
// piece as the sandbox hands it out must show a gain of at least one somewhere, or the coin buys nothing.
TEST_F(ForgeContent, EveryPieceItOffersGainsByEachLevel) {
  std::vector<std::string> gainless;
  for (const auto& row : ConfigMgr::Inst().EquipEquip.configs()) {
    if (row->gold != kOrdinary || row->position < kFirstSlot || row->position > kLastSlot) continue;
    const Ptr<EquipItem> piece = MakeBagItem<EquipItem>(row->id, 1);
    piece->InitNetData(SandboxBag::Piece(static_cast<uint32_t>(row->id)));
    int best = 0;
    for (const Ptr<AttriData>& attribute : piece->strengthenAttrList()) best = std::max(best, attribute->nextAddValue);
    if (best < 1)
      gainless.push_back(
          Format("{0} ({1}, quality {2}, wear level {3})", row->name, row->id, row->quality, row->wearLevel));
  }
  EXPECT_THAT(gainless, IsEmpty());
}

// The slot page reads a slot's costs and its attribute from the row of the slot and the player's calling.
TEST_F(ForgeContent, EverySlotOfEveryCallingHasItsCostsAndItsGain) {
  std::vector<std::string> missing;
  for (int calling = 1; calling <= kCallings; ++calling) {
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
      const auto row = ConfigMgr::Inst().EquipStrengthen.configs().FirstWhere(
          [&](const EquipStrengthenConfig& r) { return r.position == slot && r.profession == calling; });
      const bool whole = row && !row->itemId.empty() && !row->gold.empty() && !row->streng.IsEmpty();
      if (!whole) missing.push_back(Format("calling {0} slot {1}", calling, slot));
    }
  }
  EXPECT_THAT(missing, IsEmpty());
}

// A piece refines up to its own cap, or, with none (-1), to the highest level that its position's rows name; each level
// on the way needs the row of its position, wear level and level, or the page offers a step of no chance and no cost.
TEST_F(ForgeContent, EveryPieceThatRefinesHasARowForEachLevelUpToItsCap) {
  std::vector<std::string> missing;
  const auto& rows = ConfigMgr::Inst().EquipRefine.configs();
  for (const auto& piece : ConfigMgr::Inst().EquipEquip.configs()) {
    if (piece->gold != kOrdinary || piece->position < kFirstSlot || piece->position > kLastSlot) continue;
    int cap = piece->refineLevel;
    if (cap == -1) {
      cap = 0;
      for (const auto& row : rows) {
        if (row->position == piece->position) cap = std::max(cap, row->refineLv);
      }
    }
    if (cap == 0) continue;  // no refining at all, which the page says
    for (int level = 0; level <= cap; ++level) {
      const bool found = rows.FirstWhere([&](const EquipRefineConfig& r) {
        return r.position == piece->position && r.wearLevel == piece->wearLevel && r.refineLv == level;
      }) != nullptr;
      if (!found) missing.push_back(Format("{0} level {1}", piece->name, level));
    }
  }
  EXPECT_THAT(missing, IsEmpty());
}

// The gem page lists, for a piece, the named gem types of the row of its slot and calling. Every calling has a row for
// each slot that takes a gem for any calling, and each row names a type that has a name and a gem to set, or the page
// tells the player that no gem fits while the bag holds one that the piece's description promises.
TEST_F(ForgeContent, EveryCallingsPiecesTakeAGemWhereAnyCallingsDo) {
  constexpr int kGemOrRune = 10;  // an item row's `functionType`
  const auto& places = ConfigMgr::Inst().EquipPositiongem.configs();
  const auto takesAGem = [](const EquipPositiongemConfig& place) {
    return std::ranges::any_of(place.gemtype, [](int type) {
      return type > 0 && ConfigMgr::GetEquipGemnameCfg(type) &&
             ConfigMgr::Inst().ItemItem.configs().FirstWhere(
                 [&](const ItemItemConfig& item) { return item.functionType == kGemOrRune && item.subType == type; });
    });
  };
  std::vector<int> slots;
  for (const auto& place : places) {
    if (std::ranges::find(slots, place->position) == slots.end()) slots.push_back(place->position);
  }
  ASSERT_THAT(slots, testing::Not(IsEmpty()));
  std::vector<std::string> missing;
  for (int calling = 1; calling < static_cast<int>(RoleVocation::Count); ++calling) {
    for (const int slot : slots) {
      const auto place = places.FirstWhere(
          [&](const EquipPositiongemConfig& row) { return row.profession == calling && row.position == slot; });
      if (!place || !takesAGem(*place)) missing.push_back(Format("calling {0} slot {1}", calling, slot));
    }
  }
  // A piece finds its row as the page does, by its own slot and calling.
  for (const auto& row : ConfigMgr::Inst().EquipEquip.configs()) {
    if (std::ranges::find(slots, row->position) == slots.end()) continue;
    const Ptr<EquipItem> piece = MakeBagItem<EquipItem>(row->id, 1);
    const auto place = piece->gemConfig();
    if (!place || !takesAGem(*place)) missing.push_back(Format("{0} ({1})", row->name, row->id));
  }
  EXPECT_THAT(missing, IsEmpty());
}

// A kind of gem that the page lists and that the bag lacks offers "where to find some": its link is a gem of that
// kind, whose first place to get it is a real one (that a mall page sells it, a test of the mall's checks).
TEST_F(ForgeContent, EveryKindOfGemLinksToAGemOfItsKindThatSaysWhereToGetIt) {
  const auto& kinds = ConfigMgr::Inst().EquipGemname.configs();
  ASSERT_GT(kinds.Count(), 0);
  std::vector<std::string> lost;
  for (const auto& kind : kinds) {
    const auto gem = ConfigMgr::GetItemItemCfg(kind->itemLink);
    const bool leads = gem && gem->subType == kind->gemType && !gem->source.IsEmpty() &&
                       ConfigMgr::GetLinkLinkCfg(gem->source[0].link);
    if (!leads) lost.push_back(kind->gemName);
  }
  EXPECT_THAT(lost, IsEmpty());
}

class Strengthening : public InWorld {
 protected:
  static constexpr int kSword = 1;  // the weapon's slot

  Strengthening() {
    EXPECT_TRUE(BagRows::Stock(server, BagRows::kIronSword, 1));
    player.Settle();
    const Ptr<BagItem> sword = BagMgr::Inst().GetBagItemFromID(BagRows::kIronSword, ItemBindType::All);
    BagMgr::Inst().RequestPlayerDress(sword->gid, EEquipPos::EEquipPos_weapon, 1);
    server.Settle();
    player.Settle();
  }

  Ptr<EquipSlotItem> Slot() { return GameData::playerProperty()->equipSlotLib->GetItemByGid(kSword); }
  uint32_t Gold() { return SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD); }
  void Strengthen() {
    EquipMgr::Inst().RequestStrength(Slot());
    server.Settle();
    player.Settle();
  }
};

// With no row of its quality and wear level, the iron sword would gain nothing: the server refuses, and takes no coin.
TEST_F(Strengthening, APieceThatWouldGainNothingIsRefusedUnpaid) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 1000);
  const auto sword = ConfigMgr::GetEquipEquipCfg(BagRows::kIronSword);
  ASSERT_EQ(SandboxBag::Of(server).worn.at(kSword).item_id(), static_cast<uint32_t>(BagRows::kIronSword));
  const auto gain = ConfigMgr::Inst().EquipStrengthen.configs().FirstWhere(
      [&](const EquipStrengthenConfig& r) { return r.quality == sword->quality && r.wearLevel == sword->wearLevel; });
  ASSERT_TRUE(gain);
  const int quality = gain->quality;
  gain->quality = 0;
  Strengthen();
  EXPECT_EQ(player.Alert(), "That piece cannot be strengthened.");
  EXPECT_EQ(Gold(), 1000u);
  EXPECT_EQ(SandboxSlots::Of(server).Slot(kSword)->strenExp(), 0);

  gain->quality = quality;
  Strengthen();
  EXPECT_EQ(Gold(), 900u) << "a step of the first level costs a hundred copper";
  EXPECT_EQ(Slot()->exp, 20);
}

}  // namespace
}  // namespace kelm
