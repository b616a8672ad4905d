/*
 * Feeds bag records to the client as server messages and checks what it decides from them: the
 * cells of each view, the pieces and items it prompts for, what the one-key dress and the batch
 * sale pick, and what it asks before wearing. The bag takes the records, and the decision manager
 * works from the bag and the worn equipment. Views are built on demand, so the tests run
 * HandlerLibrarys after changing the bag and before reading a view, a dress plan, a sale list or
 * the area prompts. Prompts for new pieces need no such call, since they are queued as the records
 * arrive. Worn equipment is also read afresh at each question.
 */
#include <gmock/gmock.h>

#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/BagOperateDataMgr.h"
#include "features/bag/windows/operate/BettleEquipUI.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/LockedBagItem.h"
#include "features/equipment/windows/EquipUI.h"
#include "features/shared/quickuse/UseItemTipsUI.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Enums.h"
#include "resources/ResMgr.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "tests/support/Resources.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using namespace BagRows;

class BagDecisions : public InWorld {
 protected:
  // Record takes an item, a count and a place, and a count of zero empties that place. The tests
  // look up the bag straight after a push without settling, so the update has to be applied by the
  // time this returns.
  void Push(const List<ItemProtoInfo>& records) {
    PackageUpdateRet update;
    update.item_list() = records;
    server.Push(update);
  }
  // The expansion is sent as zero so that the number of open grids is exactly the number asked
  // for.
  void SetGrids(int grids) {
    PackageLabelInfoRet info;
    info.set_init_all_grid(grids);
    info.set_expand_grid(0);
    server.Push(info);
  }
  // Swords at the places from `first` on.
  void AddSwords(int count, int first) {
    List<ItemProtoInfo> records;
    for (int index = 0; index < count; ++index) records.Add(Record(kMilitiaSword, 1, first + index));
    Push(records);
  }
  // Views pad their lists with null cells, so the list's own length tells the number of cells and
  // not of items.
  static int Items(const BagLibrary& view) {
    return view.mList.Where([](const Ptr<BagItem>& cell) { return cell != nullptr; }).Count();
  }

  BagMgr& bag = BagMgr::Inst();
  BagOperateDataMgr& decisions = BagOperateDataMgr::Inst();
};

TEST_F(BagDecisions, ThePlayersViewHasACellForEachOpenGridAndLockedCellsWhileTheBagCanGrow) {
  // Below 200 grids the view adds five locked cells, 40 giving 45. The five are not cut at the
  // limit, so 199 gives 204, and from 200 on there are none.
  const std::pair<int, int> cases[] = {{40, 45}, {199, 204}, {200, 200}, {260, 260}};
  for (const auto& [grids, cells] : cases) {
    SetGrids(grids);
    decisions.HandlerLibrarys(BagShowType::PlayerBag);
    const Ptr<BagLibrary> all = decisions.m_AllLibrary();
    EXPECT_EQ(all->GetItemCount(), cells) << grids;
    EXPECT_EQ(As<LockedBagItem>(all->mList.Last()) != nullptr, grids < 200) << grids;
  }
  // The player's and the warehouse's views keep each item at its grid.
  for (const Ptr<BagItem>& item : *bag.AllBagShowLibrary()) {
    // Places count from one and cells from zero, so the item at place 1 belongs in cell 0. The
    // last case left 260 grids open, which gives each of these items a cell.
    EXPECT_EQ(decisions.m_AllLibrary()->GetItemAtIndex(static_cast<int>(item->gid) - 1), item);
  }
}

// Quest items take no grid, so the server keeps them at places past the last grid and the view shows no gap for them.
TEST_F(BagDecisions, QuestItemsLeaveNoEmptyCellAmongTheItems) {
  ASSERT_TRUE(bag.TaskBagLibrary()->GetItemById(kPelt, ItemBindType::All));
  SandboxBag& stock = SandboxBag::Of(server);
  // The free place is noted before the pelts arrive and compared afterwards. Reading it this way
  // requires a starting bag that is not full.
  const int firstFree = *stock.FreePlace();
  ASSERT_TRUE(stock.Gain(server, Record(kPelt, 30, 0)));
  server.Settle();
  EXPECT_EQ(stock.FreePlace(), firstFree) << "the pelts took a grid";
  // Places count from one, so the place equal to maxGridCount is still a grid and a quest item has
  // to lie strictly beyond it.
  for (const Ptr<BagItem>& pelt : bag.TaskBagLibrary()->mList) EXPECT_GT(pelt->gid, bag.maxGridCount());

  decisions.HandlerLibrarys(BagShowType::PlayerBag);
  const Ptr<BagLibrary> all = decisions.m_AllLibrary();
  // The bag still has a free grid, so only the first curGridCount cells are required to hold
  // something, and empty cells may follow them.
  for (int index = 0; index < bag.curGridCount(); ++index) {
    EXPECT_TRUE(all->GetItemAtIndex(index)) << "a gap at " << index;
  }
}

