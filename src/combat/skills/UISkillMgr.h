// The data of the skill window: the profession's skills that the player has learned, and their upgrades.
#pragma once

#include <cstdint>

#include "base/Any.h"
#include "base/List.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class SkillItemData;

class UISkillMgr : public ISingleton<UISkillMgr>, public IModule {
 public:
  enum class SkillReturnType { SkillOpen = 1, SkillLevUp, SkillReplace, PlayerLevel };

  // The argument of UI_Skill_Event.
  struct SkillRetnObj : Object {
    SkillReturnType type = SkillReturnType::SkillOpen;
    Ptr<SkillItemData> obj;  // With SkillLevUp, the skill whose level rose.
  };

  // The event's argument if it is of that type, or else nothing.
  static Ptr<SkillRetnObj> EventOf(SkillReturnType type, const Any& argument);
  static void Announce(SkillReturnType type, const Ptr<SkillItemData>& skill = nullptr);
  static int Compare(const Ptr<SkillItemData>& a, const Ptr<SkillItemData>& b);

  const List<Ptr<SkillItemData>>& SkillItemDataList() const { return m_SkillItemDataList; }
  // The same, followed by the skills of worn equipment.
  List<Ptr<SkillItemData>> RangeSkillItemDataList() const;
  // Every skill of a profession, at level 0.
  List<Ptr<SkillItemData>> GetSkillListConfig(uint32_t prof) const;
  void InitSkillData();
  // For developers: lists the whole profession at level 1.
  void InitTestData();
  bool CanElevateSkill() const;

  void RequestLevUpSkill(uint32_t skillId);
  void GetLevUpSkill(const LevUpSkillRsp& rsp);
  void UnLockSkill(const CreaturesLevUp& levelUp);
  void SendSkillOpen();

 private:
  List<Ptr<SkillItemData>> m_SkillItemDataList;
};

}  // namespace kelm
