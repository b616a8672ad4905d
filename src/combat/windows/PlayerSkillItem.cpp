/*
 * Draws one place of the skill list and reacts to its click, its selection and upgrades. BindData
 * stores the skill that the other methods then consult. A click only asks the container to select
 * the cell; SetSelected then marks it and SetDescription picks the view. The views for equipment
 * skills are left to PlayerSkillInfoUI.
 */
#include "combat/windows/PlayerSkillItem.h"

#include "base/Format.h"
#include "combat/skills/SkillItemData.h"
#include "combat/skills/UISkillMgr.h"
#include "combat/windows/SkillViews.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

// What the two places of equipment skills say while they are empty.
constexpr int kFirstRunePlace = 6;
constexpr int kMsgFirstRune = 100773;
constexpr int kSecondRunePlace = 7;
constexpr int kMsgSecondRune = 100774;

constexpr Vec3 kInFront{0, 0, -10};
constexpr float kEffectSeconds = 2;

}  // namespace

COMPONENT(PlayerSkillItem, BaseItem,
          FIELDS(skillLock, skillUpGrade, skillMax, skillName, skillLevel, icon, upObj, lockObj, check,
                 effectTransform),
          HANDLERS(Onclick));

void PlayerSkillItem::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_Skill_Event, {this, &PlayerSkillItem::LevUpSkill});
}

void PlayerSkillItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  m_skillData = As<SkillItemData>(data);
  const bool filled = bool(m_skillData);
  skillName->SetActive(filled);
  skillLevel->SetActive(filled);
  icon->SetActive(filled);
  // Here it means a skill of the profession, whether unlocked or not. An equipment skill is
  // therefore never locked and never shows the upgrade mark.
  const bool learned = filled && !m_skillData->isEquipSkill;
  const bool locked = !filled || (learned && !m_skillData->isUnLock());
  lockObj->SetActive(locked);
  upObj->SetActive(learned && !locked && m_skillData->isUp());
  // The lock and the mark are set by now, also for an empty place. What follows reads the skill.
  if (!filled) return;

  skillName->SetText(m_skillData->skillName());
  skillLevel->SetText(ToText(m_skillData->curLevel));
  icon->SetSprite(m_skillData->icon());
  icon->SetGrey(locked);
}

void PlayerSkillItem::Onclick() {
  if (m_skillData) {
    // Remembered, so that the same skill is selected after its upgrade.
    m_Container->clickSelIndex = m_Index;
    m_Container->SetSelectItem(m_Index);
  } else if (m_Index == kFirstRunePlace) {
    AlertMgr::Inst().ShowMsg(kMsgFirstRune);
  } else if (m_Index == kSecondRunePlace) {
    AlertMgr::Inst().ShowMsg(kMsgSecondRune);
  }
}

void PlayerSkillItem::SetSelected() {
  // Until somebody listens to the container, a selection leaves no trace: no check mark and no
  // description.
  if (!m_Container->m_selIndexRes.HasListeners()) return;
  check->SetActive(bool(m_skillData));
  BaseItem::SetSelected();
  SetDescription(m_skillData);
}

void PlayerSkillItem::SetUnSelected() { check->SetActive(false); }

void PlayerSkillItem::SetDescription(const Ptr<SkillItemData>& skill) {
  // All three are hidden first, so at most one of them is visible afterwards. For an equipment
  // skill or an empty place it stays at none.
  skillLock->SetEnable(false);
  skillUpGrade->SetEnable(false);
  skillMax->SetEnable(false);
  if (!skill || skill->isEquipSkill) return;
  // The order matters: a locked skill shows its unlock level and is never asked whether it is at
  // its maximum.
  if (!skill->isUnLock()) {
    skillLock->BindData(skill);
  } else if (skill->isMax()) {
    skillMax->BindData(skill);
  } else {
    skillUpGrade->BindData(skill);
  }
}

void PlayerSkillItem::LevUpSkill(const Any& argument) {
  const auto change = UISkillMgr::EventOf(UISkillMgr::SkillReturnType::SkillLevUp, argument);
  // Each visible cell hears the event, so the id decides which one plays the effect. An event
  // without a skill, or a cell without one, is ignored.
  if (!change || !change->obj || !m_skillData || change->obj->id != m_skillData->id) return;
  UIEffectMgr::Inst().CreateEffect(UIEffectDefine::SKILL_UP, effectTransform->Position() + kInFront, kEffectSeconds);
}

}  // namespace kelm
