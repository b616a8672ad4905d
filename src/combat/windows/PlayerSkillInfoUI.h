// The skill tab of the character window: the list of skills, and beside it the one that is selected.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class BindPlayerSkillData;
class PlayerEquipSkillInfoUI;
class SkillItemData;

class PlayerSkillInfoUI : public Component {
 public:
  // Shows the panel with its first skill selected.
  void InitData();
  // Shows or hides the panel.
  void SetEnabled(bool shown);

 private:
  void OnSkillSelected(const Ptr<SkillItemData>& skill);

  Ref<BindPlayerSkillData> m_BindData;
  Ref<PlayerEquipSkillInfoUI> m_equipSkill;
};

}  // namespace kelm
