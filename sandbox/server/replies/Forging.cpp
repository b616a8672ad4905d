// Strengthening, refining, breaking through and inheriting, from the client's own rows. The replies carry no
// equipment: the changed slot follows as a slot update, and the changed piece as a worn-equipment or bag update.
//
// Refining is not left to chance, so that a script knows what comes: a step succeeds when its rate, with the scroll's
// bonus, is at least one half. A failure adds bless points.
#include <algorithm>

#include "base/Text.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Constant.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Forge.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxSlots.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

// Answers the client's forge requests by checking everything first, then taking coin and
// materials, then changing the slot or piece, so a refusal leaves that slot or piece as it was.
// Strengthening works on slots and goes through Strengthen; refining, breaking and inheriting work
// on pieces, which PieceOf finds in the bag or among the worn ones. RefineRow supplies the prices,
// Held tests whether the bag covers them and Take collects them. The reply goes out before the
// update that shows the change.
constexpr int kInBag = 1;
constexpr int kWorn = 2;
constexpr int kNormalEquipment = 0;
constexpr int kSureRate = 5000;  // hundredths of a percent
constexpr int kBlessScroll = 180104014;
constexpr int kBlessOnFailure = 10;
constexpr int kLevelsPerBreak = 5;
constexpr int kConstLevelsLost = 130100244;
constexpr int kMaxBonus = 100;

// Sends a reply that holds nothing but a code, so the break handler also uses it for RET_SUCCESS.
// T must have set_retcode; the inherit reply has set_ret instead and is built by hand.
template <class T>
void Refuse(SandboxPeer& client, ERetCode code) {
  T reply;
  reply.set_retcode(static_cast<int>(code));
  client.Send(reply);
}

uint32_t Coin(SandboxServer& server) { return SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD); }

// The subtraction is unsigned and would wrap round to a huge sum, so callers compare Coin with the
// price first.
void Pay(SandboxServer& server, int amount) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, Coin(server) - static_cast<uint32_t>(amount));
}

// The piece that a request names, or nothing.
ItemProtoInfo* PieceOf(SandboxBag& bag, int type, int pos) {
  // Any type other than kWorn means the bag. The pointer returned leads into the map itself, so
  // writes through it change the stored piece, and it dies with its entry.
  std::map<int, ItemProtoInfo>& where = type == kWorn ? bag.worn : bag.items;
  const auto found = where.find(pos);
  return found == where.end() ? nullptr : &found->second;
}

// A worn piece that changed changes what the role is worth.
void SendPiece(SandboxServer& server, SandboxPeer& client, int type, const ItemProtoInfo& piece) {
  if (type == kWorn) {
    PlayerEquipUpdateRet update;
    update.set_equip_type(kNormalEquipment);
    update.update().Add(piece);
    client.Send(update);
    SandboxBag::TellFightPower(server);
  } else {
    SandboxBag::Of(server).Put(server, piece);
  }
}

Row<EquipRefineConfig> RefineRow(const ItemProtoInfo& piece, int level) {
  const auto equip = ConfigMgr::GetEquipEquipCfg(static_cast<int>(piece.item_id()));
  if (!equip) return nullptr;
  // Position, wear level and refine level must all match; a level beyond the table gives null,
  // which callers treat as a refusal.
  return ConfigMgr::Inst().EquipRefine.configs().FirstWhere([&](const EquipRefineConfig& row) {
    return row.position == equip->position && row.wearLevel == equip->wearLevel && row.refineLv == level;
  });
}

int RefineCap(const ItemProtoInfo& piece) {
  const auto equip = ConfigMgr::GetEquipEquipCfg(static_cast<int>(piece.item_id()));
  if (!equip) return 0;
  // A refineLevel of -1 means the piece sets no cap of its own; the highest level listed for its
  // position then counts, whatever the wear level.
  if (equip->refineLevel != -1) return equip->refineLevel;
  int highest = 0;
  for (const auto& row : ConfigMgr::Inst().EquipRefine.configs()) {
    if (row->position == equip->position) highest = std::max(highest, row->refineLv);
  }
  return highest;
}

// What the bag holds of an item; bound stacks only when they may be used.
int Held(const SandboxBag& bag, uint32_t id, bool bound) {
  int held = 0;
  for (const auto& [place, stack] : bag.items) {
    if (stack.item_id() == id && (bound || stack.bind() != 1)) held += stack.item_num();
  }
  return held;
}

