// The forge's gem, rune, compose, decompose and scrutiny requests, answered from the sandbox's bag. The replies carry
// no equipment, so every change of a piece is pushed after them as the server does: the bag's update for a piece in
// the bag, the worn-equipment update for one that is worn. A gem taken out is the exception: the client adds it to
// its bag from the reply, so the sandbox only records it.
#include <algorithm>

#include "base/Text.h"
#include "config/tables/Compose.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "core/utility/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Forge.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr int kWorn = 2;
constexpr int kHoles = 4;

template <class T>
void Answer(SandboxPeer& client, ERetCode code) {
  T reply;
  reply.set_retcode(static_cast<int>(code));
  client.Send(reply);
}

ItemProtoInfo* PieceAt(SandboxBag& bag, int equipType, int pos) {
  auto& where = equipType == kWorn ? bag.worn : bag.items;
  const auto found = where.find(pos);
  return found == where.end() ? nullptr : &found->second;
}

void Push(SandboxServer& server, SandboxPeer& client, int equipType, const ItemProtoInfo& piece) {
  if (equipType == kWorn) {
    PlayerEquipUpdateRet update;
    update.set_equip_type(0);
    update.update().Add(piece);
    client.Send(update);
    SandboxBag::TellFightPower(server);
  } else {
    SandboxBag::Of(server).Put(server, piece);
  }
}

ItemProtoInfo Stack(uint32_t id, int num, bool bound) {
  ItemProtoInfo item;
  item.set_item_id(id);
  item.set_item_num(num);
  item.set_bind(bound ? 1 : 0);
  return item;
}

// Takes `num` of an item from the bag, the stacks of the wanted binding first; false, with nothing taken, when short.
bool Spend(SandboxServer& server, uint32_t id, int num, std::optional<bool> bound = std::nullopt) {
  SandboxBag& bag = SandboxBag::Of(server);
  const auto matches = [&](const ItemProtoInfo& stack) {
    return stack.item_id() == id && (!bound || (stack.bind() == 1) == *bound);
  };
  int held = 0;
  for (const auto& [place, stack] : bag.items) {
    if (matches(stack)) held += stack.item_num();
  }
  if (held < num) return false;
  for (auto& [place, stack] : std::map(bag.items)) {
    if (num == 0) break;
    if (!matches(stack)) continue;
    const int taken = std::min(num, stack.item_num());
    num -= taken;
    stack.set_item_num(stack.item_num() - taken);
    bag.Put(server, stack);
  }
  return true;
}

int Held(SandboxServer& server, uint32_t id, std::optional<bool> bound = std::nullopt) {
  int held = 0;
  for (const auto& [place, stack] : SandboxBag::Of(server).items) {
    if (stack.item_id() == id && (!bound || (stack.bind() == 1) == *bound)) held += stack.item_num();
  }
  return held;
}

// Takes `num`, those of the given binding first; true when any of the other binding went in.
bool SpendPreferring(SandboxServer& server, uint32_t id, int num, bool bound) {
  const int own = std::min(num, Held(server, id, bound));
  if (own > 0) Spend(server, id, own, bound);
  if (num > own) Spend(server, id, num - own, !bound);
  return num > own;
}

// How many products the bag's materials make, of either binding.
int Makeable(SandboxServer& server, const ComposeComposeConfig& recipe) {
  int most = -1;
  for (const ComposeComposeItemConfig& material : recipe.item) {
    if (material.id <= 0 || material.num <= 0) continue;
    const int times = Held(server, static_cast<uint32_t>(material.id)) / material.num;
    most = most < 0 ? times : std::min(most, times);
  }
  return std::max(most, 0);
}

List<uint32_t> Split32(const std::string& text) {
  List<uint32_t> numbers;
  for (const std::string& part : Split(text, ',')) {
    if (const auto number = ParseInt(part)) numbers.Add(static_cast<uint32_t>(*number));
  }
  return numbers;
}

Row<EquipClearrandomConfig> RollsOf(const ItemProtoInfo& piece) {
  const auto row = ConfigMgr::GetEquipEquipCfg(static_cast<int>(piece.item_id()));
  if (!row) return nullptr;
  return ConfigMgr::Inst().EquipClearrandom.configs().FirstWhere([&](const EquipClearrandomConfig& rolls) {
    return rolls.quality == row->quality && rolls.position == row->position;
  });
}

// A roll that tests can foresee: each scrutiny steps through the attribute kinds and their values.
struct Rolls {
  uint32_t count = 0;
};

