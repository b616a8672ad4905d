/*
 * Answers questions about actor states from small constant tables and fills the slots of an
 * appearance from the configuration. State names go through a lazily built table and IndexOfName,
 * and changes of form go through Partner. The slot functions share one signature, even where they
 * ignore class or sex, because FacadeProp calls them through function pointers. Apart from the
 * three display switches nothing here changes after it is set up, so the calls need no order.
 */
#include "world/actors/ActorStatic.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/EnumNames.h"
#include "base/Text.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Equip.h"
#include "config/tables/Mount.h"
#include "config/tables/Role.h"
#include "core/Log.h"
#include "protocol/Common.h"
#include "world/actors/FacadeProp.h"
#include "world/presentation/model/EquipEffect.h"

namespace kelm {
namespace {

using enum enumActorState;
using Names = std::array<std::string, static_cast<size_t>(COUNT)>;
using StatePair = std::pair<enumActorState, enumActorState>;

// Any other value for the sex takes the women's model.
constexpr uint32_t kMale = 1;
constexpr uint32_t kLoginClothId = 1;
// A float, so that the division in GetRide keeps its fraction.
constexpr float kThousandths = 1000;

// By their numbers, of which 0 is no variant.
constexpr std::string_view kVariants[] = {"", "leisure01", "leisure02"};

// States that do not count as fighting. None is among them, which makes an actor without a state
// machine peaceful.
constexpr enumActorState kPeaceful[] = {None,  IDLE,      LEISURE,      RUN,      BORN,    NEAR, WALK,
                                        POWER, RIDE_IDLE, RIDE_LEISURE, RIDE_RUN, COLLECT, DIG,  FISH};
constexpr enumActorState kEndInIdle[] = {BORN, POWER, LEISURE, TASK, ATTACK_ATTACKED};
constexpr enumActorState kLifeSkills[] = {DIG, FISH, COLLECT};
constexpr enumActorState kAllowMounting[] = {IDLE, RIDE_IDLE, RUN, RIDE_RUN, LEISURE};

// The ranges of the behaviours reach past those that have names.
constexpr auto kLastPeacefulBehavior = static_cast<enumActorState>(96);
// The gestures run past the last peaceful behaviour: 97 and 98 lie in this range but beyond the
// other one.
constexpr auto kFirstGesture = static_cast<enumActorState>(81);
constexpr auto kLastGesture = static_cast<enumActorState>(98);

// A plain state is no key here, so RUN has no partner and does not map to itself.
constexpr StatePair kPlainForms[] = {
    {ATTACK_IDLE, IDLE},     {RIDE_IDLE, IDLE}, {ATTACK_RUN, RUN}, {RIDE_RUN, RUN}, {RIDE_ATTACKED, ATTACK_ATTACKED},
    {RIDE_LEISURE, LEISURE},
};
// RIDE_ATTACKED is no key: a rider whose state is set to it again comes off.
constexpr StatePair kOnMounting[] = {
    {RIDE_IDLE, RIDE_IDLE},
    {IDLE, RIDE_IDLE},
    {ATTACK_IDLE, RIDE_IDLE},
    {LEISURE, RIDE_IDLE},
    {RIDE_LEISURE, RIDE_LEISURE},
    {RIDE_RUN, RIDE_RUN},
    {RUN, RIDE_RUN},
    {WALK_BACK, RIDE_RUN},
    {ATTACK_RUN, RIDE_RUN},
    {ATTACK_ATTACKED, RIDE_ATTACKED},
};
// Leisure on a mount ends in IDLE, whereas kPlainForms maps it to LEISURE.
constexpr StatePair kOnDismounting[] = {
    {RIDE_IDLE, IDLE},
    {RIDE_LEISURE, IDLE},
    {RIDE_RUN, RUN},
    {RIDE_ATTACKED, ATTACK_ATTACKED},
};

bool IsAmong(std::span<const enumActorState> states, enumActorState state) {
  return std::ranges::find(states, state) != states.end();
}

// Both ends belong to the range, and it rests on the order of the enum's numbers. A state inserted
// into the enum can silently join a family.
bool IsBetween(enumActorState first, enumActorState last, enumActorState state) {
  return state >= first && state <= last;
}

// The first pair with this key wins, so a key should stand in a table once.
enumActorState Partner(std::span<const StatePair> pairs, enumActorState state) {
  const auto found = std::ranges::find(pairs, state, &StatePair::first);
  return found == pairs.end() ? kNoState : found->second;
}

// Built on first use and kept. Entry 0 is left empty, and IndexOfName and getStateStr depend on
// that.
const Names& StateNameTable() {
  static const Names names = [] {
    Names table;
    for (size_t state = 1; state < table.size(); ++state) {
      table[state] = ToLower(EnumName(static_cast<enumActorState>(state)));
    }
    return table;
  }();
  return names;
}

// Tries the name, then the fallback. Among the variants, "leisure02" gives 2, and an unknown name
// with the fallback "leisure01" gives 1. An empty text is passed over, as it would otherwise match
// the empty entry 0. The result is -1 if neither is found.
template <class Table>
int IndexOfName(const Table& names, std::string_view name, std::string_view fallback) {
  for (const std::string_view wanted : {name, fallback}) {
    const auto found = std::ranges::find(names, wanted);
    if (!wanted.empty() && found != std::end(names)) return static_cast<int>(found - std::begin(names));
  }
  return -1;
}

// The member pointer picks the column, so one lookup serves the login clothes, the ordinary
// clothes and the weapon.
std::string BornModel(uint32_t prof, uint32_t sex, std::string RoleBornConfig::* column) {
  if (const Row<RoleBornConfig> born = ConfigMgrEx::GetBornConfig(prof, sex)) return (*born).*column;
  Log::Error("No row for class {0} and sex {1}", prof, sex);
  return {};
}

std::string EquipmentModel(uint32_t id, uint32_t sex) {
  if (const auto row = ConfigMgr::GetEquipEquipCfg(id)) return sex == kMale ? row->displayModelM : row->displayModelW;
  Log::Error("No equipment {0}", id);
  return {};
}

}  // namespace

void ActorStatic::onShowRide(bool shown) { showRide = shown; }
void ActorStatic::onShowPlayerModle(bool shown) { showPlayerModel = shown; }
void ActorStatic::onShowBuff(bool shown) { showBuff = shown; }

const std::string& ActorStatic::getStateStr(enumActorState state) {
  const auto index = static_cast<size_t>(state);
  const Names& names = StateNameTable();
  // A number outside the table, negative ones included, falls back to the empty entry 0.
  return names[index < names.size() ? index : 0];
}

enumActorState ActorStatic::getState(std::string_view name, std::string_view fallback) {
  return static_cast<enumActorState>(IndexOfName(StateNameTable(), name, fallback));
}

int ActorStatic::getStateExtend(std::string_view name, std::string_view fallback) {
  return IndexOfName(kVariants, name, fallback);
}

enumActorState ActorStatic::getStateExtend(std::string_view name) {
  // Compares beginnings, not whole names: "leisure02" belongs to LEISURE, and "attack02" to
  // ATTACK.
  for (const enumActorState state : {LEISURE, ATTACK}) {
    if (name.starts_with(getStateStr(state))) return state;
  }
  return kNoState;
}

bool ActorStatic::CanMapMove(enumActorState state) {
  // Everything is allowed but digging and two ranges of attack states, ends included. ATTACK_IDLE
  // and the like pass or fail by their place in the enum.
  return state != DIG && !IsBetween(ATTACK02, ATTACK_CHARGE, state) && !IsBetween(ATTACK_SKILL03, ATTACK_BACK, state);
}

bool ActorStatic::inNonAttack(enumActorState state) {
  return IsAmong(kPeaceful, state) || IsBetween(BEHAVIOR_Start, kLastPeacefulBehavior, state);
}

bool ActorStatic::noSendRide(enumActorState state) {
  return IsAmong(kLifeSkills, state) || IsBetween(kFirstGesture, kLastGesture, state);
}

bool ActorStatic::needIdle(enumActorState state) { return IsAmong(kEndInIdle, state); }
bool ActorStatic::canRide(enumActorState state) { return IsAmong(kAllowMounting, state); }
enumActorState ActorStatic::getState(enumActorState state) { return Partner(kPlainForms, state); }

// The two directions are not mirror images. WALK_BACK becomes RIDE_RUN on mounting, and RIDE_RUN
// becomes RUN on dismounting.
enumActorState ActorStatic::getRideState(enumActorState state, bool mounting) {
  return mounting ? Partner(kOnMounting, state) : Partner(kOnDismounting, state);
}

void ActorStatic::GetClothLogin(uint32_t prof, uint32_t sex, FacadePropItem& slot) {
  slot.id = kLoginClothId;
  slot.res = BornModel(prof, sex, &RoleBornConfig::loginAvata);
}

void ActorStatic::GetCloth(uint32_t id, uint32_t prof, uint32_t sex, FacadePropItem& slot) {
  slot.id = id;
  // Id 0 means nothing is worn and shows the model the character was born with. An unknown id does
  // not fall back to that model but leaves the path empty. GetWeapon follows the same rule.
  slot.res = id != 0 ? EquipmentModel(id, sex) : BornModel(prof, sex, &RoleBornConfig::roleAvata);
}

void ActorStatic::GetWeapon(uint32_t id, uint32_t prof, uint32_t sex, FacadePropItem& slot) {
  slot.id = id;
  slot.res = id != 0 ? EquipmentModel(id, sex) : BornModel(prof, sex, &RoleBornConfig::weaponAvata);
}

void ActorStatic::GetFashion(uint32_t id, uint32_t prof, uint32_t sex, FacadePropItem& slot) {
  slot.id = id;
  // The path is emptied first, so without a fashion or without its row the ordinary clothes show
  // through in FacadeProp.
  slot.res.clear();
  if (id == 0) return;
  if (const Row<EquipFashionConfig> row = ConfigMgr::GetEquipFashionCfg(id)) {
    // Professions count from 1 and the models from 0, so profession 1 reads index 0.
    slot.res = FashionModel(*row, prof - 1, sex);
  } else {
    Log::Error("No fashion {0}", id);
  }
}

std::string ActorStatic::FashionModel(const EquipFashionConfig& row, uint32_t index, uint32_t sex) {
  if (!row.displayModel.HasIndex(index)) {
    // Adds the 1 back, so that the log shows the profession and not the index.
    Log::Error("fashion {0} has no model for profession {1}", row.id, index + 1);
    return {};
  }
  const EquipFashionDisplayModelConfig& model = row.displayModel[index];
  return sex == kMale ? model.m : model.w;
}

void ActorStatic::GetRide(uint32_t id, uint32_t, uint32_t, FacadePropItem& slot) {
  if (const auto row = id != 0 ? ConfigMgr::GetMountMountCfg(id) : nullptr) {
    // The slot's second path is passed back in and so survives, while the failing branch below
    // empties both paths.
    slot.set(id, row->resource, slot.res2);
    // A deviation of 1500 becomes 1.5.
    slot.value = row->deviation / kThousandths;
    return;
  }
  if (id != 0) Log::Error("No mount {0}", id);
  slot.set(id, "", "");
  slot.value = 0;
}

void ActorStatic::getEftWeapon(uint32_t id, uint32_t prof, uint32_t, FacadePropItem& slot) {
  slot.id = id;
  slot.res = EquipEffect::getEfxWeapon(id, prof);
}

void ActorStatic::getEftCloth(uint32_t id, uint32_t, uint32_t, FacadePropItem& slot) {
  slot.id = id;
  slot.res = EquipEffect::getEfxCloth(id);
}

// These three do not store the id either, so the slot's id still differs on the next checked
// update and they are called again, with no effect.
void ActorStatic::GetWing(uint32_t, uint32_t, uint32_t, FacadePropItem&) {}
void ActorStatic::GetDW(uint32_t, uint32_t, uint32_t, FacadePropItem&) {}
void ActorStatic::GetYK(uint32_t, uint32_t, uint32_t, FacadePropItem&) {}

Vec3 ActorStatic::ToVector3(const Vector3PB& vector) { return {vector.x(), vector.y(), vector.z()}; }

Vector3PB ActorStatic::ToVector3PB(Vec3 vector) {
  Vector3PB message;
  message.set_x(vector.x);
  message.set_y(vector.y);
  message.set_z(vector.z);
  return message;
}

List<Vec3> ActorStatic::ToVector3List(const List<Vector3PB>& vectors) {
  List<Vec3> points;
  for (const Vector3PB& vector : vectors) points.Add(ToVector3(vector));
  return points;
}

}  // namespace kelm