TEST_F(BagDecisions, TheGiftViewListsOnlyGiftsAtTheFrontAndKeepsACellPerGrid) {
  decisions.HandlerLibrarys(BagShowType::GiftBag);
  const Ptr<BagLibrary> all = decisions.m_AllLibrary();
  EXPECT_EQ(all->GetItemCount(), SandboxBag::kInitialGrids);
  const int gifts = Items(*all);
  EXPECT_GT(gifts, 0);
  // Since gifts is the number of filled cells, this holds only if they stand together at the
  // front: with three gifts, cells 0 to 2 are filled and cell 3 and all later ones are empty.
  for (int index = 0; index < all->GetItemCount(); ++index) {
    const Ptr<BagItem> cell = all->GetItemAtIndex(index);
    EXPECT_EQ(cell != nullptr, index < gifts) << index;
    // A value of 1 marks an item that may not be given away, the reverse of what the name
    // suggests.
    if (cell) EXPECT_NE(cell->isGift(), 1) << cell->name();
  }
  EXPECT_FALSE(all->GetItemById(kCrystal, ItemBindType::All)) << "a crystal cannot be traded, so not given";
}

TEST_F(BagDecisions, AKindsViewGrowsByWholeRowsPastTwentyFive) {
  SetGrids(100);
  // The first number is the swords added, the second the cells expected. With the four pieces
  // already there, 25 pieces fit 25 cells, 26 need a sixth row of five and so 30, and 31 need 35.
  const std::pair<int, int> cases[] = {{21, 25}, {22, 30}, {27, 35}};  // four pieces are in the bag already
  int added = 0;
  for (const auto& [more, cells] : cases) {
    // Only the difference is added, at places after the earlier ones: 50 to 70, then 71, then 72
    // to 76. That is why the bag was opened to 100 grids first.
    AddSwords(more - added, 50 + added);
    added = more;
    decisions.HandlerLibrarys(BagShowType::PlayerBag);
    EXPECT_EQ(decisions.m_EquipLibrary()->GetItemCount(), cells) << more + 4;
    EXPECT_EQ(Items(*decisions.m_EquipLibrary()), more + 4);
  }
}

TEST_F(BagDecisions, AQueuedPromptWhosePlaceWasTakenByAnotherItemIsDropped) {
  AddSwords(1, 30);
  const Ptr<BagItem> sword = bag.GetBagItemFromGID(30);
  // Nothing but the arrival of the record queued the sword; the test has not called AddTipsID.
  EXPECT_TRUE(decisions.TipsID().Contains(sword));
  EXPECT_EQ(decisions.GetBagItemFromList(), sword);

  // The sword is sold and a ring takes its place: the prompt must not offer the ring as the sword.
  Push({Record(kMilitiaSword, 0, 30)});
  // The new item at place 30 is a different object with a prompt of its own. The queued sword
  // still carries the number 30, so looking up the place alone would find something and miss that
  // it is not the sword.
  Push({Record(kRing, 1, 30)});
  const Ptr<BagItem> ring = bag.GetBagItemFromGID(30);
  EXPECT_EQ(decisions.GetBagItemFromList(), ring);
  EXPECT_FALSE(decisions.TipsID().Contains(sword));

  // A hunter's bow is never offered to a warrior, nor what is already queued.
  Push({Record(kBow, 1, 31)});
  EXPECT_FALSE(decisions.TipsID().Contains(bag.GetBagItemFromGID(31)));
  // The ring is in the queue since its arrival, and adding it again must leave a single entry.
  decisions.AddTipsID(ring);
  EXPECT_EQ(decisions.TipsID().Count(), 1);
  decisions.ClearList();
  EXPECT_EQ(decisions.GetBagItemFromList(), nullptr);
}

