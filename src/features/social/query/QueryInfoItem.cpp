/*
 * Fills one character's record from a detail message, whether the server sent it or InitRobotInfo
 * put it together from a table row. InitNetData passes the message to InitPlayerData, which copies
 * attributes, looks and then equipment. A robot takes the same path once its stats and pieces are
 * in the message, so its record has the same shape as a player's. Pieces and slots live in two
 * libraries that refer to each other, and they are filled in that order.
 */
#include "features/social/query/QueryInfoItem.h"

#include "base/Checked.h"
#include "base/Text.h"
#include "config/tables/Arena.h"
#include "config/tables/Equip.h"
#include "core/Log.h"
#include "features/bag/BagLibrary.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "protocol/Attributes.h"
#include "protocol/Enums.h"
#include "protocol/Social.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

// The primary stats that a robot of that level and profession has.
void SetRobotStats(QueryCharacterDetailInfo& info, uint32_t level, int profession) {
  // Level 61 gives a base of 605: main is 302 + 5 = 307, quarter 151 and eighth 75. The integer
  // divisions drop the fractions, and main adds the remainder of base by 8.
  const uint32_t base = level * 5 + 300;
  const uint32_t main = base / 2 + base % 8;
  const uint32_t quarter = base / 4;
  const uint32_t eighth = base / 8;
  switch (profession) {
    case static_cast<int>(ECharacterProf::ECHARACTER_PROF_WARRIOR):
      info.set_power(main);
      info.set_physique(quarter);
      info.set_precision(eighth);
      info.set_endurance(eighth);
      break;
    case static_cast<int>(ECharacterProf::ECHARACTER_PROF_MAGICIAN):
      info.set_intelligence(main);
      info.set_physique(eighth);
      info.set_precision(quarter);
      info.set_endurance(eighth);
      break;
    case static_cast<int>(ECharacterProf::ECHARACTER_PROF_ASSASSIN):
      info.set_power(main);
      info.set_agility(quarter);
      info.set_endurance(eighth);
      info.set_physique(eighth);
      break;
    case static_cast<int>(ECharacterProf::ECHARACTER_PROF_ARCHER):
      info.set_power(main);
      info.set_precision(quarter);
      info.set_endurance(eighth);
      info.set_physique(eighth);
      break;
    // An unknown profession gets no primary stats; the other fields of the sheet are still filled
    // by the caller.
    default:
      break;
  }
}

}  // namespace

// The pointer is const and set here, so the record exists for the whole life of the entry and the
// code below uses it without a check.
QueryInfoItem::QueryInfoItem() : property(New<PlayerProperty>()) {}

// Worn pieces and their slots point at each other; emptying both lets a replaced entry go.
QueryInfoItem::~QueryInfoItem() {
  property->equipLib->ClearAllToCache();
  property->equipSlotLib->ClearAllToCache();
}

// The pet argument is not used. Without character info the record keeps what it had and only a log
// line is written.
void QueryInfoItem::InitNetData(const QueryCharacterDetailInfo* characterInfo, const QueryPetDetailInfo*) {
  if (!characterInfo) {
    Log::Info("No role data");
    return;
  }
  InitPlayerData(*characterInfo);
}

