/*
 * Files the main player's skills twice, in a slot chosen by the configured type and in a
 * dictionary by id. Both lead to the same cell, so a change made through one is seen through the
 * other. Adding, removing or replacing the whole list runs the callback; updating, opening and
 * swapping a single skill do not.
 */
#include "combat/skills/SkillData.h"

#include <optional>

#include "config/tables/Skill.h"
#include "core/Log.h"
#include "protocol/World.h"

namespace kelm {
namespace {

// Types 1 to 8 go to slots 0 to 7. A skill without a row or with type 0 shares the last slot with
// type 8, and type 9 is logged and refused.
std::optional<int> SlotOf(const SkillCell& skill) {
  const auto row = ConfigMgr::GetSkillSkillCfg(skill.skillId());
  const int type = row ? row->skillType : 0;
  if (type <= 0) return SkillData::UNSHOWN;
  if (type <= SkillData::kSlotCount) return type - 1;
  Log::Error("skill {0} is of type {1}, which has no slot", skill.skillId(), type);
  return std::nullopt;
}

void Fill(SkillCellData& cell, const SkillCell& skill) {
  cell.skillId = skill.skillId();
  cell.skillLevel = skill.skillLev();
  cell.skillCd = static_cast<int32_t>(skill.cd()) / 1000;
}

}  // namespace

void SkillData::SetSkillList(const List<SkillCell>& skills) {
  mIndex = List<Ptr<SkillCellData>>::Filled(kSlotCount);
  idDict.Clear();
  // A later skill takes the slot from an earlier one, so going backwards lets the first in the
  // list keep it. The others can still be found by id.
  for (const SkillCell& skill : skills.Reversed()) InitSkillCellData(skill);
}

bool SkillData::InitSkillCellData(const SkillCell& skill) {
  const auto slot = SlotOf(skill);
  if (!slot) return false;
  const auto cell = New<SkillCellData>();
  cell->index = *slot;
  Fill(*cell, skill);
  mIndex[*slot] = cell;
  idDict.Set(cell->skillId, cell);
  return true;
}

void SkillData::AddSkillCellData(const SkillCell& skill) {
  if (InitSkillCellData(skill)) AnnounceChange();
}

void SkillData::RemoveSkillCellData(const SkillCell& skill) {
  const auto slot = SlotOf(skill);
  if (!slot) return;
  mIndex[*slot] = nullptr;
  idDict.Remove(skill.skillId());
  AnnounceChange();
}

void SkillData::ReplaceAllSkills(const List<SkillCell>& skills) {
  SetSkillList(skills);
  AnnounceChange();
}

void SkillData::UpdateSkillCellData(const SkillCell& skill) {
  // Only a skill that was not known before is noted as new; OpenSkillCellData notes a known one as
  // well.
  if (!Refresh(skill) && InitSkillCellData(skill)) NewOpenSkills.Add(skill.skillId());
}

void SkillData::OpenSkillCellData(const SkillCell& skill) {
  if (Refresh(skill) || InitSkillCellData(skill)) NewOpenSkills.Add(skill.skillId());
}

void SkillData::ReplaceSkillCellData(const SkillCell& oldSkill, const SkillCell& newSkill) {
  const auto cell = GetSkillCellDataBySkillId(oldSkill.skillId());
  if (!cell) return;
  // The cell keeps its slot, and the old id stays in the dictionary, so that Refresh can still
  // find the cell by it.
  Fill(*cell, newSkill);
  idDict.Set(cell->skillId, cell);
}

Ptr<SkillCellData> SkillData::GetSkillCellDataByIndex(int slot) const { return mIndex.GetOr(slot); }

Ptr<SkillCellData> SkillData::GetSkillCellDataBySkillId(int skillId) const { return idDict.GetOr(skillId); }

bool SkillData::Refresh(const SkillCell& skill) {
  const auto cell = GetSkillCellDataBySkillId(skill.skillId());
  if (!cell) return false;
  // While a buff has put another skill in this one's place, that one stays there.
  const int inPlace = cell->skillId;
  // Fill also overwrites the id, hence the copy above. If 100 has been replaced by 200, news of
  // 100 changes the level and cooldown, but the cell still says 200.
  Fill(*cell, skill);
  cell->skillId = inPlace;
  return true;
}

void SkillData::AnnounceChange() const {
  if (CallBackAction) CallBackAction();
}

}  // namespace kelm
