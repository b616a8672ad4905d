// Fills the skill panel's list with the player's skills, and again whenever one is upgraded.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ItemContainer;
class SkillItemData;

class BindPlayerSkillData : public Component {
 public:
  // Shows the list with its first skill selected.
  void InitData();
  void BindData();

  Delegate<void(const Ptr<SkillItemData>&)> callback;  // A skill was selected.

 private:
  void OnShown() override;
  void LevUpSkill(const Any& argument);
  void SkillSelIndexRes(int index, const Any& item);

  Ref<ItemContainer> container;
};

}  // namespace kelm
