/*
 * Pushes forge replies and equipment updates from the sandbox server and checks what they change
 * in slots, worn pieces and events, then makes EquipMgr's requests and reads them on the server's
 * side. A refused reply ends in an alert alone, an accepted one in an Equip event. Requests name a
 * piece by equip_type and equip_pos where both places are possible, and holes counted from zero in
 * the client count from one in the message.
 */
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

// Return code that the player sees as "Your bag is full."; depending on the reply it travels in
// retcode or in ret.
constexpr int kBagFull = 400;

class EquipReplies : public InWorld {
 protected:
  EquipReplies() {
    // Counts Equip events of whatever type, so a test compares totals and sets told back to 0
    // between its phases.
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
  // This refusal also carries a slot and a new level. The level must not be written when the code
  // is not 0, so slot 1 is expected to stay at 0 below.
  strengthen.set_retcode(kBagFull);
  strengthen.set_equip_pos(1);
  strengthen.set_strenLv(9);
  server.Push(strengthen);
  EXPECT_EQ(player.Alert(), "Your bag is full.");
  EXPECT_EQ(told, 0);
  EXPECT_EQ(GameData::playerProperty()->equipSlotLib->GetItemByGid(1)->level, 0);

  // Every other forge reply likewise.
  const auto code = static_cast<ERetCode>(kBagFull);
  server.Push(WithReturnCode<EquipBreakRsp>(code));
  server.Push(WithReturnCode<EquipForge_DigHoleRsp>(code));
  server.Push(WithReturnCode<EquipForge_InlayRsp>(code));
  server.Push(WithReturnCode<EquipForge_TakeOffRsp>(code));
  server.Push(WithReturnCode<EquipForge_ComposeRsp>(code));
  server.Push(WithReturnCode<EquipForge_DecomposeRsp>(code));
  server.Push(WithReturnCode<EquipForge_TakeOffAllRsp>(code));
  server.Push(WithReturnCode<EquipForge_ComposeMaterialRsp>(code));
  server.Push(WithReturnCode<EquipScrutinyRsp>(code));
  server.Push(WithReturnCode<EquipReplaceRsp>(code));
  server.Push(WithReturnCode<EquipScrutinyUnlockRsp>(code));
  player.Settle();
  EXPECT_EQ(told, 0);
  EXPECT_EQ(player.Alert(), "Your bag is full.");
  // And each, accepted, tells the pages.
  server.Push(EquipBreakRsp());
  // Replies built without a code count as accepted. Twelve go out in this round; the strengthening
  // follows on its own further down, because it has to name a slot.
  server.Push(EquipForge_DigHoleRsp());
  server.Push(EquipForge_InlayRsp());
  server.Push(EquipForge_ComposeRsp());
  server.Push(EquipForge_DecomposeRsp());
  server.Push(EquipForge_TakeOffAllRsp());
  server.Push(EquipForge_ComposeMaterialRsp());
  server.Push(EquipScrutinyRsp());
  server.Push(EquipReplaceRsp());
  server.Push(EquipScrutinyUnlockRsp());
  server.Push(EquipInheritRsp());
  // Sent without succuss being set, and it still tells the pages: an event means that the request
  // was answered, not that the refining worked.
  server.Push(EquipForge_RefineRsp());
  player.Settle();
  EXPECT_EQ(told, 12);
  told = 0;

  // The message refused above goes out again with just its code changed, and now its level 9
  // reaches slot 1.
  strengthen.set_retcode(0);
  server.Push(strengthen);
  player.Settle();
  EXPECT_EQ(told, 1);
  EXPECT_EQ(GameData::playerProperty()->equipSlotLib->GetItemByGid(1)->level, 9);
}

TEST_F(EquipReplies, WornPiecesAndSlotsFollowTheirUpdates) {
  int equipmentTold = 0;
  // Three messages follow, one for worn pieces, one for slots and one for a removal, and each is
  // expected to raise this event once.
  GameEvent::Inst().AddEventListener(enumGameEvent::Player_Equip_Update, [&](const Any&) { ++equipmentTold; });
  PlayerEquipUpdateRet update;
  // Emplace hands back the entry inside the message, so the entry has to be filled before the
  // push.
  ItemProtoInfo& sword = update.update().Emplace();
  sword.set_item_id(kIronSword);
  sword.set_item_num(1);
  // For a worn piece the index is its slot, and it becomes the gid under which equipLib finds the
  // piece.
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
  // A removal names the slot and not the item, so the same 1 clears the sword put there above.
  gone.pos().Add(1);
  server.Push(gone);
  player.Settle();
  EXPECT_FALSE(me->equipLib->GetItemByGid(1));
  EXPECT_EQ(equipmentTold, 3);
}

TEST_F(EquipReplies, RequestsNameThePieceByWhereItIsAndTheHoleFromOne) {
  // One record serves both pieces. Index 1 with the worn flag gives a piece that requests name as
  // equip_type 2 at 1; index 27 without the flag gives equip_type 1 at 27. The checks below rest
  // on these two pairs.
  ItemProtoInfo info;
  info.set_item_id(kIronSword);
  info.set_item_num(1);
  info.set_index(1);
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  const Ptr<EquipItem> worn = me->equipLib->NewItemToEnd<EquipItem>();
  worn->InitNetData(info, true, me->equipSlotLib);
  info.set_index(27);
  // The test puts this piece in no library: the requests take what they need from the piece
  // itself.
  const Ptr<EquipItem> carried = New<EquipItem>();
  carried->InitNetData(info);

  EquipMgr& manager = EquipMgr::Inst();
  // Hole 0 goes out as 1, and the piece to be set in it is named by its gid alone, as stone_idx
  // 27.
  manager.RequestInlay(worn, 0, carried);
  const auto inlay = server.Expect<EquipForge_InlayReq>();
  EXPECT_EQ(inlay.equip_type(), 2);
  EXPECT_EQ(inlay.equip_pos(), 1);
  EXPECT_EQ(inlay.hole_idx(), 1);
  EXPECT_EQ(inlay.stone_idx(), 27);

  // The scroll's id arrives as blessScroll, while luckyScroll stays 0.
  manager.RequestRefine(carried, 180101001, true, false);
  const auto refine = server.Expect<EquipForge_RefineReq>();
  EXPECT_EQ(refine.equip_type(), 1);
  EXPECT_EQ(refine.equip_pos(), 27);
  EXPECT_EQ(refine.blessScroll(), 180101001u);
  EXPECT_EQ(refine.luckyScroll(), 0u);
  // Refining keeps the client busy until its reply is in, so the request is answered here before
  // the test moves on to the next one.
  EXPECT_TRUE(IsBusy());
  server.Reply(EquipForge_RefineRsp());
  EXPECT_TRUE(RunUntil([] { return !IsBusy(); }));

  manager.RequestStrengthOneKey();
  server.Expect(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_ONEKEY_STREN);
  manager.RequestReplace(carried);
  // Replacing and scrutiny send the same message type, so the command is what tells them apart.
  const auto replace = server.Expect<EquipScrutinyReq>(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_REPLACE);
  EXPECT_EQ(replace.equip_type(), 1);
  EXPECT_EQ(replace.equip_pos(), 27);

  manager.RequestRefineBreak(worn, carried, true);
  const auto breakThrough = server.Expect<EquipBreakReq>();
  EXPECT_EQ(breakThrough.equip_type(), 2);
  EXPECT_EQ(breakThrough.equip_pos(), 1);
  EXPECT_EQ(breakThrough.item_idx(), 27);
  EXPECT_TRUE(breakThrough.bind());
  // The first piece fills equip_type and equip_pos. The second is named by item_idx alone, here
  // the slot number 1 of the worn piece, so swapping the arguments would change the request's
  // meaning.
  manager.RequestRefineInherit(carried, worn);
  const auto inherit = server.Expect<EquipInheritReq>();
  EXPECT_EQ(inherit.equip_type(), 1);
  EXPECT_EQ(inherit.equip_pos(), 27);
  EXPECT_EQ(inherit.item_idx(), 1);

  // Opening and unloading shift the hole as an inlay does: 2 goes out as 3, and 3 as 4.
  manager.RequestOpenSlot(carried, 2);
  const auto dig = server.Expect<EquipForge_DigHoleReq>();
  EXPECT_EQ(dig.equip_pos(), 27);
  EXPECT_EQ(dig.hole_idx(), 3);
  manager.RequestUnload(worn, 3);
  const auto takeOff = server.Expect<EquipForge_TakeOffReq>();
  EXPECT_EQ(takeOff.equip_type(), 2);
  EXPECT_EQ(takeOff.equip_pos(), 1);
  EXPECT_EQ(takeOff.hole_idx(), 4);
  manager.RequestTakeOffAll(carried);
  const auto takeOffAll = server.Expect<EquipForge_TakeOffAllReq>();
  EXPECT_EQ(takeOffAll.equip_type(), 1);
  EXPECT_EQ(takeOffAll.equip_pos(), 27);
  // Unlike a hole, the number 33 is passed on unchanged.
  manager.RequestRune(worn, 33);
  const auto rune = server.Expect<EquipRune_UpOperateReq>();
  EXPECT_EQ(rune.equip_type(), 2);
  EXPECT_EQ(rune.equip_pos(), 1);
  EXPECT_EQ(rune.item_idx(), 33u);
  manager.RequestRuneUnLoad(carried);
  const auto runeOff = server.Expect<EquipRune_DownOperateReq>();
  EXPECT_EQ(runeOff.equip_type(), 1);
  EXPECT_EQ(runeOff.equip_pos(), 27);

  // The attribute ids travel as a list, in the order given.
  manager.RequestClear(worn, {4, 9}, true, true);
  const auto scrutiny = server.Expect<EquipScrutinyReq>(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_SCRUTINY);
  EXPECT_EQ(scrutiny.equip_type(), 2);
  EXPECT_EQ(scrutiny.equip_pos(), 1);
  EXPECT_EQ(scrutiny.attid_list(), (List<uint32_t>{4, 9}));
  EXPECT_TRUE(scrutiny.bind());
  EXPECT_TRUE(scrutiny.costToHighAttr());
  manager.RequestClearUnlock(carried);
  const auto unlock = server.Expect<EquipScrutinyUnlockReq>();
  EXPECT_EQ(unlock.equip_type(), 1);
  EXPECT_EQ(unlock.equip_pos(), 27);

  // A gem is composed one at a time or all at once; a material to the count asked.
  manager.RequestComposeGem(12, 1, carried);
  const auto one = server.Expect<EquipForge_ComposeReq>();
  EXPECT_EQ(one.idx(), 27);
  EXPECT_EQ(one.type(), 1);
  EXPECT_EQ(one.compose_id(), 12);
  // The second argument goes out as type, so 1 and 2 are the two ways of composing; the piece
  // supplies idx.
  manager.RequestComposeGem(12, 2, carried);
  EXPECT_EQ(server.Expect<EquipForge_ComposeReq>().type(), 2);
  manager.RequestCompose(180102003, 4);
  const auto material = server.Expect<EquipForge_ComposeMaterialReq>();
  EXPECT_EQ(material.dst_item_id(), 180102003);
  EXPECT_EQ(material.dst_num(), 4);
  manager.RequestRecyle(carried);
  EXPECT_EQ(server.Expect<EquipForge_DecomposeReq>().index(), 27);
}

}  // namespace
}  // namespace kelm
