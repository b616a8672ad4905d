// The role's fashions and looks: gaining a fashion by using its item, dressing and undressing it, choosing which look
// the weapon and the clothes show, and composing god equipment from chips.
#include "sandbox/server/SandboxFashion.h"

#include <algorithm>

#include "base/Text.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Combat.h"
#include "protocol/Enums.h"
#include "protocol/Forge.h"
#include "protocol/Login.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxPeer.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {

// The dressed marks and end times are kept as part of the owned records. A new field that must
// outlast a logout has to be listed here too.
KEEP_ROLE_STATE(SandboxFashion, &SandboxFashion::owned, &SandboxFashion::weaponLook, &SandboxFashion::clothesLook,
                &SandboxFashion::godWorn)

SandboxFashion& SandboxFashion::Of(SandboxServer& server) {
  // Without a role in play the server's own copy is handed out, so callers get a valid reference,
  // but changes to it do not reach a role.
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  return role ? role->State<SandboxFashion>() : server.State<SandboxFashion>();
}

namespace {

// Stored in left_time as a mark, not a duration. Test for it before doing arithmetic with the
// record's times.
constexpr int kForEver = -10000;
// The values that weaponLook and clothesLook take; a client picks among them with FacadeSelectReq.
constexpr uint32_t kEquipment = 0, kGodEquipment = 1, kFashionLook = 2;
constexpr int kWeapon = static_cast<int>(EEquipPos::EEquipPos_weapon);
constexpr int kClothes = static_cast<int>(EEquipPos::EEquipPos_clothes);
constexpr int kGained = 1, kTimeChanged = 2;
constexpr int kGod = 2;  // the equipment table's mark of god equipment

int64_t Now() { return Clock::UtcNow().UnixSeconds(); }

// Gives 0 for a fashion that is not in the table, which the dressing handler treats as no such
// fashion.
int PositionOf(uint32_t fashion) {
  const auto row = ConfigMgr::GetEquipFashionCfg(static_cast<int>(fashion));
  return row ? row->position : 0;
}

// The record as the client is told it: the seconds left, or -10000 for good.
FashionProtoInfo Told(const FashionProtoInfo& owned) {
  FashionProtoInfo told = owned;
  if (owned.left_time() != kForEver) {
    // The seconds are worked out from end_time at each telling: an end at 5000 told at 4400 gives
    // 600, and a past end gives 0. The stored left_time of a timed fashion is not counted down, so
    // do not read it as time remaining.
    told.set_left_time(static_cast<int>(std::max<int64_t>(0, owned.end_time() - Now())));
  }
  return told;
}

// The pointer leads into the role's own list, so changes made through it are kept. It is null when
// the role does not own the fashion.
FashionProtoInfo* Owned(SandboxFashion& fashion, uint32_t id) {
  for (FashionProtoInfo& owned : fashion.owned) {
    if (owned.fashion_id() == id) return &owned;
  }
  return nullptr;
}

// Returns the first dressed fashion at the position, or 0 for none. One answer is enough because
// dressing clears the mark on the others at that position.
uint32_t Dressed(SandboxFashion& fashion, int position) {
  for (const FashionProtoInfo& owned : fashion.owned) {
    if (owned.is_dress() && PositionOf(owned.fashion_id()) == position) return owned.fashion_id();
  }
  return 0;
}

// What everybody sees of the weapon and the clothes, from the looks chosen.
void ShowLooks(SandboxServer& server) {
  // The looks are written into the playing role's own info, so there is nothing to do without a
  // role, even though SandboxFashion::Of would still return a state.
  if (!server.State<Accounts>().playing) return;
  SandboxFashion& fashion = SandboxFashion::Of(server);
  CharFacadeProto& looks = server.State<Accounts>().Playing().info.mutable_facade();
  const auto& worn = SandboxBag::Of(server).worn;
  const auto wornId = [&](int slot) {
    const auto found = worn.find(slot);
    return found == worn.end() ? 0u : found->second.item_id();
  };
  const auto godId = [&](int slot) {
    const auto found = fashion.godWorn.find(slot);
    return found == fashion.godWorn.end() ? 0u : found->second.item_id();
  };
  // The fashion's id is 0 unless the fashion look is chosen. The equipment's id stays filled
  // beneath it: with look 2, the client gets both the dressed fashion and the worn weapon.
  looks.set_fashion_weapon_id(fashion.weaponLook == kFashionLook ? Dressed(fashion, kWeapon) : 0);
  looks.set_weapon_id(fashion.weaponLook == kGodEquipment ? godId(kWeapon) : wornId(kWeapon));
  looks.set_fashion_id(fashion.clothesLook == kFashionLook ? Dressed(fashion, kClothes) : 0);
  looks.set_clothes_id(fashion.clothesLook == kGodEquipment ? godId(kClothes) : wornId(kClothes));
  // Sent last, once all four ids have been written.
  SandboxWorld::Of(server).SendPlayerLooks();
}

void SendChange(SandboxPeer& client, int operate, const FashionProtoInfo& owned) {
  FashionChangeNotify notice;
  notice.set_operate(operate);
  notice.mutable_fashion() = Told(owned);
  client.Send(notice);
}

void SendLooks(SandboxPeer& client, const SandboxFashion& fashion) {
  FacadeNotify notice;
  notice.set_weapon(fashion.weaponLook);
  notice.set_clothes(fashion.clothesLook);
  client.Send(notice);
}

}  // namespace

