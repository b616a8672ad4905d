#include "core/events/GameEvent.h"
#include "features/bag/BagLibrary.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "protocol/Bag.h"
#include "protocol/Forge.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using BagRows::kIronSword;

constexpr int kBagFull = 400;

class EquipReplies : public InWorld {
 protected:
  EquipReplies() {
    GameEvent::Inst().AddEventListener(enumGameEvent::Equip, [this](const Any&) { ++told; });
  }

  int told = 0;
};

TEST_F(EquipReplies, ARefusalIsShownAndTellsThePagesNothing) {
  EquipForge_RefineRsp refine;
  refine.set_retcode(kBagFull);
  server.Push(refine);
  EquipInheritRsp inherit;
  inherit.set_ret(kBagFull);
  server.Push(inherit);
  EquipForge_StrenRsp strengthen;
  strengthen.set_retcode(kBagFull);
  strengthen.set_equip_pos(1);
  strengthen.set_strenLv(9);
  server.Push(strengthen);
  EXPECT_EQ(player.Alert(), "Your bag is full.");
  EXPECT_EQ(told, 0);
  EXPECT_EQ(GameData::playerProperty()->equipSlotLib->GetItemByGid(1)->level, 0);

  strengthen.set_retcode(0);
  server.Push(strengthen);
  player.Settle();
  EXPECT_EQ(told, 1);
  EXPECT_EQ(GameData::playerProperty()->equipSlotLib->GetItemByGid(1)->level, 9);
}

TEST_F(EquipReplies, WornPiecesAndSlotsFollowTheirUpdates) {
  int equipmentTold = 0;
  GameEvent::Inst().AddEventListener(enumGameEvent::Player_Equip_Update, [&](const Any&) { ++equipmentTold; });
  PlayerEquipUpdateRet update;
  ItemProtoInfo& sword = update.update().Emplace();
  sword.set_item_id(kIronSword);
  sword.set_item_num(1);
  sword.set_index(1);
  server.Push(update);
  PlayerEquipSlotUpdateRet slots;
  EquipSlotProto& ring = slots.update().Emplace();
  ring.set_index(11);
  ring.set_strenlv(4);
  server.Push(slots);
  player.Settle();
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  ASSERT_TRUE(As<EquipItem>(me->equipLib->GetItemByGid(1)));
  EXPECT_TRUE(As<EquipItem>(me->equipLib->GetItemByGid(1))->isPlayerEquip);
  EXPECT_EQ(me->equipSlotLib->GetItemByGid(11)->level, 4);

  PlayerEquipDelNotify gone;
  gone.pos().Add(1);
  server.Push(gone);
  player.Settle();
  EXPECT_FALSE(me->equipLib->GetItemByGid(1));
  EXPECT_EQ(equipmentTold, 3);
}

TEST_F(EquipReplies, RequestsNameThePieceByWhereItIsAndTheHoleFromOne) {
  ItemProtoInfo info;
  info.set_item_id(kIronSword);
  info.set_item_num(1);
  info.set_index(1);
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  const Ptr<EquipItem> worn = me->equipLib->NewItemToEnd<EquipItem>();
  worn->InitNetData(info, true, me->equipSlotLib);
  info.set_index(27);
  const Ptr<EquipItem> carried = New<EquipItem>();
  carried->InitNetData(info);

  EquipMgr& manager = EquipMgr::Inst();
  manager.RequestInlay(worn, 0, carried);
  const auto inlay = server.Expect<EquipForge_InlayReq>();
  EXPECT_EQ(inlay.equip_type(), 2);
  EXPECT_EQ(inlay.equip_pos(), 1);
  EXPECT_EQ(inlay.hole_idx(), 1);
  EXPECT_EQ(inlay.stone_idx(), 27);

  manager.RequestRefine(carried, 180101001, true, false);
  const auto refine = server.Expect<EquipForge_RefineReq>();
  EXPECT_EQ(refine.equip_type(), 1);
  EXPECT_EQ(refine.equip_pos(), 27);
  EXPECT_EQ(refine.blessScroll(), 180101001u);
  EXPECT_EQ(refine.luckyScroll(), 0u);
  EXPECT_TRUE(IsBusy());
  server.Reply(EquipForge_RefineRsp());
  EXPECT_TRUE(RunUntil([] { return !IsBusy(); }));

  manager.RequestStrengthOneKey();
  server.Expect(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_ONEKEY_STREN);
  manager.RequestReplace(carried);
  server.Expect(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_REPLACE);
}

}  // namespace
}  // namespace kelm
