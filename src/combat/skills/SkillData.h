// The main player's skills: each is filed in a slot by its type, and found again by its id.
#pragma once

#include "base/Delegate.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Object.h"
#include "protocol/Forward.h"

namespace kelm {

struct SkillCellData {
  int index = 0;  // Its slot.
  int skillId = 0;
  int skillLevel = 0;
  int skillCd = 0;  // The whole seconds of cooldown that were left when the server told of it.
};

class SkillData : public Object {
 public:
  // The five skill buttons lie between the first two. No button shows the last.
  enum ESkillIndex : int { NORMAL = 0, STONE = 6, UNSHOWN = 7 };
  static constexpr int kSlotCount = 8;

  void SetSkillList(const List<SkillCell>& skills);
  // False for a skill whose type has no slot.
  bool InitSkillCellData(const SkillCell& skill);

  // These three run CallBackAction.
  void AddSkillCellData(const SkillCell& skill);
  void RemoveSkillCellData(const SkillCell& skill);
  void ReplaceAllSkills(const List<SkillCell>& skills);

  // These three change a known skill in place.
  void UpdateSkillCellData(const SkillCell& skill);
  void OpenSkillCellData(const SkillCell& skill);
  // Both ids then lead to the same cell.
  void ReplaceSkillCellData(const SkillCell& oldSkill, const SkillCell& newSkill);

  // A slot without a skill holds nothing.
  const List<Ptr<SkillCellData>>& GetAllSkillData() const { return mIndex; }
  Ptr<SkillCellData> GetSkillCellDataByIndex(int slot) const;
  Ptr<SkillCellData> GetSkillCellDataBySkillId(int skillId) const;

  List<int> NewOpenSkills;  // Those that the skill buttons have not presented yet.
  Delegate<void()> CallBackAction;

 private:
  bool Refresh(const SkillCell& skill);
  void AnnounceChange() const;

  List<Ptr<SkillCellData>> mIndex = List<Ptr<SkillCellData>>::Filled(kSlotCount);
  Dict<int, Ptr<SkillCellData>> idDict;
};

}  // namespace kelm