void QueryInfoItem::InitPlayerData(const QueryCharacterDetailInfo& info) {
  PlayerProperty& record = *property;
  record.SetAttr(PlayerAttr::P_FIGHT_POWER, info.fightPower());
  record.name = info.name();
  record.SetAttr(PlayerAttr::P_LEVEL, info.level());
  record.id = info.id();
  record.SetAttr(PlayerAttr::P_PROF, info.prof());
  record.SetAttr(PlayerAttr::P_USE_TITLE, info.title());
  record.SetAttr(PlayerAttr::P_OFFICIAL, info.official());
  record.SetAttr(PlayerAttr::P_KNIGHT, info.knight());
  record.SetAttr(PlayerAttr::P_CAMP_SCORE, info.contribute());
  record.SetAttr(PlayerAttr::P_CAMP_PRESTIGE, info.prestige());
  record.SetAttr(PlayerAttr::P_CAMP_ID, info.camp());
  record.unionName = info.guildName();
  record.SetAttr(PlayerAttr::P_HP, info.hp());
  record.SetAttr(PlayerAttr::P_MAX_HP, info.maxHp());
  record.SetAttr(PlayerAttr::P_MP, info.mp());
  record.SetAttr(PlayerAttr::P_MAX_MP, info.maxMp());
  record.SetAttr(PlayerAttr::P_EXP, info.exp());
  record.SetAttr(PlayerAttr::P_EXPMAX, info.expMax());
  record.isFriend = info.isFriend() == 1;
  record.SetAttr(PlayerAttr::P_POWER, info.power());
  record.SetAttr(PlayerAttr::P_INTELLIGENCE, info.intelligence());
  record.SetAttr(PlayerAttr::P_AGILITY, info.agility());
  record.SetAttr(PlayerAttr::P_PHYSIQUE, info.physique());
  record.SetAttr(PlayerAttr::P_ENDURANCE, info.endurance());
  record.SetAttr(PlayerAttr::P_PRECISION, info.precision());
  record.SetAttr(PlayerAttr::P_AP, info.ap());
  record.SetAttr(PlayerAttr::P_MAT, info.mat());
  record.SetAttr(PlayerAttr::P_DP, info.dp());
  record.SetAttr(PlayerAttr::P_MDP, info.mdp());
  record.SetAttr(PlayerAttr::P_PHYHIT, info.phyhit());
  record.SetAttr(PlayerAttr::P_PHYDODGE, info.phydodge());
  record.SetAttr(PlayerAttr::P_MAGHIT, info.maghit());
  record.SetAttr(PlayerAttr::P_MAGDODGE, info.magdodge());
  record.SetAttr(PlayerAttr::P_PHYCRIT, info.phycrit());
  record.SetAttr(PlayerAttr::P_MAGCRIT, info.magcrit());
  record.SetAttr(PlayerAttr::P_PHYTOUGHNESS, info.phytoughness());
  record.SetAttr(PlayerAttr::P_MAGTOUGHNESS, info.magtoughness());
  record.SetAttr(PlayerAttr::P_PHYCRITMUL, info.phycritmul());
  record.SetAttr(PlayerAttr::P_MAGCRITMUL, info.magcritmul());
  record.SetAttr(PlayerAttr::P_RESTORE_HP, info.hprecover());
  record.SetAttr(PlayerAttr::P_RESTORE_MP, info.mprecover());
  // A speed far out of range stops at the limit rather than wrapping into a small or negative one.
  record.SetAttr(PlayerAttr::P_MSPEED, static_cast<uint32_t>(TruncateToInt(static_cast<double>(info.speed()) * 1000)));
  record.SetAttr(PlayerAttr::P_PHYDAMCHECK, info.phydamcheck());
  record.SetAttr(PlayerAttr::P_MAGDAMCHECK, info.magdamcheck());
  record.SetAttr(PlayerAttr::P_PHYDEFCHECK, info.phydefcheck());
  record.SetAttr(PlayerAttr::P_MAGDEFCHECK, info.magdefcheck());
  record.SetAttr(PlayerAttr::P_GENDER, info.sex());
  // Without a look the class and sex still make a figure; a property that was never given one has no body at all.
  if (info.has_facade()) {
    record.SetFacadeProto_Property(info.facade(), false);
  } else if (info.prof() != 0 && info.sex() != 0) {
    record.SetFacadeProto_Property(CharFacadeProto(), false);
  }
  record.spauseName = info.companyname();
  online = info.isOnline();
  realOnline = info.isRelOnline();
  teamID = static_cast<int>(info.teamId());

  // A message with no worn pieces ends here, and its slots are not read either.
  if (info.equips().IsEmpty()) return;
  record.equipLib->ClearAllToCache();
  // Of 70 pieces the first 64 are shown and the warning names both numbers; the limit also bounds
  // how many items the loop asks the library for.
  const int count = std::min(info.equips().Count(), kMaxEquips);
  if (count < info.equips().Count())
    Log::Warning("a query names {0} worn pieces; {1} are shown", info.equips().Count(), count);
  for (int i = 0; i < count; ++i) {
    const Ptr<EquipItem> piece = record.equipLib->getItemAtIndexWillSetData<EquipItem>(i);
    // Each piece gets the slot library now, while the slots themselves are loaded only after all
    // the pieces, when the equipment library they are given is complete.
    piece->InitNetData(info.equips()[i], false, record.equipSlotLib);
  }
  List<EquipSlotProto> slots = info.slots();
  // The slots keep to the same limit as the pieces: of 70, RemoveRange drops the 6 from index 64
  // on.
  if (slots.Count() > kMaxEquips) slots.RemoveRange(kMaxEquips, slots.Count() - kMaxEquips);
  record.equipSlotLib->InitNetData(slots, record.equipLib);
}