TEST_F(BagDecisions, ThePromptQueueKeepsTheStrongestNewPieceOfEachPositionForWhoeverMayWearIt) {
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  constexpr int kNecklace = 190101090;
  constexpr int kMaidensRing = 190101091;  // for the other sex than the player's
  constexpr int kHighRing = 190101092;     // wearable from the next level
  const int mine = static_cast<int>(me->sex());
  const int level = static_cast<int>(me->level());
  // This is a copy, so the real ring's row keeps its values. The copy is changed and put three
  // times, and what is not set again carries over: the high ring takes position 6 from the ring
  // before it but needs its sex set back to 0.
  EquipEquipConfig row = *ConfigMgr::GetEquipEquipCfg(kRing);
  row.id = kNecklace;
  row.sex = 1;  // 0 and 1 mean either sex
  // A position apart from the rings' 6 lets the necklace show that pieces compete only within
  // their own position.
  row.position = 5;
  ConfigMgr::Inst().EquipEquip.Put(row);
  row.id = kMaidensRing;
  row.sex = mine == 2 ? 3 : 2;
  row.position = 6;
  ConfigMgr::Inst().EquipEquip.Put(row);
  row.id = kHighRing;
  row.sex = 0;
  row.wearLevel = level + 1;
  ConfigMgr::Inst().EquipEquip.Put(row);

  // The value of the one base attribute sets how strong the piece is, so rings of the same item
  // can be ranked. The returned piece is the bag's own object, which matters because the queue is
  // compared by object.
  const auto arrive = [&](int id, int gid, uint32_t defence) {
    ItemProtoInfo record = Record(id, 1, gid);
    ProtoBuf::Attr base;
    base.set_AttrNum(11);
    base.set_Attrvalue(defence);
    record.baseattr().Add(base);
    Push({record});
    return Cast<EquipItem>(bag.GetBagItemFromGID(static_cast<uint32_t>(gid)));
  };
  // The exact lists below need an empty queue, whatever was queued before this point.
  decisions.ClearList();
  const auto middling = arrive(kRing, 30, 100);
  const auto strong = arrive(kRing, 31, 200);
  ASSERT_LT(middling->GetTotalComat(true), strong->GetTotalComat(true));
  const auto weak = arrive(kRing, 32, 50);
  const auto necklace = arrive(kNecklace, 33, 10);
  // At 900 this is the strongest ring of all, so strength cannot be the reason that it is missing
  // from the queue.
  arrive(kMaidensRing, 34, 900);
  // The necklace has a value of only 10, less than any ring, and stays because nothing else
  // competes for its position.
  EXPECT_THAT(decisions.TipsID().View(), testing::ElementsAre(strong, necklace))
      << "the stronger ring took the first's place, the weaker was dropped, the other sex's ring never offered";

  // Wearing the strong ring drops it and every weaker ring; a new level offers only what it makes wearable.
  decisions.AddTipsID(weak);
  decisions.RefreshTipsByEquipItem(strong);
  EXPECT_THAT(decisions.TipsID().View(), testing::ElementsAre(necklace));
  const auto high = arrive(kHighRing, 35, 300);
  EXPECT_FALSE(decisions.TipsID().Contains(high));
  decisions.ClearList();
  // The level has to be raised before RefreshByLevel, which looks for pieces that become wearable
  // at exactly the new level. The strong ring and the necklace are still in the bag but were
  // wearable earlier, so they are not offered again.
  me->SetAttr(PlayerAttr::P_LEVEL, static_cast<uint32_t>(level + 1));
  decisions.RefreshByLevel();
  EXPECT_THAT(decisions.TipsID().View(), testing::ElementsAre(high)) << "the necklace was wearable before";

  // Wearing a ring that was never offered still drops the weaker queued ring, and keeps a stronger one.
  decisions.ClearList();
  decisions.AddTipsID(weak);
  ASSERT_THAT(decisions.TipsID().View(), testing::ElementsAre(weak));
  // The middling ring, with 100, is not in the queue itself. Wearing it removes the queued ring of
  // 50, while the one of 200 added next survives the same call.
  decisions.RefreshTipsByEquipItem(middling);
  EXPECT_THAT(decisions.TipsID().View(), testing::IsEmpty());
  decisions.AddTipsID(strong);
  decisions.RefreshTipsByEquipItem(middling);
  EXPECT_THAT(decisions.TipsID().View(), testing::ElementsAre(strong));
}

// Sexes 0 and 1 mean a piece that anyone may wear; 2 and 3 a piece for one sex alone.
TEST_F(BagDecisions, APieceForEitherSexIsOfferedToBothAndAPieceForOneSexOnlyToThatSex) {
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  EquipEquipConfig row = *ConfigMgr::GetEquipEquipCfg(kRing);
  // Every arrival gets a fresh place, 60 to 67 over the eight rounds, so each piece is new to the
  // bag and not a change to one already there.
  int gid = 60;
  for (const uint32_t player : {2u, 3u}) {
    me->SetAttr(PlayerAttr::P_GENDER, player);
    for (const int piece : {0, 1, 2, 3}) {
      // All these pieces share the ring's position, so one left in the queue would compete with
      // the next and hide whether sex decided the outcome.
      decisions.ClearList();
      row.id = 190101100 + piece;
      row.sex = piece;
      ConfigMgr::Inst().EquipEquip.Put(row);
      Push({Record(row.id, 1, gid)});
      const Ptr<BagItem> arrived = bag.GetBagItemFromGID(static_cast<uint32_t>(gid++));
      ASSERT_TRUE(arrived);
      // A player of sex 2 is offered pieces 0, 1 and 2 but not 3; a player of sex 3 is offered 0,
      // 1 and 3 but not 2.
      const bool wearable = piece < 2 || static_cast<uint32_t>(piece) == player;
      EXPECT_EQ(decisions.TipsID().Contains(arrived), wearable)
          << "a player of sex " << player << ", a piece of sex " << piece;
    }
  }
}

