// A cell of the skill list. Selecting it shows the view that suits its skill.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class PlayerSkillMaxUI;
class PlayerSkillUpgradeUI;
class PlayerSkilllockUI;
class SkillItemData;
class Sprite;
class sp2dUILabel;

class PlayerSkillItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void SetDescription(const Ptr<SkillItemData>& skill);

 private:
  void OnShown() override;
  void Onclick();
  void LevUpSkill(const Any& argument);

  Ref<PlayerSkilllockUI> skillLock;
  Ref<PlayerSkillUpgradeUI> skillUpGrade;
  Ref<PlayerSkillMaxUI> skillMax;
  Ref<sp2dUILabel> skillName;
  Ref<sp2dUILabel> skillLevel;
  Ref<Sprite> icon;
  Ref<Node> upObj;
  Ref<Node> lockObj;
  Ref<Node> check;
  Ref<Node> effectTransform;
  Ptr<SkillItemData> m_skillData;  // Nothing in an empty place.
};

}  // namespace kelm
