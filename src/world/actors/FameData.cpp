/*
 * Turns the fame table into one reward entry per row, filled in for the main player's profession.
 * The caller's claimed ids and the current fame settle each entry's first state; later changes go
 * through set_state, which signals the listeners.
 */
#include "world/actors/FameData.h"

#include "config/tables/Equip.h"
#include "config/tables/Fame.h"
#include "world/actors/GameData.h"

namespace kelm {

FameRewardData::FameRewardData(const FameFameConfig& row, bool claimed) : id(row.fameId), pointRequired(row.fameNeed) {
  const int profession = static_cast<int>(GameData::playerProperty()->prof());
  const int index = row.fame.FindIndex([&](const auto& entry) { return entry.profession == profession; });
  if (index >= 0) {
    itemId = row.fame[index].reward;
    icon = "UI/Texture/Fame/" + row.fame[index].Pic;
    if (const auto equipment = ConfigMgr::GetEquipEquipCfg(itemId)) itemName = equipment->name;
  }

  // Claimed wins over reached. The field is written directly, as nobody can listen to
  // OnStateChange before the constructor ends.
  if (claimed) {
    _state = FameRewardState::Claimed;
  } else if (IsReached()) {
    _state = FameRewardState::Claimable;
  }
}

// Compares by value across signedness: with a plain >=, a requirement of -1 would turn into
// 4294967295.
bool FameRewardData::IsReached() const { return std::cmp_greater_equal(GameData::Inst().FamePoint(), pointRequired); }

void FameRewardData::set_state(FameRewardState state) {
  _state = state;
  OnStateChange(state);
}

FameData::FameData(const List<uint32_t>& claimedIds) {
  for (const auto& row : ConfigMgr::Inst().FameFame.configs()) {
    rewards.Add(New<FameRewardData>(*row, claimedIds.Contains(static_cast<uint32_t>(row->fameId))));
  }
}

void FameData::SetRewardState(uint32_t id) {
  const auto reward = rewards.Find([&](const auto& each) { return each->id == static_cast<int>(id); });
  if (reward) reward->set_state(FameRewardState::Claimed);
}

}  // namespace kelm
