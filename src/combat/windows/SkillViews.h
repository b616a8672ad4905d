// The forms in which the skill panel describes the selected skill. Binding one shows it.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class CurrencyItemUI;
class SkillItemData;
class sp2dUILabel;

class SkillView : public Component {
 public:
  void SetEnable(bool shown);

 protected:
  Ref<sp2dUILabel> skillName;
};

// The skill of a piece of equipment.
class PlayerEquipSkillInfoUI : public SkillView {
 public:
  void BindData(const Ptr<SkillItemData>& skill);

 private:
  Ref<sp2dUILabel> skillDescription;
};

// A skill that cannot be upgraded, with the reason.
class FixedSkillView : public SkillView {
 protected:
  void Describe(const SkillItemData& skill, const std::string& reason);

 private:
  Ref<sp2dUILabel> skillDescription;
  Ref<sp2dUILabel> cd_num;
  Ref<sp2dUILabel> hp_num;
  Ref<sp2dUILabel> limit;
};

class PlayerSkilllockUI : public FixedSkillView {
 public:
  void BindData(const Ptr<SkillItemData>& skill);
};

class PlayerSkillMaxUI : public FixedSkillView {
 public:
  void BindData(const Ptr<SkillItemData>& skill);
};

// This level beside the next, with the price and the upgrade button.
class PlayerSkillUpgradeUI : public SkillView {
 public:
  void BindData(const Ptr<SkillItemData>& skill);
  void SetData();
  // These colour the required level: green, and red.
  void ResetLevUpSkill();
  void LimitLevUpSkill();
  void OnclickUpgrade();

 private:
  void ShowRequirements();

  Ref<sp2dUILabel> cur_skillDescription;
  Ref<sp2dUILabel> cur_cd_num;
  Ref<sp2dUILabel> cur_hp_num;
  Ref<sp2dUILabel> next_skillDescription;
  Ref<sp2dUILabel> next_cd_num;
  Ref<sp2dUILabel> next_hp_num;
  Ref<sp2dUILabel> limit;
  Ref<sp2dUILabel> limitNum;
  Ref<sp2dUILabel> useGold;
  Ref<CurrencyItemUI> goldNum;
  Ref<sp2dUILabel> upgrade;
  Ptr<SkillItemData> m_data;
};

}  // namespace kelm