TEST_F(BagDecisions, ARingOrBracerIsFoundInEitherOfItsSlots) {
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  const Ptr<EquipItem> ring = me->equipLib->NewItemToEnd<EquipItem>();
  ring->set_id(kRing);
  ring->num = 1;
  // For a worn piece gid is the number of its slot, not a place in the bag. The ring sits in the
  // second slot here, and asking for the first one finds it.
  ring->gid = static_cast<uint32_t>(EEquipPos::EEquipPos_ring_ex);
  ring->isPlayerEquip = true;
  Ptr<EquipItem> worn;
  EXPECT_TRUE(decisions.IsWear(EEquipPos::EEquipPos_ring, worn, *me));
  EXPECT_EQ(worn, ring);
  EXPECT_FALSE(decisions.IsWear(EEquipPos::EEquipPos_ring_ex, worn, *me)) << "the second slot is not a part";
  // A failed search also clears the output, which still held the ring from the successful call
  // above.
  EXPECT_EQ(worn, nullptr);
  EXPECT_FALSE(decisions.IsWear(EEquipPos::EEquipPos_bracer, worn, *me));

  // The same in the second bracer's slot: found for the bracers, and for no other part.
  ring->gid = static_cast<uint32_t>(EEquipPos::EEquipPos_bracer_ex);
  EXPECT_TRUE(decisions.IsWear(EEquipPos::EEquipPos_bracer, worn, *me));
  EXPECT_EQ(worn, ring);
  for (const EEquipPos part : {EEquipPos::EEquipPos_weapon, EEquipPos::EEquipPos_ring, EEquipPos::EEquipPos_wing}) {
    EXPECT_FALSE(decisions.IsWear(part, worn, *me)) << static_cast<int>(part);
  }
  // The wings' slot, the last of the parts, is one too.
  ring->gid = static_cast<uint32_t>(EEquipPos::EEquipPos_wing);
  EXPECT_TRUE(decisions.IsWear(EEquipPos::EEquipPos_wing, worn, *me));
  EXPECT_EQ(worn, ring);
}

TEST_F(BagDecisions, WithBothRingSlotsTakenANewRingReplacesTheWeakerOne) {
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  const auto record = [](EEquipPos slot, uint32_t defence) {
    ItemProtoInfo info = Record(kRing, 1, static_cast<int>(slot));
    ProtoBuf::Attr base;
    base.set_AttrNum(11);
    base.set_Attrvalue(defence);
    info.baseattr().Add(base);
    return info;
  };
  // Puts a ring straight into the worn equipment without asking the server. The record's place is
  // the slot, as for any worn piece.
  const auto wear = [&](EEquipPos slot, uint32_t defence) {
    const Ptr<EquipItem> ring = me->equipLib->NewItemToEnd<EquipItem>();
    ring->InitNetData(record(slot, defence));
    ring->isPlayerEquip = true;
    return ring;
  };
  const auto first = wear(EEquipPos::EEquipPos_ring, 100);
  const auto second = wear(EEquipPos::EEquipPos_ring_ex, 300);
  ASSERT_LT(first->GetTotalComat(true), second->GetTotalComat(true));
  decisions.HandlerLibrarys(BagShowType::PlayerBag);
  const auto slotFor = [&] {
    // Starts from a slot that is neither of the rings', so a call that left the output alone would
    // fail the checks.
    EEquipPos slot = EEquipPos::EEquipPos_weapon;
    Ptr<EquipItem> item;
    decisions.HandlerRepeatPos(EEquipPos::EEquipPos_ring, EEquipPos::EEquipPos_ring, EEquipPos::EEquipPos_ring_ex, slot,
                               item, *me);
    return slot;
  };
  EXPECT_EQ(slotFor(), EEquipPos::EEquipPos_ring) << "the first ring is the weaker";
  // The same object gets new values: 500 against the other's 300, where it was 100 against 300.
  // The views are not rebuilt, so the answer has to come from the worn pieces as they are now.
  first->InitNetData(record(EEquipPos::EEquipPos_ring, 500));
  EXPECT_EQ(slotFor(), EEquipPos::EEquipPos_ring_ex) << "now the second is";
}

TEST_F(BagDecisions, TheOneKeyDressPutsOnTheBestPieceOfEachEmptySlot) {
  decisions.HandlerLibrarys(BagShowType::PlayerBag);
  BagOperateDataMgr::DressPlan plan;
  decisions.DressOperate(plan, *GameData::playerProperty());
  // The plan maps a slot to the piece chosen for it. It is reduced to ids so that a mismatch
  // prints readable numbers.
  std::map<ProtoBuf::EEquipPos, int> ids;
  for (const auto& [slot, item] : plan) ids[slot] = item->id();
  // Both ring slots are empty, and the single ring is planned for the first.
  EXPECT_EQ(ids, (std::map<ProtoBuf::EEquipPos, int>{{EEquipPos::EEquipPos_weapon, kMilitiaSword},
                                                     {EEquipPos::EEquipPos_clothes, 190101002},
                                                     {EEquipPos::EEquipPos_boot, 190101004},
                                                     {EEquipPos::EEquipPos_ring, kRing}}))
      << "the bow is a hunter's";

  Ptr<EquipItem> worn;
  // DressOperate only fills the plan. Nothing is worn by it, so the ring's slots are still empty
  // here.
  EXPECT_FALSE(decisions.IsWear(EEquipPos::EEquipPos_ring, worn, *GameData::playerProperty()));
  EXPECT_FALSE(decisions.IsWear(EEquipPos::EEquipPos_ring_ex, worn, *GameData::playerProperty())) << "not a part";

  // A worn ring as good as the bag's stays on.
  const Ptr<EquipItem> ring = GameData::playerProperty()->equipLib->NewItemToEnd<EquipItem>();
  ring->set_id(kRing);
  ring->num = 1;
  ring->gid = static_cast<uint32_t>(EEquipPos::EEquipPos_ring);
  ring->isPlayerEquip = true;
  BagOperateDataMgr::DressPlan again;
  decisions.DressOperate(again, *GameData::playerProperty());
  // A tie is no reason to change, so the ring's slot stays out of the new plan, while the weapon,
  // still not worn, is planned again.
  EXPECT_EQ(again.count(EEquipPos::EEquipPos_ring), 0u);
  EXPECT_EQ(again.count(EEquipPos::EEquipPos_weapon), 1u);
}

