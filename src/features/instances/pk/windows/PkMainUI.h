// The PK window: the five modes, of which the player picks one and confirms it, the own killing value, and the
// wanted-list and rules panels inside it.
#pragma once

#include "features/instances/pk/PkMode.h"
#include "ui/framework/IWin.h"

namespace kelm {

class PkKillRankUI;
class PkRuleUI;
class ToggleGroup;
class sp2dUILabel;

class PkMainUI : public IWin {
 public:
  bool Init() override;
  void Register() override;
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;

  void OnclickCamp();
  void OnclickUnion();
  void OnclickKill();
  void OnclickGoodAndEvil();
  void OnclickPeace();
  void OnclickSelectPkMode();
  void OnclickQuestion();
  void OnclickRule();
  void CloseUI();

  PkMode ShownMode() const { return m_mode; }

 private:
  void SetModuleType(PkMode mode);
  void HandlerModeType();
  void SetGray();
  void ShowKillValue();

  Ref<PkKillRankUI> kill;
  Ref<PkRuleUI> rule;
  Ref<ToggleGroup> group;
  Ref<sp2dUILabel> modeText;
  Ref<sp2dUILabel> killValue;
  PkMode m_mode = PkMode::None;
  int m_index = -1;
};

}  // namespace kelm