// Builds a detail message as if the server had sent it. An unknown id returns before the entry is
// touched, so its type and record stay.
bool QueryInfoItem::InitRobotInfo(int id) {
  const auto row = ConfigMgr::GetArenaRobotCfg(id);
  if (!row) return false;
  QueryCharacterDetailInfo info;
  info.set_id(static_cast<uint64_t>(id));
  info.set_level(static_cast<uint32_t>(row->robotLv));
  info.set_prof(static_cast<uint32_t>(row->robotProfession));
  info.set_camp(static_cast<uint32_t>(row->camp));
  info.set_sex(static_cast<uint32_t>(row->sex));
  info.set_fightPower(static_cast<uint32_t>(row->sword));
  // Both hp and its maximum come from maxHP, and mp likewise from maxMP, so a robot is shown at
  // full health and mana.
  info.set_hp(static_cast<uint32_t>(row->maxHP));
  info.set_maxHp(static_cast<uint32_t>(row->maxHP));
  info.set_mp(static_cast<uint32_t>(row->maxMP));
  info.set_maxMp(static_cast<uint32_t>(row->maxMP));
  info.set_ap(static_cast<uint32_t>(row->ap));
  info.set_mat(static_cast<uint32_t>(row->mat));
  info.set_dp(static_cast<uint32_t>(row->dp));
  info.set_mdp(static_cast<uint32_t>(row->mdp));
  info.set_phyhit(static_cast<uint32_t>(row->phyHit));
  info.set_maghit(static_cast<uint32_t>(row->magHit));
  info.set_phydodge(static_cast<uint32_t>(row->phyDodge));
  info.set_magdodge(static_cast<uint32_t>(row->magDodge));
  info.set_phycrit(static_cast<uint32_t>(row->phyCrit));
  info.set_magcrit(static_cast<uint32_t>(row->magCrit));
  info.set_phytoughness(static_cast<uint32_t>(row->phyToughness));
  info.set_magtoughness(static_cast<uint32_t>(row->magToughness));
  info.set_phycritmul(static_cast<uint32_t>(row->phyCritMul));
  info.set_magcritmul(static_cast<uint32_t>(row->magCritMul));
  SetRobotStats(info, static_cast<uint32_t>(row->robotLv), row->robotProfession);
  info.set_name(row->robotname);
  info.set_isOnline(false);
  // The table always gives two pieces: the weapon and the clothes.
  CharFacadeProto facade;
  facade.set_weapon_id(static_cast<uint32_t>(row->equip.GetOr(0)));
  facade.set_clothes_id(static_cast<uint32_t>(row->equip.GetOr(1)));
  info.set_facade(facade);
  for (const int equipID : row->equip) {
    if (equipID != 0) AddRobotEquipInfo(info, equipID);
  }
  // Comes after all the setters, as InitPlayerData copies the message as it stands now; a piece
  // added later would not reach the record.
  InitNetData(&info, nullptr);
  // Makes the entry answer to a role-and-pet lookup in QueryDataLibrary; a failed row lookup never
  // gets this far.
  type = 6;
  return true;
}

void QueryInfoItem::AddRobotEquipInfo(QueryCharacterDetailInfo& info, int equipID) {
  const auto row = ConfigMgr::GetEquipEquipCfg(equipID);
  // The robot then goes without this one piece; the caller carries on with the rest.
  if (!row) {
    Log::Warning("a robot wears the piece {0}, which has no row", equipID);
    return;
  }
  ItemProtoInfo item;
  item.set_index(row->position);
  item.set_item_id(static_cast<uint32_t>(equipID));
  item.set_item_num(1);
  item.set_identify(true);
  for (const auto& attribute : row->attribute) {
    if (attribute.type == 0) continue;
    Attr extra;
    extra.set_AttrNum(static_cast<uint32_t>(attribute.type));
    // The lower bound of the table's range is used, so a given piece has the same values each
    // time.
    extra.set_Attrvalue(static_cast<uint32_t>(attribute.valueMin));
    item.baseattr().Add(extra);
  }
  const std::vector<std::string> types = Split(row->refineAttribute_typeLibrary, ',');
  const std::vector<std::string> values = Split(row->refineAttribute_valueMin, ',');
  // The shortest of the three limits wins: refineAttributeDown 3 with types "5,7" and values
  // "10,20,30" yields the pairs 5/10 and 7/20. Text that is no number becomes 0 and its pair is
  // still added.
  for (int i = 0; i < row->refineAttributeDown; ++i) {
    if (static_cast<size_t>(i) >= types.size() || static_cast<size_t>(i) >= values.size()) break;
    Attr refine;
    refine.set_AttrNum(ParseUInt(types[i]).value_or(0));
    refine.set_Attrvalue(ParseUInt(values[i]).value_or(0));
    item.refineex().Add(refine);
  }
  // Each piece brings its own slot with the same index, and only that index is set.
  EquipSlotProto slot;
  slot.set_index(row->position);
  info.slots().Add(slot);
  info.equips().Add(item);
}

}  // namespace kelm
