// The instance's goal on the game screen: it picks the goal panel that the instance row asks for and fills it, and
// its button shows or hides the members' damage ranking.
#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class InstanceSceneAllBossKillUI;
class InstanceSceneAllKillUI;
class InstanceSceneBossKillUI;
class InstanceSceneDefendUI;
class InstanceSceneTowerDefendUI;
class Toggle;

class InstanceSceneUI : public Component {
 public:
  static constexpr int kCampWarScene = 210105003;
  static constexpr int kNoHelpType = 32;

  void ShowData();
  void InstanceRetn(const Any& change);
  void toggleBtn_OnToggle(const Ref<Toggle>& toggle);
  void dataBtn_OnClick();

 private:
  void OnShown() override;

  Ref<InstanceSceneBossKillUI> bossKillUI;
  Ref<InstanceSceneAllKillUI> allKillUI;
  Ref<InstanceSceneDefendUI> defendUI;
  Ref<InstanceSceneTowerDefendUI> towerDefendUI;
  Ref<InstanceSceneAllBossKillUI> allBossKillUI;
  Ref<Node> dataBtn;
  Ref<Node> dataPos;
  Ref<Node> helpBtn;
  List<Ref<Node>> contents;
};

}  // namespace kelm