// Adds the fashion part to the reply that PlayerEquipInfoReq builds, with remaining times worked
// out by Told.
void SandboxFashion::FillLooks(SandboxServer& server, PlayerEquipInfoRet& reply) {
  SandboxFashion& fashion = Of(server);
  for (const FashionProtoInfo& owned : fashion.owned) reply.fashion_info().Add(Told(owned));
  reply.set_weapon(fashion.weaponLook);
  reply.set_clothes(fashion.clothesLook);
  for (const auto& [slot, piece] : fashion.godWorn) reply.god_equip_info().Add(piece);
}

// The item of a fashion grants it: for good, or for the fashion's days, which a second item adds to.
AFTER(PackageUseReq) {
  // The item is taken from what the bag noted as last used, so the bag must have handled the
  // request first. OfItem then filters out items that grant no fashion.
  const uint32_t used = SandboxBag::Of(server).lastUsed;
  if (const std::optional<uint32_t> id = SandboxFashion::OfItem(used)) SandboxFashion::Grant(server, client, *id);
}

// Dressing does not choose the fashion look; that takes a FacadeSelectReq. If the look is already
// on fashion, ShowLooks shows the new piece at once.
ANSWER(FashionDressReq) {
  SandboxFashion& fashion = SandboxFashion::Of(server);
  FashionProtoInfo* chosen = Owned(fashion, request.fashion_id());
  const int position = PositionOf(request.fashion_id());
  FashionDressRsp reply;
  if (!chosen || position == 0) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_PACKAGE_FASHION_NOT_EXIST));
    return client.Send(reply);
  }
  for (FashionProtoInfo& owned : fashion.owned) {
    // Marks the chosen fashion and clears the others at its position in one pass; fashions at
    // other positions keep their marks.
    if (PositionOf(owned.fashion_id()) == position) owned.set_is_dress(owned.fashion_id() == request.fashion_id());
  }
  ShowLooks(server);
  reply.set_retcode(0);
  reply.set_fashion_id(request.fashion_id());
  client.Send(reply);
}