// Takes pieces of an item, unbound stacks first.
void Take(SandboxServer& server, uint32_t id, int count, bool bound) {
  // Expects a Held check with the same `bound` beforehand, since a shortage is not reported. For 5
  // pieces from 3 unbound and 4 bound, the first pass empties the unbound stack and the second
  // leaves 2 bound.
  SandboxBag& bag = SandboxBag::Of(server);
  for (const bool takeBound : {false, true}) {
    if (takeBound && !bound) break;
    // Walks a copy of the map, because Empty and Put change the bag during the loop.
    for (auto& [place, stack] : std::map<int, ItemProtoInfo>(bag.items)) {
      if (count == 0) return;
      if (stack.item_id() != id || (stack.bind() == 1) != takeBound) continue;
      const int taken = std::min(count, stack.item_num());
      count -= taken;
      if (taken == stack.item_num()) {
        bag.Empty(server, place);
      } else {
        ItemProtoInfo rest = stack;
        rest.set_item_num(stack.item_num() - taken);
        bag.Put(server, rest);
      }
    }
  }
}

// Whether the piece worn in a slot gains by the slot's levels. An empty slot keeps its levels for what comes.
bool Gains(const SandboxBag& bag, const EquipSlotProto& slot) {
  const auto worn = bag.worn.find(slot.index());
  if (worn == bag.worn.end()) return true;
  const auto equip = ConfigMgr::GetEquipEquipCfg(static_cast<int>(worn->second.item_id()));
  return equip && ConfigMgrEx::GetStrengthenGain(equip->quality, equip->wearLevel) > 0;
}

// Strengthens a slot once, unless it is at the role's level, its piece would gain nothing, or the coin does not pay
// for it.
ERetCode Strengthen(SandboxServer& server, EquipSlotProto& slot) {
  // The cost row is keyed by the slot's present level, so a missing row means that the table ends
  // here. With a role of level 30, a slot at 29 can still reach 30, but one at 30 is refused.
  const auto cost = ConfigMgr::GetEquipStrengthencostCfg(slot.strenlv());
  const uint32_t level = SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_LEVEL);
  if (!cost || static_cast<uint32_t>(slot.strenlv()) >= level) return ERetCode::RET_PACKAGE_STREN_LEVEL_LIMIT;
  if (!Gains(SandboxBag::Of(server), slot)) return ERetCode::RET_PACKAGE_NOT_CAN_STREN_EQUIP;
  if (Coin(server) < static_cast<uint32_t>(cost->gold)) return ERetCode::RET_MONEY_LACK;
  Pay(server, cost->gold);
  const int exp = slot.strenExp() + cost->exp;
  // One call raises at most one level and drops the surplus: with 95 exp, a gain of 10 and expUp
  // at 100, the slot goes up and starts again from 0, not 5.
  if (exp >= cost->expUp) {
    slot.set_strenlv(slot.strenlv() + 1);
    slot.set_strenExp(0);
  } else {
    slot.set_strenExp(exp);
  }
  return ERetCode::RET_SUCCESS;
}

void SendStrengthened(SandboxPeer& client, const EquipSlotProto& slot) {
  EquipForge_StrenRsp reply;
  reply.set_retcode(0);
  reply.set_equip_pos(slot.index());
  reply.set_strenLv(slot.strenlv());
  reply.set_strenExp(slot.strenExp());
  client.Send(reply);
}

ANSWER_TO(CLIENT_TO_LOGIC_EQUIP_STREN, EquipForge_StrenReq) {
  EquipSlotProto* slot = SandboxSlots::Of(server).Slot(request.equip_pos());
  if (!slot) return Refuse<EquipForge_StrenRsp>(client, ERetCode::RET_EQUIP_EQUIP_POS_ERR);
  if (const ERetCode code = Strengthen(server, *slot); code != ERetCode::RET_SUCCESS) {
    return Refuse<EquipForge_StrenRsp>(client, code);
  }
  SendStrengthened(client, *slot);
  PlayerEquipSlotUpdateRet update;
  update.update().Add(*slot);
  client.Send(update);
  SandboxBag::TellFightPower(server);
}