// The table names attribute rows; a piece carries the player's attribute numbers, as the client's lists keep them.
Attr Roll(SandboxServer& server, const EquipClearrandomConfig& rolls, size_t slot) {
  const List<uint32_t> types = Split32(rolls.refineAttribute_typeLibrary);
  const List<uint32_t> lows = Split32(rolls.refineAttribute_valueMin);
  const List<uint32_t> highs = Split32(rolls.refineAttribute_valueMax);
  const uint32_t step = ++server.State<Rolls>().count;
  const size_t kind = (step + slot) % std::max<size_t>(types.Count(), 1);
  const uint32_t low = lows.GetOr(static_cast<int>(kind));
  const uint32_t high = std::max(low, highs.GetOr(static_cast<int>(kind)));
  Attr attribute;
  attribute.set_AttrNum(
      static_cast<uint32_t>(Utility::GetConfigIdByAttrId(static_cast<int>(types.GetOr(static_cast<int>(kind))))));
  attribute.set_Attrvalue(low + (step * 7 + static_cast<uint32_t>(slot) * 13) % (high - low + 1));
  return attribute;
}

// Decomposing: the piece's decompose item, the return of its refine level, its gems and its rune.
ANSWER(EquipForge_DecomposeReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  const ItemProtoInfo* found = PieceAt(bag, 1, request.index());
  if (!found) return Answer<EquipForge_DecomposeRsp>(client, ERetCode::RET_PACKAGE_ITEM_NOT_EXITS);
  const ItemProtoInfo piece = *found;
  const auto row = ConfigMgr::GetEquipEquipCfg(static_cast<int>(piece.item_id()));
  if (!row) return Answer<EquipForge_DecomposeRsp>(client, ERetCode::RET_PACKAGE_ITEM_NOT_EXITS);
  const bool bound = piece.bind() == 1;
  List<ItemProtoInfo> yield;
  if (row->decomposeID != 0) yield.Add(Stack(static_cast<uint32_t>(row->decomposeID), row->decompose, bound));
  if (piece.refinelv() >= 1) {
    const auto refine = ConfigMgr::Inst().EquipRefine.configs().FirstWhere([&](const EquipRefineConfig& level) {
      return level.position == row->position && level.wearLevel == row->wearLevel && level.refineLv == piece.refinelv();
    });
    if (refine) {
      for (const EquipRefineRtnConfig& back : refine->rtn) {
        if (back.id > 0) yield.Add(Stack(static_cast<uint32_t>(back.id), back.Num, bound));
      }
    }
  }
  for (int hole = 0; hole < piece.inlay().Count(); ++hole) {
    if (piece.inlay()[hole] != 0) yield.Add(Stack(piece.inlay()[hole], 1, piece.inlay_bind().GetOr(hole) == 1));
  }
  if (piece.holy() != 0) yield.Add(Stack(static_cast<uint32_t>(piece.holy()), 1, bound));
  bag.Empty(server, request.index());
  Answer<EquipForge_DecomposeRsp>(client, ERetCode::RET_SUCCESS);
  for (const ItemProtoInfo& item : yield) bag.Gain(server, item);
}

ANSWER_TO(CLIENT_TO_LOGIC_EQUIP_SCRUTINY, EquipScrutinyReq) {
  EquipScrutinyRsp reply;
  ItemProtoInfo* piece = PieceAt(SandboxBag::Of(server), request.equip_type(), request.equip_pos());
  const auto rolls = piece ? RollsOf(*piece) : nullptr;
  const auto cost = ConfigMgr::GetEquipClearcostCfg(request.attid_list().Count() + 1);
  if (!piece || !cost) {
    reply.set_ret(static_cast<int>(ERetCode::RET_PACKAGE_ITEM_NOT_EXITS));
    return client.Send(reply);
  }
  // A piece, worn or carried, with no extra attribute, or of no kind that has them, has nothing to see anew, and is
  // told so.
  if (!rolls || piece->refineex().IsEmpty()) {
    reply.set_ret(static_cast<int>(ERetCode::RET_PACKAGE_SCRUTINY_ATTR_NUM_LIMIT));
    return client.Send(reply);
  }
  const auto material = static_cast<uint32_t>(cost->lockclearItem);
  const bool paid = request.bind() ? Held(server, material) >= cost->lockclearValue &&
                                         (SpendPreferring(server, material, cost->lockclearValue, true), true)
                                   : Spend(server, material, cost->lockclearValue, false);
  if (!paid) {
    reply.set_ret(static_cast<int>(ERetCode::RET_PACKAGE_ITEM_NUM_LACK));
    return client.Send(reply);
  }
  piece->scr_attr().Clear();
  for (size_t slot = 0; slot < static_cast<size_t>(piece->refineex().Count()); ++slot) {
    // A lock names the attribute as the client's list has it, which is as the piece carries it.
    const uint32_t type = piece->refineex()[static_cast<int>(slot)].AttrNum();
    const bool locked = request.attid_list().IndexOf(type) >= 0;
    piece->scr_attr().Add(locked ? piece->refineex()[static_cast<int>(slot)] : Roll(server, *rolls, slot));
  }
  reply.set_ret(0);
  client.Send(reply);
  Push(server, client, request.equip_type(), *piece);
}