// Undressing the fashion that a look shows puts that look back to the equipment.
ANSWER(FashionUnDressReq) {
  SandboxFashion& fashion = SandboxFashion::Of(server);
  FashionProtoInfo* chosen = Owned(fashion, request.fashion_id());
  FashionUnDressRsp reply;
  if (!chosen || !chosen->is_dress()) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_PACKAGE_FASHION_NOT_EXIST));
    return client.Send(reply);
  }
  chosen->set_is_dress(false);
  const int position = PositionOf(request.fashion_id());
  uint32_t& look = position == kWeapon ? fashion.weaponLook : fashion.clothesLook;
  // Remembered before the look is reset, because the notice after the reply depends on what was
  // shown before.
  const bool shown = look == kFashionLook;
  if (shown) look = kEquipment;
  ShowLooks(server);
  reply.set_retcode(0);
  reply.set_fashion_id(request.fashion_id());
  client.Send(reply);
  if (shown) SendLooks(client, fashion);
}

ANSWER(FacadeSelectReq) {
  SandboxFashion& fashion = SandboxFashion::Of(server);
  const int position = request.equip_pos();
  const auto look = static_cast<uint32_t>(request.equip_type());
  FacadeSelectRsp reply;
  const bool part = position == kWeapon || position == kClothes;
  // A look needs something to show: the fashion look a dressed fashion at that position, the god
  // look an entry in godWorn. Plain equipment may be chosen even with an empty slot.
  const bool allowed = look == kEquipment || (look == kFashionLook && Dressed(fashion, position) != 0) ||
                       (look == kGodEquipment && fashion.godWorn.contains(position));
  if (!part || !allowed) {
    reply.set_ret(static_cast<int>(ERetCode::RET_PARMAR_ERROR));
    return client.Send(reply);
  }
  (position == kWeapon ? fashion.weaponLook : fashion.clothesLook) = look;
  ShowLooks(server);
  reply.set_ret(0);
  reply.set_weapon(fashion.weaponLook);
  reply.set_clothes(fashion.clothesLook);
  client.Send(reply);
}

// The role's profession selects the row, which has two recipes: weapon and clothes, each with its
// own chip and number.
ANSWER(CompoundGodEquReq) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  const auto row =
      role ? ConfigMgr::GetEquipGodweaponCfg(static_cast<int>(role->Attribute(PlayerAttr::P_PROF))) : nullptr;
  CompoundGodEquRsp reply;
  // Stays 0 when there is no role, no row or no recipe that matches both target and chip, and the
  // one test below refuses all of these.
  int need = 0;
  // The ids differ in signedness, and cmp_equal compares their true values, so a table entry of -1
  // does not match a large unsigned id.
  if (row && std::cmp_equal(request.targetId(), row->weaponId) && std::cmp_equal(request.chipId(), row->composeId1)) {
    need = row->composeNum1;
  } else if (row && std::cmp_equal(request.targetId(), row->clothId) &&
             std::cmp_equal(request.chipId(), row->composeId2)) {
    need = row->composeNum2;
  }
  if (need <= 0) {
    reply.set_retCode(static_cast<int>(ERetCode::RET_PARMAR_ERROR));
    return client.Send(reply);
  }
  SandboxBag& bag = SandboxBag::Of(server);
  // Both the chips and the free place are checked before anything is taken, so a refusal leaves
  // the bag untouched.
  if (SandboxBag::Of(server).Held(request.chipId()) < need || !bag.FreePlace()) {
    reply.set_retCode(static_cast<int>(ERetCode::RET_PACKAGE_ITEM_NUM_LACK));
    return client.Send(reply);
  }
  SandboxBag::Of(server).Take(server, request.chipId(), need);
  bag.Gain(server, SandboxBag::Piece(request.targetId()));
  reply.set_retCode(0);
  client.Send(reply);
}

// God equipment that is put on is worn apart from the rest, and its look may be chosen.
AFTER(PlayerEquipDressReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  // Goes through everything worn, not just the piece put on. A slot whose worn piece is not god
  // equipment keeps the god piece noted earlier.
  for (const auto& [slot, piece] : bag.worn) {
    const auto row = ConfigMgr::GetEquipEquipCfg(static_cast<int>(piece.item_id()));
    if (row && row->gold == kGod) SandboxFashion::Of(server).godWorn[slot] = piece;
  }
}

