// The fashion panel of the character window: the clothes or weapon fashions with dress, undress and get buttons on the
// cells, the chosen one's bonuses and time, and the collect bonuses. The window's own figure shows the previews.
#pragma once

#include "features/mounts/fashion/windows/FashionPanelBase.h"

namespace kelm {

class SToggleButtonGroup;

class BagFashionPanel : public FashionPanelBase {
 public:
  void DoAfterShow() override;
  int GetCurrentEquipType() const override;
  void ListEvent(int index, const Any& obj) override;
  void FashionTabEvent(int index);
  void BuildFashionList(int position) { BuildList(position); }

  Ref<SToggleButtonGroup> Tabs;
  int DefaultTabIndex = 0;

 protected:
  void InitComponent() override;
  void Initialize() override { SetCaptions(); }

 private:
  void OnShown() override;
  void OnHidden() override;
};

}  // namespace kelm