// Every slot that holds a piece, once each, for as long as the coin lasts.
ANSWER_TO(CLIENT_TO_LOGIC_EQUIP_ONEKEY_STREN, EquipForge_StrenReq) {
  const SandboxBag& bag = SandboxBag::Of(server);
  PlayerEquipSlotUpdateRet update;
  // Keeps the code of the last slot refused; the starting value answers for a role that wears
  // nothing.
  ERetCode refusal = ERetCode::RET_PACKAGE_STREN_LEVEL_LIMIT;
  for (EquipSlotProto& slot : SandboxSlots::Of(server).slots) {
    if (!bag.worn.contains(slot.index())) continue;
    if (const ERetCode code = Strengthen(server, slot); code != ERetCode::RET_SUCCESS) {
      refusal = code;
      // A refused slot does not end the round, as a later one may be cheaper or lower in level.
      continue;
    }
    SendStrengthened(client, slot);
    update.update().Add(slot);
  }
  // A refusal is sent only when no slot gained; otherwise one update carries all the strengthened
  // slots.
  if (update.update().IsEmpty()) return Refuse<EquipForge_StrenRsp>(client, refusal);
  client.Send(update);
  SandboxBag::TellFightPower(server);
}

ANSWER(EquipForge_RefineReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  ItemProtoInfo* piece = PieceOf(bag, request.equip_type(), request.equip_pos());
  if (!piece) return Refuse<EquipForge_RefineRsp>(client, ERetCode::RET_EQUIP_EQUIP_NOT_EXIST);
  const int level = piece->refinelv();
  const auto next = RefineRow(*piece, level + 1);
  // Whole-number division sets the gate: levels 5 to 9 need one break star to go on, levels 10 to
  // 14 need two, and levels below 5 need none.
  if (!next || level >= RefineCap(*piece) ||
      (level >= kLevelsPerBreak && piece->break_star() < level / kLevelsPerBreak)) {
    return Refuse<EquipForge_RefineRsp>(client, ERetCode::RET_PACKAGE_REFINE_LEVEL_LIMIT);
  }
  if (Coin(server) < static_cast<uint32_t>(next->gold))
    return Refuse<EquipForge_RefineRsp>(client, ERetCode::RET_MONEY_LACK);
  // Only one scroll is used, and the bless scroll wins when the request names both. It may be
  // bound even when request.bind() forbids bound materials.
  const uint32_t scroll = request.blessScroll() != 0 ? request.blessScroll() : request.luckyScroll();
  bool short_ = scroll != 0 && Held(bag, scroll, true) < 1;
  // Every material is checked before anything is paid, so a shortage in the last one costs
  // nothing. An id of 0 marks an unused entry.
  for (const auto& cost : next->item) {
    if (cost.id != 0 && Held(bag, static_cast<uint32_t>(cost.id), request.bind()) < cost.ratio) short_ = true;
  }
  if (short_) return Refuse<EquipForge_RefineRsp>(client, ERetCode::RET_PACKAGE_LACK_REFINE_MATERIAL);

  Pay(server, next->gold);
  for (const auto& cost : next->item) {
    if (cost.id != 0) Take(server, static_cast<uint32_t>(cost.id), cost.ratio, request.bind());
  }
  int bonus = 0;
  if (scroll != 0) {
    Take(server, scroll, 1, true);
    const auto item = ConfigMgr::GetItemItemCfg(static_cast<int>(scroll));
    // Text that is not a number counts as no bonus. The bonus is in whole percent, hence the
    // factor of 100 below.
    if (scroll != kBlessScroll && item) bonus = std::min(ParseInt(item->functionValue).value_or(0), kMaxBonus);
  }
  // Take may have emptied or rewritten places in the bag, so the piece is looked up again before
  // it is written to.
  piece = PieceOf(bag, request.equip_type(), request.equip_pos());
  // A SuccessSet of 3000 with a bonus of 20 makes 5000 and succeeds; with a bonus of 19 it makes
  // 4900 and fails.
  const bool success = next->SuccessSet + bonus * 100 >= kSureRate;
  if (success) {
    piece->set_refinelv(level + 1);
    piece->set_refine_bless_val(0);
  } else {
    // The points add up over failures until a success clears them; the rate above does not read
    // them.
    piece->set_refine_bless_val(piece->refine_bless_val() + kBlessOnFailure);
  }
  EquipForge_RefineRsp reply;
  // A failed step still returns 0, since the request was carried out and paid for; the flag below
  // tells the outcome.
  reply.set_retcode(0);
  reply.set_succuss(success);
  client.Send(reply);
  SendPiece(server, client, request.equip_type(), *piece);
}

