// The compass window: the record page with the travel marks, and the page of transport effects, chosen by two tabs.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class ToggleGroup;
class UICompass;
class UICompassEfx;

class UICompassMain : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void ReShow() override;
  void Close() override;
  void OnSelectTab(int index, bool openCostDlg);
  void OnTabChange();
  void OnClickClose();
  // Shows or hides the reborn highlight; either way the manager forgets the reborn offer.
  void ShowEfx(bool shown);

  Ref<ToggleGroup> group;
  Ref<UICompass> compass;
  Ref<UICompassEfx> compassEfx;
  Ref<Node> rebornEfx;

 private:
  void OnGroupChanged(const Ref<ToggleGroup>&) { OnTabChange(); }
};

}  // namespace kelm
