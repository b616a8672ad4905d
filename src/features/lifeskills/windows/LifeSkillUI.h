// The life-skill window: gathering, making and forging on three tabs. It picks the tab, sets up that tab's panel from
// what it was opened with, and titles itself; the panels do the rest. Opened with nothing, it returns to the tab the
// player left, as the player left it.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class LifeSkillCollectUI;
class LifeSkillForingMainUI;
class LifeSkillMakeSkillUI;
class Sprite;
class ToggleGroup;

class LifeSkillUI : public IWin {
 public:
  static constexpr int kCollectTab = 1;
  static constexpr int kMakeTab = 2;
  static constexpr int kForingTab = 3;

  void Open(const Ptr<IWinParam>& winParam) override;
  bool Init() override { return true; }
  bool UnInit() override { return true; }

  void ShowCollect();
  void ShowMakeSkill();
  void ShowForingSkill();

  // The template's buttons.
  void CollectSkill();
  void MakeLifeSkill();
  void ForingLifeSkill();
  void CloseBtn();
  void Share();

  // The tab last shown: 0 before the first showing.
  int Sel() const { return sel; }

  Ref<LifeSkillCollectUI> collectUI;
  Ref<LifeSkillMakeSkillUI> makeskillUI;
  Ref<LifeSkillForingMainUI> foringUI;
  Ref<Sprite> titleName;
  Ref<ToggleGroup> group;
  Ref<Node> shareButton;

 private:
  void ShowPanel(int tab);

  int sel = 0;
};

}  // namespace kelm