ANSWER(EquipBreakReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  ItemProtoInfo* piece = PieceOf(bag, request.equip_type(), request.equip_pos());
  if (!piece) return Refuse<EquipBreakRsp>(client, ERetCode::RET_EQUIP_EQUIP_NOT_EXIST);
  const int level = piece->refinelv();
  const auto current = RefineRow(*piece, level);
  // The reverse of the gate in refining: a piece at level 5 with no star may break, but at level 7
  // with one star it may not, as 7 / 5 is 1.
  if (!current || level < kLevelsPerBreak || piece->break_star() >= level / kLevelsPerBreak) {
    return Refuse<EquipBreakRsp>(client, ERetCode::RET_PACKAGE_REFINE_LEVEL_LIMIT);
  }
  for (const auto& cost : current->brk) {
    if (cost.id != 0 && Held(bag, static_cast<uint32_t>(cost.id), request.bind()) < cost.Num) {
      return Refuse<EquipBreakRsp>(client, ERetCode::RET_PACKAGE_LACK_REFINE_MATERIAL);
    }
  }
  const auto equip = ConfigMgr::GetEquipEquipCfg(static_cast<int>(piece->item_id()));
  const int profession = equip ? equip->profession : 0;
  // The list is ordered by profession, counted from 1; a profession without an entry needs no
  // second piece.
  const int breakId = current->equip.HasIndex(profession - 1) ? current->equip[profession - 1] : 0;
  if (breakId != 0) {
    const ItemProtoInfo* material = PieceOf(bag, kInBag, request.item_idx());
    // The second piece must be the item named by the row, and a bag piece cannot serve as its own
    // material.
    if (!material || material->item_id() != static_cast<uint32_t>(breakId) ||
        (request.equip_type() == kInBag && request.item_idx() == request.equip_pos())) {
      return Refuse<EquipBreakRsp>(client, ERetCode::RET_PACKAGE_LACK_REFINE_MATERIAL);
    }
    // Comes after the last check, so no refusal can follow once the material is gone.
    bag.Empty(server, request.item_idx());
  }
  for (const auto& cost : current->brk) {
    if (cost.id != 0) Take(server, static_cast<uint32_t>(cost.id), cost.Num, request.bind());
  }
  piece = PieceOf(bag, request.equip_type(), request.equip_pos());
  piece->set_break_star(piece->break_star() + 1);
  Refuse<EquipBreakRsp>(client, ERetCode::RET_SUCCESS);
  SendPiece(server, client, request.equip_type(), *piece);
}

ANSWER(EquipInheritReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  ItemProtoInfo* target = PieceOf(bag, request.equip_type(), request.equip_pos());
  const ItemProtoInfo* source = PieceOf(bag, kInBag, request.item_idx());
  EquipInheritRsp refused;
  refused.set_ret(static_cast<int>(ERetCode::RET_EQUIP_EQUIP_NOT_EXIST));
  if (!target || !source || (request.equip_type() == kInBag && request.item_idx() == request.equip_pos())) {
    return client.Send(refused);
  }
  // Copied because the source's place is emptied before its stars and binding are read.
  const ItemProtoInfo material = *source;
  const auto row = RefineRow(material, material.refinelv());
  const auto lost = ConfigMgr::GetConstantConstantCfg(kConstLevelsLost);
  // A source at level 12 that loses 2 offers 10, but a target capped at 8 gets 8. Without the
  // constant's row nothing is lost.
  const int level = std::min(RefineCap(*target), material.refinelv() - (lost ? lost->constantdata : 0));
  refused.set_ret(static_cast<int>(ERetCode::RET_PACKAGE_LACK_REFINE_MATERIAL));
  // The source's own level sets the price, and the target must end higher than it was; an equal
  // level is refused.
  if (!row || level <= target->refinelv() || Coin(server) < static_cast<uint32_t>(row->inheritGold)) {
    return client.Send(refused);
  }
  for (const auto& cost : row->inherit) {
    if (cost.id != 0 && Held(bag, static_cast<uint32_t>(cost.id), true) < cost.num) return client.Send(refused);
  }
  Pay(server, row->inheritGold);
  for (const auto& cost : row->inherit) {
    if (cost.id != 0) Take(server, static_cast<uint32_t>(cost.id), cost.num, true);
  }
  bag.Empty(server, request.item_idx());
  target = PieceOf(bag, request.equip_type(), request.equip_pos());
  target->set_refinelv(level);
  target->set_break_star(material.break_star());
  // A bound source binds the target, while an unbound one leaves the target's binding alone.
  if (material.bind() == 1) target->set_bind(1);
  EquipInheritRsp reply;
  reply.set_ret(0);
  client.Send(reply);
  SendPiece(server, client, request.equip_type(), *target);
}

}  // namespace
}  // namespace kelm