TEST_F(BagDecisions, AnItemForOneMapOrAreaIsOfferedForUseOnlyThere) {
  const int here = SceneMgr::Inst().m_sceneID;
  // The request is a pair of kind and id: kind 1 names a map and kind 2 an area. The row is also
  // marked usable and prompting, so that the place alone decides whether the item is offered.
  const auto put = [](int id, const std::string& request) {
    ConfigMgr::Inst().ItemItem.Put(
        {.id = id, .name = "Scroll", .itemType = 1, .otherRequest = request, .isCanUse = 1, .isPop = 1});
  };
  put(kUnknown, "1," + std::to_string(here));
  put(kUnknown + 1, "1," + std::to_string(here + 1));
  Push({Record(kUnknown, 1, 30), Record(kUnknown + 1, 1, 31)});
  decisions.HandlerLibrarys(BagShowType::PlayerBag);
  // Closing empties the prompt's list. Whatever the push itself may have offered is gone, and the
  // list below holds only what EnterAreaAddTips finds.
  UseItemTipsUI::TryClose(0);
  decisions.EnterAreaAddTips();
  EXPECT_THAT(UseItemTipsUI::Inst().itemlist.View(), testing::ElementsAre(bag.GetBagItemFromGID(30)));
  UseItemTipsUI::TryClose(0);

  // One for an area is offered where the player stands in it: the town's market square, not the hunters' camp.
  constexpr int kMarketSquare = 240100001;
  constexpr int kHuntersCamp = 240100005;
  put(kUnknown + 2, "2," + std::to_string(kMarketSquare));
  put(kUnknown + 3, "2," + std::to_string(kHuntersCamp));
  // The two map scrolls are taken out with a count of zero. The one for this map would otherwise
  // be offered again beside the area's.
  Push(
      {Record(kUnknown, 0, 30), Record(kUnknown + 1, 0, 31), Record(kUnknown + 2, 1, 32), Record(kUnknown + 3, 1, 33)});
  // The player's areas are worked out here, before the check that he stands in the market square
  // and before the prompts that depend on it.
  GameData::updateArea(GameData::player(), false);
  ASSERT_TRUE(GameData::isInArea(kMarketSquare));
  decisions.HandlerLibrarys(BagShowType::PlayerBag);
  UseItemTipsUI::TryClose(0);
  decisions.EnterAreaAddTips();
  EXPECT_THAT(UseItemTipsUI::Inst().itemlist.View(), testing::ElementsAre(bag.GetBagItemFromGID(32)));
  UseItemTipsUI::TryClose(0);
}

// A usable item that comes into the bag is offered for quick use; a piece of equipment and an emptied stack are not.
TEST_F(BagDecisions, OnlyAUsableItemThatComesIsOfferedForQuickUse) {
  ConfigMgr::Inst().ItemItem.Put({.id = kUnknown, .name = "Scroll", .itemType = 1, .isCanUse = 1, .isPop = 1});
  UseItemTipsUI::TryClose(0);
  Push({Record(kMilitiaSword, 1, 30)});
  EXPECT_THAT(UseItemTipsUI::Inst().itemlist.View(), testing::IsEmpty()) << "a piece of equipment";
  Push({Record(kUnknown, 1, 31)});
  EXPECT_THAT(UseItemTipsUI::Inst().itemlist.View(), testing::ElementsAre(bag.GetBagItemFromGID(31)));
  UseItemTipsUI::TryClose(0);
  const Ptr<BagItem> scroll = bag.GetBagItemFromGID(31);
  // The count is set on the object itself, so the stack is still in the bag when it is offered by
  // hand, and its zero count alone must keep it out.
  scroll->num = 0;
  decisions.AddAreaTipsID(scroll);
  EXPECT_THAT(UseItemTipsUI::Inst().itemlist.View(), testing::IsEmpty()) << "an emptied stack";
  UseItemTipsUI::TryClose(0);

  // An item of the player's own level is offered; one of the next level is not yet.
  const int level = static_cast<int>(GameData::playerProperty()->level());
  ConfigMgr::Inst().ItemItem.Put(
      {.id = kUnknown + 1, .name = "Tonic", .itemType = 1, .itemLevel = level, .isCanUse = 1, .isPop = 1});
  ConfigMgr::Inst().ItemItem.Put(
      {.id = kUnknown + 2, .name = "Elixir", .itemType = 1, .itemLevel = level + 1, .isCanUse = 1, .isPop = 1});
  Push({Record(kUnknown + 1, 1, 32)});
  EXPECT_THAT(UseItemTipsUI::Inst().itemlist.View(), testing::ElementsAre(bag.GetBagItemFromGID(32)));
  UseItemTipsUI::TryClose(0);
  Push({Record(kUnknown + 2, 1, 33)});
  EXPECT_THAT(UseItemTipsUI::Inst().itemlist.View(), testing::IsEmpty()) << "an item above the player's level";
  UseItemTipsUI::TryClose(0);

  // Only a row that asks for the prompt, and may be used, brings it.
  ConfigMgr::Inst().ItemItem.Put({.id = kUnknown + 3, .name = "Letter", .itemType = 1, .isCanUse = 1, .isPop = 0});
  ConfigMgr::Inst().ItemItem.Put({.id = kUnknown + 4, .name = "Relic", .itemType = 1, .isCanUse = 0, .isPop = 1});
  // Each of the two rows lacks one of the flags, the letter isPop and the relic isCanUse, so an
  // empty list shows that both are required.
  Push({Record(kUnknown + 3, 1, 34), Record(kUnknown + 4, 1, 35)});
  EXPECT_THAT(UseItemTipsUI::Inst().itemlist.View(), testing::IsEmpty()) << "a row without the prompt, or not usable";
  UseItemTipsUI::TryClose(0);
}

