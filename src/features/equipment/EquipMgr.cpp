/*
 * Sends the player's equipment operations to the logic server and turns the replies into events,
 * sounds and messages for the windows. It also keeps the current selection, as a gid and a flag
 * for worn or bag, which the piece and slot accessors share and may move while reading. A request
 * names its piece by gid, mostly with that same worn or bag distinction. Where a window needs the
 * hole in the reply's event, the request remembers it and the reply handler passes it on. All
 * events go out through one reused result object.
 */
#include "features/equipment/EquipMgr.h"

#include "core/events/GameEvent.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "features/equipment/windows/EquipUI.h"
#include "hud/loading/LoadingMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Forge.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/tips/TipsMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {
namespace {

constexpr int kInBag = 1;
constexpr int kWorn = 2;
constexpr int kWeaponSlot = 1;

constexpr int kMsgRefined = 100594;
constexpr int kMsgRefineFailed = 100595;
constexpr int kMsgBrokeThrough = 100786;
constexpr int kMsgInherited = 100944;
constexpr int kMsgGemTakenOff = 100592;
constexpr int kMsgInlaid = 100591;
constexpr int kMsgDecomposed = 100593;
constexpr int kMsgReplaced = 100969;
constexpr int kMsgScrutinised = 100968;

constexpr int kSoundGemTakenOff = 580140025;
constexpr int kSoundGemComposed = 580140026;
constexpr int kSoundDecomposed = 580140027;

// A worn piece has its slot number as gid, so the same number can also belong to a piece in the
// bag. The type tells the two apart and has to go with EquipPos wherever the message has a field
// for it.
int EquipType(const EquipItem& equipment) { return equipment.isPlayerEquip ? kWorn : kInBag; }
int EquipPos(const EquipItem& equipment) { return static_cast<int>(equipment.gid); }

// A request that calls this relies on its reply handler to call CloseBusy, also when the operation
// failed, as ResponseRefine does. Keep the pair together when adding an operation.
void ShowBusy() {
  LoadingMgr::Inst().SetChrysanthemum(LoadingParam::UseBg::Bg1, LoadingParam::DurType::Normal, 0, false);
}
void CloseBusy() { LoadingMgr::Inst().CloseChrysanthenum(); }
void Play(int sound) { AudioMgr::Inst().PlayAudioUI(sound, sound); }
void Tell(int message) { AlertMgr::Inst().Show(AlertType::MSG, message); }

BagLibrary& Worn() { return *GameData::playerProperty()->equipLib; }

// A piece with an empty inlayList counts as carrying nothing, since the list has four entries once
// the server's data is in. After that a rune or a single gem is enough: {0, 0, 0, 0} with holy 0
// gives false, {0, 2101, 0, 0} gives true.
bool CarriesGems(const EquipItem& piece) {
  if (piece.inlayList.IsEmpty()) return false;
  return piece.holy != 0 || piece.inlayList.Exists([](uint32_t gem) { return gem != 0; });
}

void OpenInlayPage(const Ptr<EquipItem>& piece) {
  const auto param = New<EquipWinparam>();
  param->equipType = EEquipType::EInlay;
  param->equipItem = piece;
  UIMgr::Inst().Open(WinID::Equip, param);
}

// A piece that still carries gems is not given away, sold or mailed before the player has been offered the inlay
// page to take them out.
bool OfferInlay(const Ptr<BagItem>& item, int msgCode) {
  const Ptr<EquipItem> piece = As<EquipItem>(item);
  // False tells the caller that nothing was shown and it may go on; true means that the question
  // was put, whatever the player answers.
  if (!piece || !CarriesGems(*piece)) return false;
  // The callback holds its own pointer to the piece, so it does not depend on the caller's. An
  // answer other than OK opens nothing.
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, msgCode, [piece](AlertReturnType answer) {
    if (answer == AlertReturnType::OK) OpenInlayPage(piece);
  });
  return true;
}

// Registers OfferInlay while the program's statics are set up, without a call from elsewhere. The
// comma expression only gives the constant a value, which nobody reads.
[[maybe_unused]] const bool kInlayOffered = (TipsMgr::OfferInlayBy(&OfferInlay), true);

}  // namespace

EquipMgr::EquipMgr() : lib(New<BagLibrary>()), mRetnObj(New<EquipRetnObj>()) {}

bool EquipMgr::Init() {
  slotIndex = -1;
  return true;
}

