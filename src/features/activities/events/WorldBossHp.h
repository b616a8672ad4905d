// The world boss's HP on the main screen while the player is on its map: its name, the share of HP left and a bar.
// It checks once a second whether the boss is still worth showing.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class ProgressBar;
class sp2dUILabel;

class WorldBossHp : public Component {
 public:
  static constexpr int kBossActivity = 530200009;
  static constexpr uint32_t kShownAfterDeath = 600;  // seconds

  // False hides the panel; true shows the last broadcast, or the boss of the last info at 0 %.
  void SetData(bool normalShow);
  void GetData();
  void WorldHpCallback(const Any& obj);
  void bgBtn_OnClick();

 private:
  void OnShown() override;

  Ref<Node> parentObj;
  Ref<sp2dUILabel> nameObj;
  Ref<sp2dUILabel> hpObj;
  Ref<ProgressBar> hpBarObj;
};

}  // namespace kelm
