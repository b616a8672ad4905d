// The part of the main screen that is shown in instances: one of several layouts, by the kind of place.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class SBasePanel;

class DuplicateMainUI : public IWin {
 public:
  // The preference that keeps the instance's remaining seconds.
  static constexpr char kTimeKey[] = "DuplicateTime";

  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void Register() override;
  void UnRegister() override;
  void GotoTeam();

 private:
  void HideLayouts();
  void ShowLayout();
  void AwaitFight(const Ref<Node>& layout, uint32_t seconds, bool setsEnterTime);
  void UISceneRes(const Any& show);

  Ref<Node> allParent;
  Ref<Node> instanceScene;
  Ref<Node> arenaScene;
  Ref<Node> plagueScene;
  Ref<Node> competeScene;
  Ref<Node> campFightScene;
  Ref<Node> guildCombatScene;
  Ref<Node> ExploitsShop;
  Ref<SBasePanel> PCloudTrainDup;
  bool m_wasGivenTime = false;
  int m_CurTime = 0;
};

}  // namespace kelm