bool EquipMgr::Reset() {
  slotIndex = -1;
  // Both setters write the same gid, so the last one decides: it sets 0, and equipItem then starts
  // from the weapon slot and searches. Reset therefore reads the player's and the bag's libraries,
  // which must still exist, also when it is called from UnInit.
  set_equipSlotItem(nullptr);
  set_equipItem(nullptr);
  return true;
}

bool EquipMgr::UnInit() { return Reset(); }

// Finds the selected piece anew on each call, falling back step by step: the worn piece or bag
// piece with this gid, the first worn piece, then the first normal one of the sorted bag. Null
// only when all of these fail.
Ptr<EquipItem> EquipMgr::equipItem() {
  if (gid == 0) {
    gid = kWeaponSlot;
    isPlayerEquip = true;
  }
  const auto key = static_cast<uint32_t>(gid);
  Ptr<BagItem> found = Worn().GetItemByGid(key);
  // For a bag selection the worn piece found above is discarded: gid 3 may be worn slot 3 and also
  // a piece in the bag.
  if (!found || !isPlayerEquip) found = BagMgr::Inst().EquipLibrary()->GetNormalEquip(key);
  if (!found && Worn().GetItemCount() > 0) found = Worn().GetItemAtIndex(0);
  if (!found) {
    // Sorting happens in the manager's own library, emptied first, so that the bag keeps its
    // order.
    lib->ClearAll();
    lib->AddItemFromLibrary(*BagMgr::Inst().EquipLibrary());
    lib->SortEquip();
    found = lib->GetFirstNormalEquip();
    if (!found) return nullptr;
  }
  // The selection follows the piece that was found, so the next call starts from it and not from
  // the gid that failed.
  gid = static_cast<int>(found->gid);
  return As<EquipItem>(found);
}

// Stores only the gid and the flag, not the piece. The closing call is made for its side effect:
// it replaces a gid that finds nothing, or the 0 of a null item, by that of a fallback piece.
void EquipMgr::set_equipItem(const Ptr<EquipItem>& item) {
  gid = item ? static_cast<int>(item->gid) : 0;
  isPlayerEquip = item ? item->isPlayerEquip : true;
  equipItem();
}

// Reading can change the selection: while a bag piece is selected, this moves it to the worn
// weapon slot, and equipItem will then look there as well.
Ptr<EquipSlotItem> EquipMgr::equipSlotItem() {
  if (gid == 0 || !isPlayerEquip) {
    gid = kWeaponSlot;
    isPlayerEquip = true;
  }
  return GameData::playerProperty()->equipSlotLib->GetItemByGid(gid);
}

void EquipMgr::set_equipSlotItem(const Ptr<EquipSlotItem>& slot) {
  gid = slot ? slot->gid : kWeaponSlot;
  isPlayerEquip = true;
}

// Strengthening belongs to the slot and not to the piece in it, so the slot's gid is enough and no
// type is sent.
void EquipMgr::RequestStrength(const Ptr<EquipSlotItem>& slot) {
  EquipForge_StrenReq request;
  request.set_equip_pos(slot->gid);
  GameNetWork::Inst().SendDataToLogicServer(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_STREN, request);
}

void EquipMgr::RequestStrengthOneKey() {
  GameNetWork::Inst().SendDataToLogicServer(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_ONEKEY_STREN,
                                            EquipForge_StrenReq());
}

void EquipMgr::RequestRefine(const Ptr<EquipItem>& equipment, uint32_t scrollId, bool bless, bool bind) {
  EquipForge_RefineReq request;
  request.set_equip_type(EquipType(*equipment));
  request.set_equip_pos(EquipPos(*equipment));
  // The scroll's id goes into one of two fields, and the field chosen tells the server which kind
  // of scroll it is.
  if (bless) {
    request.set_blessScroll(scrollId);
  } else {
    request.set_luckyScroll(scrollId);
  }
  request.set_bind(bind);
  GameNetWork::Inst().SendDataToLogicServer(request);
  ShowBusy();
}

void EquipMgr::RequestRefineBreak(const Ptr<EquipItem>& equipment, const Ptr<BagItem>& material, bool bindFirst) {
  EquipBreakReq request;
  request.set_equip_pos(EquipPos(*equipment));
  request.set_equip_type(EquipType(*equipment));
  // Without a material the field stays unset, so null is allowed here; the equipment itself must
  // not be null.
  if (material) request.set_item_idx(static_cast<int>(material->gid));
  request.set_bind(bindFirst);
  GameNetWork::Inst().SendDataToLogicServer(request);
  ShowBusy();
}

