/*
 * Keeps the pending notices as bits of one value and signals OnDataChange when that value changes.
 * AddNotice, RemoveNotice and ClearAll all write through set_data, and AddNotice first asks
 * IsUnlocked whether the kind is open. Refresh and CheckAchv query the feature managers and add
 * what they find, so a notice stays until something removes it.
 */
#include "hud/RedpointMgr.h"

#include "combat/skills/UISkillMgr.h"
#include "features/emblems/UIAchievementMgr.h"
#include "features/emblems/UIGodshipMgr.h"
#include "features/guides/Unlocks.h"
#include "protocol/Attributes.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr int kAchievementKinds = 4;

int Bits(RedpointType kinds) { return static_cast<int>(kinds); }

}  // namespace

void RedpointMgr::set_data(RedpointType kinds) {
  // The new value is stored before the signal goes out, so a listener that reads data() sees it.
  // Setting an equal value signals nothing.
  if (std::exchange(m_data, kinds) != kinds) OnDataChange();
}

void RedpointMgr::AddNotice(RedpointType kind) {
  if (IsUnlocked(kind)) set_data(RedpointType(Bits(m_data) | Bits(kind)));
}

// The other bits stay as they are: with None and Skill set, 1 | 4 = 5, and removing Skill leaves
// 1.
void RedpointMgr::RemoveNotice(RedpointType kind) { set_data(RedpointType(Bits(m_data) & ~Bits(kind))); }

bool RedpointMgr::Contain(RedpointType kind) const { return (Bits(m_data) & Bits(kind)) != 0; }

void RedpointMgr::ClearAll() { set_data(RedpointType::None); }

void RedpointMgr::Refresh() {
  // Unspent points count only once the points are open to the player.
  if (GameData::Inst().HasAttPoint() &&
      Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_ADDPOINT, false)) {
    AddNotice(RedpointType::Attribute);
  }
  if (UISkillMgr::Inst().CanElevateSkill()) AddNotice(RedpointType::Skill);
  if (UIGodshipMgr::Inst().HasUpgradeableItem()) AddNotice(RedpointType::Godship);
}

void RedpointMgr::CheckAchv() {
  for (int kind = 1; kind <= kAchievementKinds; ++kind) CheckAchievement(kind);
}

void RedpointMgr::CheckAchievement(int kind) {
  if (UIAchievementMgr::Inst().CanCollectAchievementToSingle(static_cast<AchievementModuleType>(kind)))
    AddNotice(AchvMap(kind));
}

void RedpointMgr::RemoveAchvNotice(int kind) { RemoveNotice(AchvMap(kind)); }

RedpointType RedpointMgr::AchvMap(int kind) {
  if (kind < 1 || kind > kAchievementKinds) return RedpointType::None;
  // The achievement bits must stay consecutive and in the order of the kinds. Kind 3 gives 32 << 2
  // = 128, which is Achv_Equip.
  return RedpointType(Bits(RedpointType::Achv_Person) << (kind - 1));
}

bool RedpointMgr::IsUnlocked(RedpointType kind) {
  const int function = UnlockMap(kind);
  // An id of 0 means that nothing gates the kind, as with Fame, which takes the default case of
  // UnlockMap.
  return function == 0 || Utility::IsOpenSystem(FunctionUnlock_ID_TYPE(function), false);
}

int RedpointMgr::UnlockMap(RedpointType kind) {
  using enum FunctionUnlock_ID_TYPE;
  switch (kind) {
    case RedpointType::Attribute:
      return static_cast<int>(FunctionUnlock_ID_TYPE_ADDPOINT);
    case RedpointType::Skill:
      return static_cast<int>(FunctionUnlock_ID_TYPE_SKILL);
    case RedpointType::Godship:
      return static_cast<int>(FunctionUnlock_ID_TYPE_BREACH);
    case RedpointType::Achv_Person:
    case RedpointType::Achv_Social:
    case RedpointType::Achv_Equip:
    case RedpointType::Achv_Adv:
      return static_cast<int>(FunctionUnlock_ID_TYPE_ACHIEVEMENT);
    default:
      return 0;
  }
}

}  // namespace kelm