ANSWER_TO(CLIENT_TO_LOGIC_EQUIP_REPLACE, EquipScrutinyReq) {
  EquipReplaceRsp reply;
  ItemProtoInfo* piece = PieceAt(SandboxBag::Of(server), request.equip_type(), request.equip_pos());
  if (!piece || piece->scr_attr().IsEmpty()) {
    reply.set_ret(static_cast<int>(ERetCode::RET_PACKAGE_ITEM_NOT_EXITS));
    return client.Send(reply);
  }
  piece->refineex() = piece->scr_attr();
  piece->scr_attr().Clear();
  reply.set_ret(0);
  client.Send(reply);
  Push(server, client, request.equip_type(), *piece);
}

ANSWER(EquipScrutinyUnlockReq) {
  EquipScrutinyUnlockRsp reply;
  ItemProtoInfo* piece = PieceAt(SandboxBag::Of(server), request.equip_type(), request.equip_pos());
  const auto rolls = piece ? RollsOf(*piece) : nullptr;
  if (!piece || !rolls || piece->refineex().Count() >= rolls->refineAttributeDown) {
    reply.set_retCode(static_cast<int>(ERetCode::RET_PACKAGE_ITEM_NOT_EXITS));
    return client.Send(reply);
  }
  piece->refineex().Add(Roll(server, *rolls, static_cast<size_t>(piece->refineex().Count())));
  if (!piece->scr_attr().IsEmpty()) piece->scr_attr().Add(piece->refineex().Last());
  reply.set_retCode(0);
  client.Send(reply);
  Push(server, client, request.equip_type(), *piece);
}

// A gem compose makes one product, or as many as the materials allow; it is bound when a bound material went in.
ANSWER(EquipForge_ComposeReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  const ItemProtoInfo* source = PieceAt(bag, 1, request.idx());
  const auto recipe = ConfigMgr::GetComposeComposeCfg(request.compose_id());
  const int times = recipe ? Makeable(server, *recipe) : 0;
  if (!source || times == 0) return Answer<EquipForge_ComposeRsp>(client, ERetCode::RET_PACKAGE_COMPOSE_MATERIAL_LACK);
  const int made = request.type() == 2 ? times : 1;
  bool bound = source->bind() == 1;
  const bool sourceBound = bound;
  for (const ComposeComposeItemConfig& material : recipe->item) {
    if (material.id <= 0 || material.num <= 0) continue;
    if (SpendPreferring(server, static_cast<uint32_t>(material.id), material.num * made, sourceBound)) bound = true;
  }
  Answer<EquipForge_ComposeRsp>(client, ERetCode::RET_SUCCESS);
  bag.Gain(server, Stack(static_cast<uint32_t>(recipe->ID), made, bound));
}

ANSWER(EquipForge_ComposeMaterialReq) {
  const auto recipe = ConfigMgr::GetComposeComposeCfg(request.dst_item_id());
  if (!recipe || request.dst_num() < 1 || Makeable(server, *recipe) < request.dst_num()) {
    return Answer<EquipForge_ComposeMaterialRsp>(client, ERetCode::RET_PACKAGE_COMPOSE_MATERIAL_LACK);
  }
  for (const ComposeComposeItemConfig& material : recipe->item) {
    if (material.id > 0 && material.num > 0) {
      SpendPreferring(server, static_cast<uint32_t>(material.id), material.num * request.dst_num(), false);
    }
  }
  Answer<EquipForge_ComposeMaterialRsp>(client, ERetCode::RET_SUCCESS);
  SandboxBag::Of(server).Gain(server, Stack(static_cast<uint32_t>(recipe->ID), request.dst_num(), false));
}