AFTER(PlayerEquipUndressReq) {
  SandboxFashion& fashion = SandboxFashion::Of(server);
  // Nothing erased means that no god piece was noted for this slot, so the looks need no change.
  if (!fashion.godWorn.erase(request.pos())) return;
  uint32_t& look = request.pos() == kWeapon ? fashion.weaponLook : fashion.clothesLook;
  // A look that shows plain equipment or a fashion does not depend on the god piece and stays as
  // chosen.
  if (look != kGodEquipment) return;
  look = kEquipment;
  ShowLooks(server);
  SendLooks(client, fashion);
}

// The fashions and the looks are opened to every role.
AFTER(EnterGame) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  // Skips the notice when the requested role is not the one now in play, as after an entry that
  // did not succeed.
  if (!role || role->info.playerId() != request.charId()) return;
  FunctionUnlockNotify open;
  open.mutable_data().set_functionId(
      static_cast<uint32_t>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_FASHION_CLOTHES));
  open.mutable_data().set_isUnlock(true);
  client.Send(open);
}

// The link is checked in both directions: the item's functionValue must name a fashion, and that
// fashion's row must list the item. The number alone is not enough, since another item's value
// could happen to equal a fashion's id.
std::optional<uint32_t> SandboxFashion::OfItem(uint32_t itemId) {
  const auto item = itemId != 0 ? ConfigMgr::GetItemItemCfg(static_cast<int>(itemId)) : nullptr;
  const auto id = item ? ParseInt(Trim(item->functionValue)) : std::nullopt;
  const auto row = id ? ConfigMgr::GetEquipFashionCfg(*id) : nullptr;
  if (!row || !row->item.Exists([&](const auto& entry) { return std::cmp_equal(entry.ID, itemId); })) {
    return std::nullopt;
  }
  return static_cast<uint32_t>(*id);
}

// Tells whether Grant would change anything: the fashion must exist and must not already be owned
// for good. Keep this in step with the early returns in Grant.
bool SandboxFashion::Grants(SandboxServer& server, uint32_t fashionId) {
  if (!ConfigMgr::GetEquipFashionCfg(static_cast<int>(fashionId))) return false;
  const FashionProtoInfo* owned = Owned(Of(server), fashionId);
  return !owned || owned->left_time() != kForEver;
}

void SandboxFashion::Grant(SandboxServer& server, SandboxPeer& client, uint32_t fashionId) {
  const auto row = ConfigMgr::GetEquipFashionCfg(static_cast<int>(fashionId));
  if (!row) return;
  SandboxFashion& fashion = Of(server);
  // Only the first entry of the days list counts; an empty list gives 0, which means for good.
  const int days = row->days.IsEmpty() ? 0 : row->days.First().time;
  if (FashionProtoInfo* owned = Owned(fashion, fashionId)) {
    if (owned->left_time() == kForEver) return;
    if (days <= 0) {
      owned->set_left_time(kForEver);
    } else {
      // Time is added to whatever remains. With 7 days, an end of 1000000 at time 900000 becomes
      // 1604800; an end of 800000 has passed, so the days run from now and give 1504800.
      owned->set_end_time(std::max(owned->end_time(), Now()) + int64_t{days} * 86400);
    }
    return SendChange(client, kTimeChanged, *owned);
  }
  FashionProtoInfo& gained = fashion.owned.Emplace();
  gained.set_fashion_id(fashionId);
  gained.set_is_dress(false);
  if (days > 0) {
    // For a timed fashion this mainly has to differ from kForEver; end_time is what Told reads
    // afterwards.
    gained.set_left_time(days * 86400);
    gained.set_end_time(Now() + int64_t{days} * 86400);
  } else {
    gained.set_left_time(kForEver);
  }
  SendChange(client, kGained, gained);
}

}  // namespace kelm