void EquipMgr::RequestRefineInherit(const Ptr<EquipItem>& equipment, const Ptr<EquipItem>& material) {
  EquipInheritReq request;
  request.set_equip_pos(EquipPos(*equipment));
  request.set_equip_type(EquipType(*equipment));
  if (material) request.set_item_idx(static_cast<int>(material->gid));
  GameNetWork::Inst().SendDataToLogicServer(request);
  ShowBusy();
}

void EquipMgr::RequestComposeGem(int composeId, int count, const Ptr<BagItem>& gem) {
  EquipForge_ComposeReq request;
  request.set_idx(static_cast<int>(gem->gid));
  // The count itself is not sent, only whether it is more than one: 1 gives type 1, while 2 or 5
  // gives type 2. RequestCompose sends the real number.
  request.set_type(count < 2 ? 1 : 2);
  request.set_compose_id(composeId);
  GameNetWork::Inst().SendDataToLogicServer(request);
  ShowBusy();
}

void EquipMgr::RequestCompose(int itemId, int count) {
  EquipForge_ComposeMaterialReq request;
  request.set_dst_num(count);
  request.set_dst_item_id(itemId);
  GameNetWork::Inst().SendDataToLogicServer(request);
  ShowBusy();
}

void EquipMgr::RequestRecyle(const Ptr<EquipItem>& equipment) {
  EquipForge_DecomposeReq request;
  request.set_index(EquipPos(*equipment));
  ShowBusy();
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void EquipMgr::RequestOpenSlot(const Ptr<EquipItem>& equipment, int hole) {
  EquipForge_DigHoleReq request;
  request.set_equip_pos(EquipPos(*equipment));
  // Holes count from 0 here and from 1 in the messages: hole 0 is sent as 1. The remembered index
  // stays 0-based, as the windows passed it.
  request.set_hole_idx(hole + 1);
  GameNetWork::Inst().SendDataToLogicServer(request);
  openSlotIndex = hole;
}

void EquipMgr::RequestInlay(const Ptr<EquipItem>& equipment, int hole, const Ptr<BagItem>& gem) {
  EquipForge_InlayReq request;
  request.set_equip_type(EquipType(*equipment));
  request.set_equip_pos(EquipPos(*equipment));
  request.set_hole_idx(hole + 1);
  request.set_stone_idx(static_cast<int>(gem->gid));
  GameNetWork::Inst().SendDataToLogicServer(request);
  // Despite its name this holds the hole being inlaid, for ResponseInlay to announce;
  // RequestUnload does not touch it.
  uUnloadIndex = hole;
}

void EquipMgr::RequestUnload(const Ptr<EquipItem>& equipment, int hole) {
  EquipForge_TakeOffReq request;
  request.set_equip_type(EquipType(*equipment));
  request.set_equip_pos(EquipPos(*equipment));
  request.set_hole_idx(hole + 1);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void EquipMgr::RequestTakeOffAll(const Ptr<EquipItem>& equipment) {
  EquipForge_TakeOffAllReq request;
  request.set_equip_pos(EquipPos(*equipment));
  request.set_equip_type(EquipType(*equipment));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void EquipMgr::RequestRune(const Ptr<EquipItem>& equipment, uint32_t runeIndex) {
  EquipRune_UpOperateReq request;
  request.set_equip_pos(EquipPos(*equipment));
  request.set_equip_type(EquipType(*equipment));
  request.set_item_idx(runeIndex);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void EquipMgr::RequestRuneUnLoad(const Ptr<EquipItem>& equipment) {
  EquipRune_DownOperateReq request;
  request.set_equip_pos(EquipPos(*equipment));
  request.set_equip_type(EquipType(*equipment));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void EquipMgr::RequestClear(const Ptr<EquipItem>& equipment, const List<uint32_t>& lockedIds, bool isFirstBind,
                            bool isex) {
  EquipScrutinyReq request;
  request.set_equip_pos(EquipPos(*equipment));
  request.set_equip_type(EquipType(*equipment));
  request.attid_list() = lockedIds;
  request.set_bind(isFirstBind);
  request.set_costToHighAttr(isex);
  // The command is named here because RequestReplace sends the same message type under another
  // one, so the type alone could not tell the two apart.
  GameNetWork::Inst().SendDataToLogicServer(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_SCRUTINY, request);
}

void EquipMgr::RequestReplace(const Ptr<EquipItem>& equipment) {
  EquipScrutinyReq request;
  request.set_equip_pos(EquipPos(*equipment));
  request.set_equip_type(EquipType(*equipment));
  GameNetWork::Inst().SendDataToLogicServer(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_REPLACE, request);
}

void EquipMgr::RequestClearUnlock(const Ptr<EquipItem>& equipment) {
  EquipScrutinyUnlockReq request;
  request.set_equip_type(EquipType(*equipment));
  request.set_equip_pos(EquipPos(*equipment));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

// Leaves obj as the previous event set it. A listener should read obj only for the types announced
// with a value: Strengthen, Refine, OpenSlot and Inaly.
void EquipMgr::Announce(EquipRetnType type) {
  mRetnObj->type = type;
  GameEvent::Inst().DispatchEvent(enumGameEvent::Equip, mRetnObj);
}

void EquipMgr::Announce(EquipRetnType type, Any obj) {
  mRetnObj->obj = std::move(obj);
  Announce(type);
}

// The slot is updated before the event, so that listeners already read the new level and exp. The
// event carries whether the exp stands at 0: level 12 with exp 0 gives true, with exp 40 false. A
// reply for an unknown slot is dropped without an event.
void EquipMgr::ResponseStrengthen(const EquipForge_StrenRsp& reply) {
  const Ptr<EquipSlotItem> slot = GameData::playerProperty()->equipSlotLib->GetItemByGid(reply.equip_pos());
  if (!slot) return;
  slot->level = reply.strenLv();
  slot->exp = reply.strenExp();
  Announce(EquipRetnType::Strengthen, reply.strenExp() == 0);
}

void EquipMgr::ResponseRefine(const EquipForge_RefineRsp& reply) {
  CloseBusy();
  // A failed refine is announced as well, with false, so that the windows can react to either
  // result.
  Announce(EquipRetnType::Refine, reply.succuss());
  Tell(reply.succuss() ? kMsgRefined : kMsgRefineFailed);
}

void EquipMgr::ResponseRefineBreak(const EquipBreakRsp&) {
  CloseBusy();
  Announce(EquipRetnType::RefineBreak);
  Tell(kMsgBrokeThrough);
}

void EquipMgr::ResponseRefineInherit(const EquipInheritRsp&) {
  CloseBusy();
  Announce(EquipRetnType::RefineInherit);
  Tell(kMsgInherited);
}

void EquipMgr::ResponseOpenSlot(const EquipForge_DigHoleRsp&) { Announce(EquipRetnType::OpenSlot, openSlotIndex); }

void EquipMgr::ResponseUnloadGem(const EquipForge_TakeOffRsp& reply) {
  // The single gem goes to BagMgr before the event, so listeners run after the bag was told of it.
  BagMgr::Inst().OtherSystemAddItem(static_cast<uint32_t>(reply.item_idx()), static_cast<int>(reply.item_id()), 1,
                                    reply.bind() == 1);
  Play(kSoundGemTakenOff);
  Announce(EquipRetnType::UnloadGem);
  Tell(kMsgGemTakenOff);
}

void EquipMgr::ResponseInlay(const EquipForge_InlayRsp&) {
  // Sets obj by hand and uses the short Announce, which keeps it; unlike the other handlers, this
  // one shows the message before the event.
  mRetnObj->obj = uUnloadIndex;
  Tell(kMsgInlaid);
  Announce(EquipRetnType::Inaly);
}

void EquipMgr::ResponseComposeGem(const EquipForge_ComposeRsp&) {
  CloseBusy();
  Play(kSoundGemComposed);
  Announce(EquipRetnType::ComposeGem);
}

void EquipMgr::ResponseRecycle(const EquipForge_DecomposeRsp&) {
  CloseBusy();
  Play(kSoundDecomposed);
  Announce(EquipRetnType::Recycle);
  Tell(kMsgDecomposed);
}

void EquipMgr::ResponseComposeMaterail(const EquipForge_ComposeMaterialRsp&) {
  CloseBusy();
  Announce(EquipRetnType::ComposeMaterial);
}

// Nothing to close here, as RequestTakeOffAll shows no busy sign.
void EquipMgr::ResposeTakeOffAll(const EquipForge_TakeOffAllRsp&) { Announce(EquipRetnType::TakeOffAll); }

void EquipMgr::ResposeReplace(const EquipReplaceRsp&) {
  Announce(EquipRetnType::ClearReplace);
  Tell(kMsgReplaced);
}

void EquipMgr::ResposeClear(const EquipScrutinyRsp&) {
  Announce(EquipRetnType::ClearEquip);
  Tell(kMsgScrutinised);
}

void EquipMgr::ResponseClearUnlock(const EquipScrutinyUnlockRsp&) { Announce(EquipRetnType::ClearUnlock); }

}  // namespace kelm