TEST_F(BagDecisions, AnItemWithAnUnreadablePlaceRuleIsLoggedAndSkipped) {
  // The first rule lacks its id and the second has an id that is not a number. Both must appear in
  // the log, so the first bad rule does not keep the second item from being looked at.
  ConfigMgr::Inst().ItemItem.Put({.id = kUnknown, .name = "Torch", .itemType = 1, .otherRequest = "1"});
  ConfigMgr::Inst().ItemItem.Put({.id = kUnknown + 1, .name = "Map", .itemType = 1, .otherRequest = "2,x"});
  Push({Record(kUnknown, 1, 30), Record(kUnknown + 1, 1, 31)});
  decisions.HandlerLibrarys(BagShowType::PlayerBag);
  decisions.EnterAreaAddTips();
  EXPECT_TRUE(Logged("Item 180199999 has bad extra conditions"));
  EXPECT_TRUE(Logged("Item 180200000 has bad extra conditions"));
}

TEST_F(BagDecisions, TheBatchSaleOffersEquipmentUpToQualityThreeAndOtherItemsUpToTwo) {
  Push({Record(kRing, 1, 40)});
  // These are the table's own rows and not copies, so setting a quality below changes what the
  // sale list sees for items already in the bag.
  const auto ring = ConfigMgr::GetEquipEquipCfg(kRing);
  const auto petal = ConfigMgr::GetItemItemCfg(kMoonpetal);
  // The two cases stand on either side of both limits: quality 3 for equipment and 2 for other
  // items are still offered, 4 and 3 no longer.
  const std::tuple<int, int, bool> cases[] = {{3, 2, true}, {4, 3, false}};
  for (const auto& [ringQuality, petalQuality, offered] : cases) {
    ring->quality = ringQuality;
    petal->itemQuality = petalQuality;
    decisions.HandlerLibrarys(BagShowType::PlayerBag);
    const List<Ptr<BagItem>> sale = decisions.BatchSellItems();
    EXPECT_EQ(sale.Exists([](const Ptr<BagItem>& item) { return item->id() == kRing; }), offered) << ringQuality;
    EXPECT_EQ(sale.Exists([](const Ptr<BagItem>& item) { return item->id() == kMoonpetal; }), offered) << petalQuality;
  }
}

TEST_F(BagDecisions, AnExtraOrAGemMakesEquipmentRareAndAddsHalfItsPrice) {
  ConfigMgr::Inst().ItemItem.Put({.id = kUnknown, .name = "Gem", .itemType = 2, .sellPrice = 7});
  const auto sword = Cast<EquipItem>(bag.GetBagItemFromID(kMilitiaSword, ItemBindType::All));
  bool rare = false;
  bool rareItem = false;
  EXPECT_EQ(decisions.GetItemSellPrice(sword, rare, rareItem), 20);
  EXPECT_FALSE(rare);
  // The second hole holds the gem worth 7 and the fourth an id without a row. Half of 7 is 3.5,
  // rounded to 4, so the sword's 20 becomes 24, and the id without a row adds nothing.
  sword->inlayList = {0, static_cast<uint32_t>(kUnknown), 0, 170000001};
  EXPECT_EQ(decisions.GetItemSellPrice(sword, rare, rareItem), 24) << "half of 7, to even, and nothing for no row";
  EXPECT_TRUE(rare);
  EXPECT_FALSE(rareItem);
  EXPECT_EQ(decisions.GetItemSellPrice(bag.GetBagItemFromID(kIronOre, ItemBindType::All), rare, rareItem), 2);
  // A rune counts as a gem does.
  sword->inlayList = {0, 0, 0, 0};
  // The holes were emptied first, so the same 24 can come only from this field. The flag is reset
  // as well, so that a true value is the result of this call and not left from the gem.
  sword->holy = kUnknown;
  rare = false;
  EXPECT_EQ(decisions.GetItemSellPrice(sword, rare, rareItem), 24);
  EXPECT_TRUE(rare);
}

