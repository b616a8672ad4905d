// The achievement page of the glory window: a tab per kind, the kind's list, its points and next reward box.
#pragma once

#include "engine/scene/Component.h"
#include "features/emblems/AchievementInfoItem.h"

namespace kelm {

class BindAchievementData;
class ToggleGroup;

class AchievementUI : public Component {
 public:
  void SetModuleType(AchievementModuleType type);
  void OnSelectTab();

  Ref<ToggleGroup> group;
  Ref<BindAchievementData> info;
  AchievementModuleType m_Type = AchievementModuleType::None;

 private:
  void OnShown() override;
  void OnAchievementEvent(const Any& change);
};

// The red dot of one kind's tab: lit while the kind has a reward to take.
class AchievementTypeRedControl : public Component {
 public:
  Ref<Node> redObject;
  int type = 0;

 private:
  void OnShown() override;
  void OnAchievementEvent(const Any& change);
  void Evaluate();
};

}  // namespace kelm
