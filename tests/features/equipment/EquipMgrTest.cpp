/*
 * Hands replies and selections straight to EquipMgr, then looks at the chosen piece, the alert and
 * the events that the pages receive. The selection depends on the shared worn and bag libraries,
 * so the tests fill and clear those first. A reply that takes effect ends in an Equip event with a
 * type and a value. The order of bag change, alert and event matters, because listeners read that
 * state while they are being told.
 */
#include "features/equipment/EquipMgr.h"

#include "core/events/GameEvent.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "protocol/Forge.h"
#include "protocol/Records.h"
#include "tests/features/equipment/EquipmentRows.h"
#include "tests/support/InterfaceTest.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using namespace EquipmentRows;
using RetnType = EquipMgr::EquipRetnType;

class EquipManager : public InterfaceTest {
 protected:
  EquipManager() {
    EquipmentRows::Put();
    // Registered in the constructor, so it hears events from the first line of a test; type and
    // obj are kept for checks after the call.
    GameEvent::Inst().AddEventListener(enumGameEvent::Equip, [this](const Any& event) {
      const auto told = Cast<EquipMgr::EquipRetnObj>(event);
      events.push_back({told->type, told->obj});
    });
  }

  static Ptr<EquipItem> Carry(int id, int gid) {
    const Ptr<EquipItem> piece = BagMgr::Inst().EquipLibrary()->NewItemToEnd<EquipItem>();
    piece->InitNetData(Record(id, gid));
    return piece;
  }

  // What obj holds depends on the reply: a bool for refining and strengthening, the hole number as
  // an int for an opened hole. A Cast has to ask for that same type.
  struct Told {
    RetnType type;
    Any obj;
  };
  std::vector<Told> events;
  EquipMgr& manager = EquipMgr::Inst();
};

TEST_F(EquipManager, ReadingTheSlotMovesABagSelectionToTheWornWeapon) {
  const Ptr<EquipItem> weapon = Wear(kWeapon, 2);
  const Ptr<EquipItem> carried = Carry(kWeapon, 30);
  manager.set_equipItem(carried);
  EXPECT_EQ(manager.equipItem(), carried);
  EXPECT_FALSE(manager.isPlayerEquip);

  // This getter has a side effect: it replaces the carried piece with the worn weapon of slot 1.
  // Code that still needs the carried piece must take equipItem() first.
  EXPECT_EQ(manager.equipSlotItem()->gid, 1);
  EXPECT_TRUE(manager.isPlayerEquip);
  EXPECT_EQ(manager.equipItem(), weapon);
}

TEST_F(EquipManager, ClearingTheSelectionFallsBackInOrder) {
  // The worn weapon first.
  const Ptr<EquipItem> weapon = Wear(kWeapon, 0);
  manager.set_equipItem(nullptr);
  EXPECT_EQ(manager.equipItem(), weapon);

  // Without a weapon, the bag's ordinary piece at place 1, then the first worn piece.
  GameData::playerProperty()->equipLib->ClearAllToCache();
  const Ptr<EquipItem> ring = GameData::playerProperty()->equipLib->NewItemToEnd<EquipItem>();
  ring->InitNetData(Record(kRing, 6), true, GameData::playerProperty()->equipSlotLib);
  // A gid of 1 in the bag wins over the worn ring until the piece is removed.
  const Ptr<EquipItem> atOne = Carry(kWeapon, 1);
  manager.set_equipItem(nullptr);
  EXPECT_EQ(manager.equipItem(), atOne);
  BagMgr::Inst().EquipLibrary()->RemoveToCache(atOne);
  manager.set_equipItem(nullptr);
  EXPECT_EQ(manager.equipItem(), ring);

  // With nothing worn, the first ordinary piece in the bag's order; with nothing at all, nothing.
  GameData::playerProperty()->equipLib->ClearAllToCache();
  // The god weapon comes first in the bag and is passed over, as it does not count as an ordinary
  // piece.
  Carry(kGodWeapon, 40);
  const Ptr<EquipItem> ordinary = Carry(kWeapon, 41);
  manager.set_equipItem(nullptr);
  EXPECT_EQ(manager.equipItem(), ordinary);
  BagMgr::Inst().EquipLibrary()->ClearAllToCache();
  // There is no set_equipItem(nullptr) before this check: the getter itself must stop giving a
  // piece that has left the bag.
  EXPECT_FALSE(manager.equipItem());
}