// Of two swords the one-key dress takes the stronger, whichever the bag holds first.
TEST_F(BagDecisions, TheOneKeyDressTakesTheStrongerOfTwoPiecesAndTheWornSetIsReadBySlot) {
  const uint32_t plain = bag.GetBagItemFromID(kMilitiaSword, ItemBindType::All)->gid;
  // Place 0 leaves the choice of a place to the server. The test cannot know it beforehand, so it
  // finds the piece afterwards by its id and a place other than the plain sword's.
  ItemProtoInfo strong = Record(kMilitiaSword, 1, 0);
  ProtoBuf::Attr attack;
  attack.set_AttrNum(11);
  attack.set_Attrvalue(500);
  strong.baseattr().Add(attack);
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, strong));
  server.Settle();
  const Ptr<BagItem> stronger = bag.EquipLibrary()->mList.Find(
      [&](const Ptr<BagItem>& item) { return item->id() == kMilitiaSword && item->gid != plain; });
  ASSERT_TRUE(stronger);
  decisions.HandlerLibrarys(BagShowType::PlayerBag);
  BagOperateDataMgr::DressPlan plan;
  decisions.DressOperate(plan, *GameData::playerProperty());
  ASSERT_TRUE(plan.count(EEquipPos::EEquipPos_weapon));
  EXPECT_EQ(plan[EEquipPos::EEquipPos_weapon], stronger);

  // The plan above put nothing on. The worn set fills only after the dress requests below reach
  // the server and its answers come back.
  EXPECT_TRUE(decisions.GetCurEquipSuitInfo().empty());
  bag.RequestPlayerDress(stronger->gid, EEquipPos::EEquipPos_weapon, 1);
  bag.RequestPlayerDress(bag.GetBagItemFromID(kRing, ItemBindType::All)->gid, EEquipPos::EEquipPos_ring, 1);
  server.Settle();
  EXPECT_EQ(decisions.GetCurEquipSuitInfo(), (std::map<EEquipPos, int>{{EEquipPos::EEquipPos_weapon, kMilitiaSword},
                                                                       {EEquipPos::EEquipPos_ring, kRing}}));
}

// The battle window, opened for a piece, puts on the strongest piece that the bag holds for that piece's place, not the
// piece it shows.
TEST_F(BagDecisions, TheBattleWindowWearsTheStrongestPieceOfTheBagForItsPlace) {
  const Ptr<EquipItem> plain = As<EquipItem>(bag.GetBagItemFromID(kMilitiaSword, ItemBindType::All));
  ASSERT_TRUE(plain);
  ItemProtoInfo strong = Record(kMilitiaSword, 1, 0);
  ProtoBuf::Attr attack;
  attack.set_AttrNum(11);
  attack.set_Attrvalue(500);
  strong.baseattr().Add(attack);
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, strong));
  server.Settle();
  const Ptr<BagItem> stronger = bag.EquipLibrary()->mList.Find(
      [&](const Ptr<BagItem>& item) { return item->id() == kMilitiaSword && item->gid != plain->gid; });
  ASSERT_TRUE(stronger);

  const Ref<Node> holder = As<Node>(LoadAndWait("UI/Prefab/Bag/BettleEquip"));
  ASSERT_TRUE(holder);
  holder->SetParent(ResMgr::Inst().root());
  const auto param = New<EquipWinparam>();
  param->equipItem = plain;
  const Ref<BettleEquipUI> window = holder->GetComponent<BettleEquipUI>();
  ASSERT_TRUE(window);
  window->Open(param);
  player.Settle();
  // Requests sent while the window opened are dropped, so the one expected below must come from
  // DoWear.
  server.ForgetRequests();
  // The window picks from the built views, so they have to include the stronger sword before it is
  // told to wear.
  decisions.HandlerLibrarys(BagShowType::PlayerBag);
  window->DoWear();
  const auto dress = server.Expect<PlayerEquipDressReq>();
  EXPECT_EQ(dress.index(), static_cast<int>(stronger->gid));
  EXPECT_EQ(dress.pos(), static_cast<int>(EEquipPos::EEquipPos_weapon));
  EXPECT_FALSE(window->IsActiveSelf()) << "and closes";
}

