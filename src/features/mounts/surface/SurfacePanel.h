// The look page of the surface window: for the weapon and for the clothes, whether the character shows the normal
// equipment, the god equipment or the dressed fashion. A look that nothing worn can show is greyed.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class SToggleButtonGroup;
class UIModelPanel;

class SurfacePanel : public SBasePanel {
 public:
  void Hide() override;
  void InitTabs();
  static void EnableTab(const Ref<SToggleButtonGroup>& tabs, int index);
  static void DisableTab(const Ref<SToggleButtonGroup>& tabs, int index);
  void WTabsEvent(int data);
  void CTabsEvent(int data);

  Ref<SToggleButtonGroup> WTabs;
  Ref<SToggleButtonGroup> CTabs;

 protected:
  void InitComponent() override;
  void Initialize() override {}

 private:
  void OnShown() override;
  void OnHidden() override;
  Ref<UIModelPanel> ModelPanel() const;
};

}  // namespace kelm