TEST_F(EquipManager, EachReplyTellsThePagesWhatHappened) {
  Wear(kWeapon, 0);
  EquipForge_RefineRsp refined;
  refined.set_succuss(true);
  manager.ResponseRefine(refined);
  EXPECT_EQ(player.Alert(), "Refined!");
  // A failed attempt is still an accepted request: an event goes out for it as well, with false as
  // its value.
  refined.set_succuss(false);
  manager.ResponseRefine(refined);
  EXPECT_EQ(player.Alert(), "The refining failed.");

  const Ptr<EquipItem> weapon = manager.equipItem();
  // Two requests go out before a reply comes, and the replies are empty messages that name no
  // hole. The manager reports the hole it was last asked for, so both events say 2.
  manager.RequestOpenSlot(weapon, 1);
  manager.RequestOpenSlot(weapon, 2);
  manager.ResponseOpenSlot({});
  manager.ResponseOpenSlot({});

  EquipForge_StrenRsp strengthened;
  strengthened.set_equip_pos(1);
  strengthened.set_strenLv(5);
  manager.ResponseStrengthen(strengthened);
  strengthened.set_equip_pos(12);  // no such slot: nothing happens
  manager.ResponseStrengthen(strengthened);

  // Two refinings, two opened holes and one strengthening; the reply for slot 12 adds nothing.
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].type, RetnType::Refine);
  EXPECT_TRUE(Cast<bool>(events[0].obj));
  EXPECT_FALSE(Cast<bool>(events[1].obj));
  EXPECT_EQ(Cast<int>(events[2].obj), 2);
  EXPECT_EQ(Cast<int>(events[3].obj), 2);
  EXPECT_EQ(events[4].type, RetnType::Strengthen);
  EXPECT_TRUE(Cast<bool>(events[4].obj));
  EXPECT_EQ(GameData::playerProperty()->equipSlotLib->GetItemByGid(1)->level, 5);
}

TEST_F(EquipManager, ATakenOffGemIsInTheBagBeforeThePagesHear) {
  bool inBag = false;
  // The bag is looked at inside the listener, since a check after the call would pass even if the
  // gem went in after the event.
  GameEvent::Inst().AddEventListener(enumGameEvent::Equip,
                                     [&](const Any&) { inBag = BagMgr::Inst().GetBagItemFromGID(9) != nullptr; });
  EquipForge_TakeOffRsp reply;
  reply.set_item_idx(9);
  reply.set_item_id(kGem);
  reply.set_bind(1);
  manager.ResponseUnloadGem(reply);
  EXPECT_TRUE(inBag);
  EXPECT_TRUE(BagMgr::Inst().GetBagItemFromGID(9)->bind);
  EXPECT_EQ(events.at(0).type, RetnType::UnloadGem);
  EXPECT_EQ(player.Alert(), "The gem is back in the bag.");
}

// The alert is read at the moment of the event: already set for an inlay, not yet there for a
// decomposition. The final check on the type is needed, because without a second event
// alertWhenTold would still hold the inlay's text and EXPECT_NE would pass by itself.
TEST_F(EquipManager, OnlyAnInlayIsToldBeforeThePagesHear) {
  player.Settle();
  std::string alertWhenTold;
  GameEvent::Inst().AddEventListener(enumGameEvent::Equip, [&](const Any&) { alertWhenTold = player.Alert(); });
  manager.ResponseInlay({});
  EXPECT_EQ(alertWhenTold, "The gem is set.");
  player.Settle();
  manager.ResponseRecycle({});
  EXPECT_NE(alertWhenTold, "Decomposed.");
  EXPECT_EQ(player.Alert(), "Decomposed.");
  EXPECT_EQ(events.back().type, RetnType::Recycle);
}

}  // namespace
}  // namespace kelm
