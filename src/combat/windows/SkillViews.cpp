/*
 * Turns a skill into the texts of the panel's views. The locked and the highest-level view share
 * Describe and differ only in their reason, while the upgrade view keeps the skill in `m_data`
 * because its button needs it later. Descriptions are message templates filled with the skill's
 * level and the player's current attributes. A click on upgrade only checks the conditions and
 * sends a request; nothing here changes the skill.
 */
#include "combat/windows/SkillViews.h"

#include "combat/skills/SkillItemData.h"
#include "combat/skills/UISkillMgr.h"
#include "config/lookups/Texts.h"
#include "core/utility/Formulas.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr int kMsgNameAndLevel = 100214;
constexpr int kMsgUnlocksAt = 100215;
constexpr int kMsgHighestLevel = 100216;
constexpr int kMsgLevelNeeded = 100217;
constexpr int kMsgPrice = 100218;
constexpr int kMsgUpgrade = 100219;
constexpr int kMsgLevelTooLow = 100220;
constexpr int kMsgNoGold = 100222;
constexpr int kMsgCooldown = 100392;
constexpr int kMsgCost = 100393;

std::string TitleOf(const SkillItemData& skill) {
  return Utility::getMsgContentFromId(kMsgNameAndLevel, skill.skillName(), skill.curLevel);
}

// The level is passed separately from the skill, so that the upgrade view can describe the next
// level with the same template and the same player values.
std::string DescriptionAt(int level, const SkillItemData& skill) {
  const auto player = GameData::playerProperty();
  List<int> arguments{level};
  for (const PlayerAttr attribute :
       {PlayerAttr::P_MAX_HP, PlayerAttr::P_MAX_STAMINA, PlayerAttr::P_HP, PlayerAttr::P_STAMINA}) {
    arguments.Add(player->GetAttr(attribute));
  }
  // The position of the player's level among the template's arguments, counted from 0. The skill
  // level takes place 0 and the four attributes 1 to 4; Resize pads 5 to 10, so the Add below
  // lands exactly on 11. Another attribute in the loop would use up a padded place and leave the
  // level where it is.
  constexpr int kPlayerLevelPlace = 11;
  arguments.Resize(kPlayerLevelPlace);
  arguments.Add(player->level());
  return UIUtility::changeEnterString(Utility::GetSkillDescription(skill.desciption(), arguments));
}

std::string CooldownOf(const SkillItemData& skill) {
  return UIUtility::changeEnterString(Utility::getMsgContentFromId(kMsgCooldown, skill.cd()));
}

std::string CostText(int cost) { return UIUtility::changeEnterString(Utility::getMsgContentFromId(kMsgCost, cost)); }

}  // namespace

COMPONENT(SkillView, Component, FIELDS(skillName));
COMPONENT(PlayerEquipSkillInfoUI, SkillView, FIELDS(skillDescription));
COMPONENT(FixedSkillView, SkillView, FIELDS(skillDescription, cd_num, hp_num, limit));
COMPONENT(PlayerSkilllockUI, FixedSkillView);
COMPONENT(PlayerSkillMaxUI, FixedSkillView);
COMPONENT(PlayerSkillUpgradeUI, SkillView,
          FIELDS(cur_skillDescription, cur_cd_num, cur_hp_num, next_skillDescription, next_cd_num, next_hp_num, limit,
                 limitNum, useGold, goldNum, upgrade),
          HANDLERS(OnclickUpgrade));

void SkillView::SetEnable(bool shown) { SetActive(shown); }

// Needs a skill, as do the other BindData methods here: the pointer is dereferenced unchecked.
// PlayerSkillInfoUI hides this view instead of binding nothing.
void PlayerEquipSkillInfoUI::BindData(const Ptr<SkillItemData>& skill) {
  SetEnable(true);
  skillName->SetText(skill->skillName());
  skillDescription->SetText(DescriptionAt(skill->curLevel, *skill));
}

// The reason is shown as it comes, so a caller whose message has line breaks to convert does that
// first, as the locked view does.
void FixedSkillView::Describe(const SkillItemData& skill, const std::string& reason) {
  SetEnable(true);
  skillName->SetText(TitleOf(skill));
  skillDescription->SetText(DescriptionAt(skill.curLevel, skill));
  cd_num->SetText(CooldownOf(skill));
  hp_num->SetText(CostText(skill.curLoseHp()));
  limit->SetText(reason);
}

void PlayerSkilllockUI::BindData(const Ptr<SkillItemData>& skill) {
  Describe(*skill, Utility::changeEnterString(Utility::getMsgContentFromId(kMsgUnlocksAt, skill->openLockLevel())));
}

void PlayerSkillMaxUI::BindData(const Ptr<SkillItemData>& skill) {
  Describe(*skill, Utility::getMsgContentFromId(kMsgHighestLevel));
}

void PlayerSkillUpgradeUI::BindData(const Ptr<SkillItemData>& skill) {
  // Stored before SetData, which reads the skill from here and takes no argument. OnclickUpgrade
  // relies on it too, so a skill must be bound before the button can be used.
  m_data = skill;
  SetEnable(true);
  SetData();
}

void PlayerSkillUpgradeUI::SetData() {
  const SkillItemData& skill = *m_data;
  skillName->SetText(TitleOf(skill));
  cur_skillDescription->SetText(DescriptionAt(skill.curLevel, skill));
  cur_cd_num->SetText(CooldownOf(skill));
  cur_hp_num->SetText(CostText(skill.curLoseHp()));
  // Only the level argument differs from the current description; the attributes are the player's
  // present ones in both.
  next_skillDescription->SetText(DescriptionAt(skill.nextLevel(), skill));
  next_cd_num->SetText(CooldownOf(skill));
  next_hp_num->SetText(CostText(skill.nextLoseHp()));
  upgrade->SetText(Utility::getMsgContentFromId(kMsgUpgrade));
  ShowRequirements();
}

void PlayerSkillUpgradeUI::ShowRequirements() {
  const auto level = m_data->upLevel();
  limit->SetText(Utility::getMsgContentFromId(kMsgLevelNeeded));
  // There may be no required level, in which case the number is left blank.
  limitNum->SetText(level ? ToText(*level) : "");
  // The colour follows isUp, the same test that OnclickUpgrade makes first, so the number's colour
  // and the button's answer agree.
  if (m_data->isUp()) {
    ResetLevUpSkill();
  } else {
    LimitLevUpSkill();
  }

  const auto price = m_data->loseGold();
  useGold->SetText(Utility::getMsgContentFromId(kMsgPrice));
  // Without a price the amount is hidden, so that a reused view does not keep showing that of the
  // skill bound before.
  goldNum->SetActive(price.has_value());
  if (price) goldNum->BindData(CurrencyType::Gold, *price, true);
}

void PlayerSkillUpgradeUI::ResetLevUpSkill() { limitNum->SetColor(UIUtility::GetTextColor(TextType::Condition)); }

void PlayerSkillUpgradeUI::LimitLevUpSkill() { limitNum->SetColor(UIUtility::GetTextColor(TextType::NoCondition)); }

void PlayerSkillUpgradeUI::OnclickUpgrade() {
  // The level is checked before the gold, so a player who lacks both is told about the level only.
  if (!m_data->isUp()) return AlertMgr::Inst().ShowMsg(kMsgLevelTooLow);
  if (!m_data->isMoreGold()) return AlertMgr::Inst().ShowMsg(kMsgNoGold);
  UISkillMgr::Inst().RequestLevUpSkill(m_data->id);
}

}  // namespace kelm
