/*
 * Routes each selection of the list to the equipment view, or hides that view for an ordinary
 * skill or an empty place.
 */
#include "combat/windows/PlayerSkillInfoUI.h"

#include "combat/skills/SkillItemData.h"
#include "combat/windows/BindPlayerSkillData.h"
#include "combat/windows/SkillViews.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(PlayerSkillInfoUI, Component, FIELDS(m_BindData, m_equipSkill));

void PlayerSkillInfoUI::InitData() {
  SetEnabled(true);
  // Set before the list is filled, so that the first selection already arrives here.
  m_BindData->callback = {this, &PlayerSkillInfoUI::OnSkillSelected};
  m_BindData->InitData();
}

void PlayerSkillInfoUI::SetEnabled(bool shown) { SetActive(shown); }

void PlayerSkillInfoUI::OnSkillSelected(const Ptr<SkillItemData>& skill) {
  if (skill && skill->isEquipSkill) {
    m_equipSkill->BindData(skill);
  } else {
    m_equipSkill->SetEnable(false);
  }
}

}  // namespace kelm