// Of pieces equally strong, the one-key dress takes the first in the bag's order.
TEST_F(BagDecisions, OfEquallyStrongPiecesTheOneKeyDressTakesTheFirst) {
  const Ptr<BagItem> first = bag.GetBagItemFromID(kMilitiaSword, ItemBindType::All);
  const int place = static_cast<int>(first->gid);
  // The starting sword's place is sent again with the same bare record as the three new ones, so
  // that all four are equally strong. The update must keep the object at that place, which the
  // second assertion below confirms.
  Push({Record(kMilitiaSword, 1, place), Record(kMilitiaSword, 1, 30), Record(kMilitiaSword, 1, 31),
        Record(kMilitiaSword, 1, 32)});
  ASSERT_EQ(bag.EquipLibrary()->GetAllItemById(kMilitiaSword, ItemBindType::All).Count(), 4);
  ASSERT_EQ(bag.EquipLibrary()->GetAllItemById(kMilitiaSword, ItemBindType::All).First(), first);
  decisions.HandlerLibrarys(BagShowType::PlayerBag);
  BagOperateDataMgr::DressPlan plan;
  decisions.DressOperate(plan, *GameData::playerProperty());
  ASSERT_TRUE(plan.count(EEquipPos::EEquipPos_weapon));
  EXPECT_EQ(plan[EEquipPos::EEquipPos_weapon], first);
}

// A feature that needs an item either finds it in the bag or offers the shop.
TEST_F(BagDecisions, AnItemNotInTheBagIsLookedForInTheShop) {
  // An item in the bag answers true and raises no alert. When it is missing, as after the push
  // below, the answer is false and the player is asked about the shop.
  EXPECT_TRUE(decisions.BagItemGOTOStore(kIronOre));
  EXPECT_EQ(player.Alert(), "");
  Push({Record(BagMgr::kExpandItem, 0, static_cast<int>(bag.GetBagItemFromID(kExpansion, ItemBindType::All)->gid))});
  EXPECT_FALSE(decisions.BagItemGOTOStore(BagMgr::kExpandItem));
  EXPECT_EQ(player.Alert(), "You have no Satchel Stitching. Look for one in the shop?");
}

// Wearing the piece that a prompt offers: a worn piece that is weaker at heart but stronger today is kept unless the
// player confirms.
TEST_F(BagDecisions, WearingAnOfferedPieceAsksOnlyWhenTheWornOneIsStrongerToday) {
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  ConfigMgr::Inst().ItemItem.Put(
      {.id = kUnknown, .name = "Gem", .functionValue = "11,5000", .itemType = 2, .subType = 21, .stackLimit = 9});
  // The gem goes into the first of four holes, and 0 means an empty hole. The place is a bag place
  // for the offered ring and a slot for a worn one.
  const auto ringRecord = [](int gid, uint32_t defence, uint32_t gem) {
    ItemProtoInfo info = Record(kRing, 1, gid);
    ProtoBuf::Attr base;
    base.set_AttrNum(11);
    base.set_Attrvalue(defence);
    info.baseattr().Add(base);
    for (const uint32_t hole : {gem, 0u, 0u, 0u}) info.inlay().Add(hole);
    return info;
  };
  Push({ringRecord(40, 100, 0)});
  const auto offered = Cast<EquipItem>(bag.GetBagItemFromGID(40));
  // The test looks at the requests itself. With the server not answering them, the offered ring
  // stays at place 40 for all three cases.
  server.Mute<PlayerEquipDressReq>();
  const struct {
    const char* what;
    // No value means that no ring is worn, while 0 means a worn ring with empty holes.
    std::optional<uint32_t> wornGem;
    bool asks;
  } cases[] = {
      {"nothing worn", std::nullopt, false}, {"a weaker ring", 0, false}, {"a ring with a gem", kUnknown, true}};
  for (const auto& wearing : cases) {
    SCOPED_TRACE(wearing.what);
    me->equipLib->ClearAll();
    if (wearing.wornGem) {
      const Ptr<EquipItem> worn = me->equipLib->NewItemToEnd<EquipItem>();
      worn->InitNetData(ringRecord(static_cast<int>(EEquipPos::EEquipPos_ring), 50, *wearing.wornGem));
      worn->isPlayerEquip = true;
      // The score leaves the gem out and comat counts it. The worn ring has a base of 50 against
      // 100, so its score is lower in both cases, but with the gem its comat is higher, and only
      // that brings the question.
      ASSERT_LT(worn->score(), offered->score());
      ASSERT_EQ(worn->comat() > offered->comat(), wearing.asks);
    }
    decisions.ClearList();
    decisions.AddTipsID(offered);
    ASSERT_TRUE(decisions.TipsID().Contains(offered));
    decisions.RefreshByWear(offered);
    // The prompt leaves the queue at once, even in the case where the player has not yet answered
    // the question.
    EXPECT_FALSE(decisions.TipsID().Contains(offered));
    if (wearing.asks) {
      EXPECT_EQ(player.Alert(), "The new piece is stronger at heart but weaker today. Put it on?");
      // Settling first gives a request sent too early the time to show up. None may go out until
      // the player taps OK.
      server.Settle();
      EXPECT_EQ(server.Unexpected<PlayerEquipDressReq>(), 0);
      player.Tap("OK");
    }
    const PlayerEquipDressReq request = server.Expect<PlayerEquipDressReq>();
    EXPECT_EQ(request.index(), 40);
    EXPECT_EQ(request.pos(), static_cast<int>(EEquipPos::EEquipPos_ring));
    EXPECT_EQ(request.equip_type(), 0);
  }
}

}  // namespace
}  // namespace kelm
