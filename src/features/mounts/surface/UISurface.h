// The surface window, the character's appearance screen: the look page, the fashion page, the mount page and the god
// equipment page, chosen by tabs.
#pragma once

#include "base/List.h"
#include "ui/framework/IWin.h"

namespace kelm {

class Button;
class GodEquipPanel;
class RideUIMgr;
class SToggleButtonGroup;
class SurfacePanel;
class UIFashion;

class UISurface : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void InitView();
  void OnToggleEvent();
  void CloseUI();

  List<Ref<Node>> Titles;
  Ref<Button> BClose;
  Ref<SToggleButtonGroup> ButtonGroup;
  Ref<SurfacePanel> PSurface;
  Ref<UIFashion> FashionView;
  Ref<RideUIMgr> RideView;
  Ref<GodEquipPanel> GodEquipView;
  int curIndex = -1;

  // The page shown when the window next opens; every opening sets it back to the look page.
  static inline int DefaultIndex = 0;

 private:
  void OnTab(int index);
  void HideAll();
  int Selected() const;

  int m_selected = 0;
};

}  // namespace kelm