// The request names no container, so a worn piece is taken before a bag place of the same number.
ANSWER(EquipForge_DigHoleReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  int equipType = kWorn;
  ItemProtoInfo* piece = PieceAt(bag, kWorn, request.equip_pos());
  if (!piece) {
    equipType = 1;
    piece = PieceAt(bag, 1, request.equip_pos());
  }
  if (!piece || request.hole_idx() < 1 || request.hole_idx() > kHoles) {
    return Answer<EquipForge_DigHoleRsp>(client, ERetCode::RET_PACKAGE_ITEM_NOT_EXITS);
  }
  if (request.hole_idx() <= piece->inlay().Count()) {
    return Answer<EquipForge_DigHoleRsp>(client, ERetCode::RET_PACKAGE_HOLE_ALREADY_OPEN);
  }
  while (piece->inlay().Count() < request.hole_idx()) {
    piece->inlay().Add(0);
    piece->inlay_bind().Add(0);
  }
  Answer<EquipForge_DigHoleRsp>(client, ERetCode::RET_SUCCESS);
  Push(server, client, equipType, *piece);
}

ANSWER(EquipForge_InlayReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  ItemProtoInfo* piece = PieceAt(bag, request.equip_type(), request.equip_pos());
  const ItemProtoInfo* stone = PieceAt(bag, 1, request.stone_idx());
  const int hole = request.hole_idx() - 1;
  if (!piece || !stone) return Answer<EquipForge_InlayRsp>(client, ERetCode::RET_PACKAGE_INLAY_STONE_NOT_EXIST);
  if (hole < 0 || hole >= kHoles) return Answer<EquipForge_InlayRsp>(client, ERetCode::RET_PACKAGE_HOLE_NOT_OPEN);
  // The client shows each of the four holes of a piece that the server sent as open, so one that was never dug is
  // an open, empty hole here too.
  while (piece->inlay().Count() <= hole) {
    piece->inlay().Add(0);
    piece->inlay_bind().Add(0);
  }
  if (piece->inlay()[hole] != 0) return Answer<EquipForge_InlayRsp>(client, ERetCode::RET_PACKAGE_ALREADY_INLAY);
  ItemProtoInfo taken = *stone;
  piece->inlay()[hole] = taken.item_id();
  while (piece->inlay_bind().Count() < piece->inlay().Count()) piece->inlay_bind().Add(0);
  piece->inlay_bind()[hole] = taken.bind();
  taken.set_item_num(taken.item_num() - 1);
  bag.Put(server, taken);
  Answer<EquipForge_InlayRsp>(client, ERetCode::RET_SUCCESS);
  Push(server, client, request.equip_type(), *piece);
}

ANSWER(EquipForge_TakeOffReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  ItemProtoInfo* piece = PieceAt(bag, request.equip_type(), request.equip_pos());
  const int hole = request.hole_idx() - 1;
  if (!piece || hole < 0 || hole >= piece->inlay().Count() || piece->inlay()[hole] == 0) {
    return Answer<EquipForge_TakeOffRsp>(client, ERetCode::RET_PACKAGE_NOT_INLAY);
  }
  const std::optional<int> place = bag.FreePlace();
  if (!place) return Answer<EquipForge_TakeOffRsp>(client, ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH);
  ItemProtoInfo gem = Stack(piece->inlay()[hole], 1, piece->inlay_bind().GetOr(hole) == 1);
  gem.set_index(*place);
  bag.items[*place] = gem;
  piece->inlay()[hole] = 0;
  if (hole < piece->inlay_bind().Count()) piece->inlay_bind()[hole] = 0;
  EquipForge_TakeOffRsp reply;
  reply.set_retcode(0);
  reply.set_item_idx(*place);
  reply.set_item_id(gem.item_id());
  reply.set_bind(static_cast<uint32_t>(gem.bind()));
  client.Send(reply);
  Push(server, client, request.equip_type(), *piece);
}

// Runes have no replies: the updates of the piece and of the bag are all that the client hears.
ANSWER(EquipRune_UpOperateReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  ItemProtoInfo* piece = PieceAt(bag, request.equip_type(), request.equip_pos());
  const ItemProtoInfo* rune = PieceAt(bag, 1, static_cast<int>(request.item_idx()));
  if (!piece || !rune) return;
  ItemProtoInfo taken = *rune;
  const int previous = piece->holy();
  piece->set_holy(static_cast<int>(taken.item_id()));
  taken.set_item_num(taken.item_num() - 1);
  bag.Put(server, taken);
  if (previous != 0) bag.Gain(server, Stack(static_cast<uint32_t>(previous), 1, false));
  Push(server, client, request.equip_type(), *piece);
}

ANSWER(EquipRune_DownOperateReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  ItemProtoInfo* piece = PieceAt(bag, request.equip_type(), request.equip_pos());
  if (!piece || piece->holy() == 0) return;
  const auto rune = static_cast<uint32_t>(piece->holy());
  piece->set_holy(0);
  bag.Gain(server, Stack(rune, 1, false));
  Push(server, client, request.equip_type(), *piece);
}

}  // namespace
}  // namespace kelm
