#include "sandbox/server/SandboxBag.h"

#include <algorithm>
#include <array>
#include <functional>

#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/FightPower.h"
#include "config/lookups/WornPiece.h"
#include "config/tables/Attribute.h"
#include "config/tables/Emblem.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Role.h"
#include "core/utility/Attributes.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxEmblems.h"
#include "sandbox/server/SandboxGlory.h"
#include "sandbox/server/SandboxMounts.h"
#include "sandbox/server/SandboxProgress.h"
#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/SandboxSlots.h"
#include "sandbox/server/SandboxWorld.h"

namespace kelm {

KEEP_RECORD(SandboxBag, &SandboxBag::items, &SandboxBag::worn, &SandboxBag::expandGrids, &SandboxBag::buyBack)

namespace {

constexpr int kEquipLabel = 4;
// The kinds of spent attribute points, the one spent on Power first.
constexpr int kSpentKinds = 6;
constexpr int kGodPiece = 2;            // an equipment row's `gold`
constexpr int64_t kNeverEnds = -10000;  // an item's `end_tick`

struct Stock {
  uint32_t id;
  int num;
  bool bound = false;
};

// What every new role carries: potions, materials and a quest item.
constexpr Stock kStartingStock[] = {
    {180101001, 20, true}, {180101002, 12}, {180101003, 3}, {180109001, 2},
    {180102001, 45},       {180102002, 7},  {180102003, 2}, {180103001, 3},
};

// The slots of the gear that a born row carries, in the order in which carried gear fills the bag.
std::array<std::pair<EEquipPos, int>, 10> BornGearOf(const RoleBornConfig& born) {
  using enum EEquipPos;
  return {{{EEquipPos_weapon, born.carryWeapons},
           {EEquipPos_clothes, born.carryArmor},
           {EEquipPos_ring, born.carryRing1},
           {EEquipPos_ring_ex, born.carryRing2},
           {EEquipPos_boot, born.carryShoes},
           {EEquipPos_cloak, born.carryCloak},
           {EEquipPos_necklace, born.carryNecklace},
           {EEquipPos_talisman, born.carryAmulet},
           {EEquipPos_bracer, born.carryBracer1},
           {EEquipPos_bracer_ex, born.carryBracer2}}};
}

ItemProtoInfo Stack(const Stock& stock) {
  ItemProtoInfo item;
  item.set_item_id(stock.id);
  item.set_item_num(stock.num);
  item.set_bind(stock.bound ? 1 : 0);
  return item;
}

int StackLimitOf(uint32_t id) {
  const auto row = ConfigMgr::GetItemItemCfg(static_cast<int>(id));
  return row ? std::max(row->stackLimit, 1) : 1;
}

// A gain names what came in, not the stack that it came into.
void PushUpdate(SandboxServer& server, const ItemProtoInfo& stack, int gained = 0) {
  const Ptr<SandboxPeer> client = server.Peer();
  if (!client) return;
  PackageUpdateRet update;
  update.item_list().Add(stack);
  if (gained > 0) {
    ItemTipProto& tip = update.mutable_item_tip().mut_tip().Emplace();
    tip.set_item_id(stack.item_id());
    tip.set_item_num(static_cast<uint32_t>(gained));
  }
  client->Send(update);
}

// A role's bag, and whether it has had its starting stock.
struct HeldBag {
  SandboxBag bag;
  bool stocked = false;
};

KEEP_ROLE_STATE(HeldBag, &HeldBag::bag, &HeldBag::stocked)

// The starting stock goes into the grid, and the gear of the role's born row, identified, is worn or carried in the
// grid after it. Gear that is worn shows and fights from the first: the weapon in hand, the clothes, and the fight
// power that they are worth.
void StockUp(HeldBag& held, SandboxRole* role, bool wearing) {
  held.stocked = true;
  const auto carry = [&](ItemProtoInfo item) {
    const int place = *held.bag.FreePlaceFor(item.item_id());
    item.set_index(place);
    held.bag.items[place] = item;
  };
  for (const Stock& stock : kStartingStock) carry(Stack(stock));
  if (!role) return;
  const auto born = ConfigMgrEx::GetBornConfig(static_cast<int>(role->Attribute(PlayerAttr::P_PROF)),
                                               static_cast<int>(role->Attribute(PlayerAttr::P_GENDER)));
  if (!born) return;
  for (const auto& [slot, id] : BornGearOf(*born)) {
    if (id == 0) continue;
    ItemProtoInfo piece = SandboxBag::Piece(static_cast<uint32_t>(id));
    if (!wearing) {
      carry(piece);
      continue;
    }
    piece.set_index(static_cast<int>(slot));
    held.bag.worn[static_cast<int>(slot)] = piece;
  }
  if (!wearing) return;
  const auto wornId = [&](EEquipPos slot) {
    const auto found = held.bag.worn.find(static_cast<int>(slot));
    return found == held.bag.worn.end() ? 0u : found->second.item_id();
  };
  CharFacadeProto& looks = role->info.mutable_facade();
  looks.set_weapon_id(wornId(EEquipPos::EEquipPos_weapon));
  looks.set_clothes_id(wornId(EEquipPos::EEquipPos_clothes));
}

}  // namespace

SandboxBag& SandboxBag::Of(SandboxServer& server) {
  // A bare connection that has entered no role yet is answered from a bag of nobody's.
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  HeldBag& held = role ? role->State<HeldBag>() : server.State<HeldBag>();
  // A stack that was kept among the quest places when its item was a quest item, and is none now, moves into the
  // grid, where the bag draws it.
  for (auto it = held.bag.items.lower_bound(kFirstQuestPlace); it != held.bag.items.end();) {
    const std::optional<int> free = held.bag.FreePlace();
    if (LabelOf(it->second.item_id()) == kQuestLabel || !free) {
      ++it;
      continue;
    }
    ItemProtoInfo stack = it->second;
    stack.set_index(*free);
    held.bag.items[*free] = stack;
    it = held.bag.items.erase(it);
  }
  if (!held.stocked) StockUp(held, role.Get(), false);
  return held.bag;
}

void SandboxBag::Outfit(SandboxRole& role) {
  HeldBag& held = role.State<HeldBag>();
  if (held.stocked) return;
  StockUp(held, &role, true);
  // A new role is whole, with what it wears.
  held.bag.SetFigures(role, [&](PlayerAttr attribute, uint32_t value) { role.SetAttribute(attribute, value); });
  role.SetAttribute(PlayerAttr::P_HP, role.Attribute(PlayerAttr::P_MAX_HP));
  role.SetAttribute(PlayerAttr::P_MP, role.Attribute(PlayerAttr::P_MAX_MP));
}

ItemProtoInfo SandboxBag::Piece(uint32_t equipId) {
  ItemProtoInfo piece;
  piece.set_item_id(equipId);
  piece.set_item_num(1);
  piece.set_identify(true);
  const auto row = ConfigMgr::GetEquipEquipCfg(static_cast<int>(equipId));
  if (!row) return piece;
  // The sandbox's god pieces are for good: a piece without an end would count as one that ran out long ago.
  if (row->gold == kGodPiece) piece.set_end_tick(kNeverEnds);
  for (const auto& attribute : row->attribute) {
    if (attribute.type == 0) continue;
    Attr& rolled = piece.baseattr().Emplace();
    rolled.set_AttrNum(static_cast<uint32_t>(Utility::GetConfigIdByAttrId(attribute.type)));
    rolled.set_Attrvalue(static_cast<uint32_t>(std::max(attribute.valueMax, 0)));
  }
  return piece;
}

void SandboxBag::MakeWhole(ItemProtoInfo& piece) {
  if (LabelOf(piece.item_id()) != kEquipLabel || !piece.baseattr().IsEmpty() || !piece.refineex().IsEmpty()) return;
  const ItemProtoInfo made = Piece(piece.item_id());
  piece.baseattr() = made.baseattr();
  if (piece.end_tick() == 0) piece.set_end_tick(made.end_tick());
}

int SandboxBag::LabelOf(uint32_t itemId) {
  if (const auto row = ConfigMgr::GetItemItemCfg(static_cast<int>(itemId))) return row->itemType;
  return ConfigMgr::GetEquipEquipCfg(static_cast<int>(itemId)) ? kEquipLabel : 0;
}

std::optional<int> SandboxBag::FreePlace() const {
  for (int place = 1; place <= Grids(); ++place) {
    if (!items.contains(place)) return place;
  }
  return std::nullopt;
}

std::optional<int> SandboxBag::FreePlaceFor(uint32_t itemId) const {
  if (LabelOf(itemId) != kQuestLabel) return FreePlace();
  int place = kFirstQuestPlace;
  while (items.contains(place)) ++place;
  return place;
}

bool SandboxBag::Gain(SandboxServer& server, const ItemProtoInfo& given, Told told) {
  ItemProtoInfo item = given;
  MakeWhole(item);
  int left = item.item_num();
  const int limit = StackLimitOf(item.item_id());
  for (auto& [place, stack] : items) {
    if (left == 0) break;
    if (stack.item_id() != item.item_id() || stack.bind() != item.bind() || stack.item_num() >= limit) continue;
    const int added = std::min(left, limit - stack.item_num());
    stack.set_item_num(stack.item_num() + added);
    left -= added;
    PushUpdate(server, stack, told == Told::WithLine ? added : 0);
  }
  while (left > 0) {
    const std::optional<int> place = FreePlaceFor(item.item_id());
    if (!place) return false;
    ItemProtoInfo stack = item;
    stack.set_index(*place);
    stack.set_item_num(std::min(left, limit));
    left -= stack.item_num();
    items[*place] = stack;
    PushUpdate(server, stack, told == Told::WithLine ? stack.item_num() : 0);
  }
  return true;
}

bool SandboxBag::HasRoomFor(const List<ItemProtoInfo>& gains) const {
  std::map<int, int> filled;  // what the gains before have added to a place's stack
  int freeGrids = 0;
  for (int place = 1; place <= Grids(); ++place) freeGrids += items.contains(place) ? 0 : 1;
  for (const ItemProtoInfo& gain : gains) {
    int left = static_cast<int>(gain.item_num());
    const int limit = StackLimitOf(gain.item_id());
    for (const auto& [place, stack] : items) {
      if (left == 0) break;
      if (stack.item_id() != gain.item_id() || stack.bind() != gain.bind()) continue;
      const int added = std::min(left, limit - static_cast<int>(stack.item_num()) - filled[place]);
      if (added <= 0) continue;
      filled[place] += added;
      left -= added;
    }
    // Quest items lie beyond the grids, where there is always a place.
    if (left == 0 || LabelOf(gain.item_id()) == kQuestLabel) continue;
    freeGrids -= (left + limit - 1) / limit;
    if (freeGrids < 0) return false;
  }
  return true;
}

void SandboxBag::Put(SandboxServer& server, const ItemProtoInfo& stack) {
  if (stack.item_num() == 0) return Empty(server, stack.index());
  items[stack.index()] = stack;
  PushUpdate(server, stack);
}

void SandboxBag::Empty(SandboxServer& server, int place) {
  const auto found = items.find(place);
  if (found == items.end()) return;
  ItemProtoInfo gone = found->second;
  items.erase(found);
  gone.set_item_num(0);
  PushUpdate(server, gone);
}

int SandboxBag::Held(uint32_t itemId) const {
  int held = 0;
  for (const auto& [place, stack] : items) {
    if (stack.item_id() == itemId) held += stack.item_num();
  }
  return held;
}

void SandboxBag::Take(SandboxServer& server, uint32_t itemId, int count) {
  for (auto [place, stack] : std::map<int, ItemProtoInfo>(items)) {
    if (count == 0) break;
    if (stack.item_id() != itemId) continue;
    const int taken = std::min(count, stack.item_num());
    stack.set_item_num(stack.item_num() - taken);
    count -= taken;
    Put(server, stack);
  }
}

namespace {

// The strengthen level of a slot of the role's.
int StrengthenLevel(const SandboxRole& role, int slot) {
  const SandboxSlots* slots = role.Existing<SandboxSlots>();
  if (!slots) return 0;
  const auto found =
      std::ranges::find_if(slots->slots, [&](const EquipSlotProto& each) { return each.index() == slot; });
  return found == slots->slots.end() ? 0 : found->strenlv();
}

// The figures of the character sheet that follow what the role is and wears: max health and mana, and the combat
// attributes. Each is what the role has of its own, by its level and its primary attributes, and what its worn pieces,
// the title it wears for its attributes, the strengthen master level and its mounts add. Speed, the primary
// attributes and what heals are kept as they are.
constexpr PlayerAttr kSheetFigures[] = {
    PlayerAttr::P_MAX_HP,  PlayerAttr::P_MAX_MP,     PlayerAttr::P_AP,           PlayerAttr::P_DP,
    PlayerAttr::P_MAT,     PlayerAttr::P_MDP,        PlayerAttr::P_PHYHIT,       PlayerAttr::P_PHYDODGE,
    PlayerAttr::P_MAGHIT,  PlayerAttr::P_MAGDODGE,   PlayerAttr::P_PHYCRIT,      PlayerAttr::P_PHYCRITMUL,
    PlayerAttr::P_MAGCRIT, PlayerAttr::P_MAGCRITMUL, PlayerAttr::P_PHYTOUGHNESS, PlayerAttr::P_MAGTOUGHNESS};

void AddTo(List<Attr>& sums, const Attr& gained) {
  const int at = sums.FindIndex([&](const Attr& sum) { return sum.AttrNum() == gained.AttrNum(); });
  if (at < 0) {
    sums.Add(gained);
  } else {
    sums[at].set_Attrvalue(sums[at].Attrvalue() + gained.Attrvalue());
  }
}

Attr MakeAttr(PlayerAttr attribute, uint32_t value) {
  Attr made;
  made.set_AttrNum(static_cast<uint32_t>(attribute));
  made.set_Attrvalue(value);
  return made;
}

uint32_t ValueIn(const List<Attr>& attributes, PlayerAttr attribute) {
  const int at = attributes.FindIndex([&](const Attr& each) { return each.AttrNum() == uint32_t(attribute); });
  return at < 0 ? 0 : attributes[at].Attrvalue();
}

// What the role has of its own of the sheet's figures, as the server numbers attributes: the health and mana of its
// level, and what each of its six primary attributes converts into for its calling, from every point of it, those it
// was born with as well as those it spent.
List<Attr> OwnFigures(const SandboxRole& role) {
  constexpr int kPrimaries = 6;
  constexpr int64_t kTenThousandths = 10000;
  List<Attr> own;
  const uint32_t level = role.Attribute(PlayerAttr::P_LEVEL);
  AddTo(own, MakeAttr(PlayerAttr::P_MAX_HP, SandboxProgress::OwnHealth(level)));
  AddTo(own, MakeAttr(PlayerAttr::P_MAX_MP, SandboxProgress::OwnMana(level)));
  const auto profession = static_cast<int>(role.Attribute(PlayerAttr::P_PROF));
  for (int index = 0; index < kPrimaries; ++index) {
    const int64_t points = role.Attribute(static_cast<PlayerAttr>(static_cast<int>(PlayerAttr::P_POWER) + index));
    const auto row = ConfigMgr::Inst().AttributeConvert.configs().FirstWhere([&](const AttributeConvertConfig& each) {
      return each.attribute_Id == index + 1 && each.professionID == profession;
    });
    if (!row) continue;
    for (const auto& converted : row->attribute) {
      if (converted.Type <= 0 || converted.Value <= 0) continue;
      const auto attribute = static_cast<PlayerAttr>(Utility::GetConfigIdByAttrId(converted.Type));
      AddTo(own, MakeAttr(attribute, static_cast<uint32_t>(points * converted.Value / kTenThousandths)));
    }
  }
  return own;
}

}  // namespace

List<Attr> SandboxBag::WornAttributes(const SandboxRole& role) const {
  List<Attr> sums;
  for (const auto& [slot, piece] : worn) {
    for (const Attr& gained : Utility::WornPieceAttributes(piece, StrengthenLevel(role, slot))) AddTo(sums, gained);
  }
  for (const Attr& gained : SandboxTitles::Gives(role.Attribute(PlayerAttr::P_ADDATTR_TITLE))) AddTo(sums, gained);
  return sums;
}

namespace {

// What the role's mounts give it; nothing before it has had one.
List<Attr> MountsGive(const SandboxRole& role) {
  const SandboxMounts* mounts = role.Existing<SandboxMounts>();
  return mounts ? mounts->Gives() : List<Attr>();
}

// The bonus of the highest master level that the slots' strengthen levels reach together, as the strengthen page
// names it; nothing below the first.
List<Attr> MasterGives(const SandboxRole& role) {
  List<Attr> given;
  const SandboxSlots* slots = role.Existing<SandboxSlots>();
  if (!slots) return given;
  int sum = 0;
  for (const EquipSlotProto& slot : slots->slots) sum += static_cast<int>(slot.strenlv());
  Row<EquipStrengthenmasterConfig> reached;
  for (const auto& row : ConfigMgr::Inst().EquipStrengthenmaster.configs()) {
    if (row->id <= sum && (!reached || row->id > reached->id)) reached = row;
  }
  if (!reached) return given;
  for (const auto& bonus : reached->att) {
    if (bonus.type <= 0 || bonus.value <= 0) continue;
    AddTo(given, MakeAttr(static_cast<PlayerAttr>(Utility::GetConfigIdByAttrId(bonus.type)),
                          static_cast<uint32_t>(bonus.value)));
  }
  return given;
}

// What the role gains beside its own: what it wears, the strengthen master level its slots reach, and what its
// mounts give.
List<Attr> Gained(const SandboxBag& bag, const SandboxRole& role) {
  List<Attr> gained = bag.WornAttributes(role);
  for (const Attr& each : MasterGives(role)) AddTo(gained, each);
  for (const Attr& each : MountsGive(role)) AddTo(gained, each);
  return gained;
}

}  // namespace

uint32_t SandboxBag::SheetFigure(const SandboxRole& role, PlayerAttr attribute) const {
  return ValueIn(OwnFigures(role), attribute) + ValueIn(Gained(*this, role), attribute);
}

uint32_t SandboxBag::FightPower(const SandboxRole& role) const {
  // A piece is worth what its tip says, counted as it is worn.
  int worth = 0;
  for (const auto& [slot, piece] : worn) worth += Utility::WornPieceComat(piece, StrengthenLevel(role, slot));
  // The emblems count together, as the emblem window adds them up.
  if (const auto* emblems = role.Existing<SandboxEmblems>()) {
    List<ProtoBuf::Attr> inlaid;
    for (const auto& [id, slot] : emblems->slots) {
      if (const auto emblem = ConfigMgr::GetEmblemEmblemCfg(static_cast<int>(slot.itemId))) {
        Utility::AddEmblemAttributes(inlaid, *emblem);
      }
    }
    worth += Utility::GetComat(inlaid);
  }
  worth += Utility::GetComat(MasterGives(role)) + Utility::GetComat(MountsGive(role));
  uint32_t points = 0;
  for (int index = 0; index < kSpentKinds; ++index) {
    points += role.Attribute(static_cast<PlayerAttr>(static_cast<int>(PlayerAttr::P_ATTR_POINT_POWER) + index));
  }
  return SandboxRole::kBareFightPower + static_cast<uint32_t>(std::max(worth, 0)) +
         points * SandboxRole::kPowerPerPoint;
}

void SandboxBag::SetFigures(const SandboxRole& role, const std::function<void(PlayerAttr, uint32_t)>& set) const {
  set(PlayerAttr::P_FIGHT_POWER, FightPower(role));
  const List<Attr> own = OwnFigures(role);
  const List<Attr> gained = Gained(*this, role);
  for (const PlayerAttr attribute : kSheetFigures) set(attribute, ValueIn(own, attribute) + ValueIn(gained, attribute));
  // Taking a piece off never leaves more than the whole, and putting one on adds to the whole alone.
  for (const auto [current, whole] :
       {std::pair{PlayerAttr::P_HP, PlayerAttr::P_MAX_HP}, std::pair{PlayerAttr::P_MP, PlayerAttr::P_MAX_MP}}) {
    if (role.Attribute(current) > role.Attribute(whole)) set(current, role.Attribute(whole));
  }
}

void SandboxBag::TellFightPower(SandboxServer& server) {
  SandboxWorld& world = SandboxWorld::Of(server);
  Of(server).SetFigures(server.State<Accounts>().Playing(), [&](PlayerAttr attribute, uint32_t value) {
    if (world.PlayerAttribute(attribute) == value) return;
    if (attribute == PlayerAttr::P_HP) return world.SetPlayerHealth(value);
    world.SetPlayerAttribute(attribute, value);
  });
}

void SandboxBag::SetWorthOnEntry(SandboxServer& server) {
  SandboxRole& role = server.State<Accounts>().Playing();
  // A role that left whole comes back whole, however its whole is counted now; one that left fallen stays fallen.
  const bool wholeHealth = role.Attribute(PlayerAttr::P_HP) >= role.Attribute(PlayerAttr::P_MAX_HP);
  const bool wholeMana = role.Attribute(PlayerAttr::P_MP) >= role.Attribute(PlayerAttr::P_MAX_MP);
  const uint32_t standing = role.info.curstate();
  SandboxBag& bag = Of(server);
  for (auto* pieces : {&bag.items, &bag.worn}) {
    for (auto& [place, piece] : *pieces) MakeWhole(piece);
  }
  bag.SetFigures(role, [&](PlayerAttr attribute, uint32_t value) { role.SetAttribute(attribute, value); });
  if (wholeHealth && role.Attribute(PlayerAttr::P_HP) > 0) {
    role.SetAttribute(PlayerAttr::P_HP, role.Attribute(PlayerAttr::P_MAX_HP));
  }
  if (wholeMana) role.SetAttribute(PlayerAttr::P_MP, role.Attribute(PlayerAttr::P_MAX_MP));
  role.info.set_curstate(standing);
}

}  // namespace kelm
