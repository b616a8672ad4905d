// The settings window: a tab bar over four pages, of which one shows at a time. The operation and others tabs are
// hidden everywhere, so the player sees the basic and the graphic page.
#pragma once

#include "ui/framework/IWin.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class BasicSettingUI;
class GraphicSettingUI;
class OperationSettingUI;
class OthersSettingUI;
class ToggleGroup;

struct SystemSettingParam : IWinParam {
  static constexpr int kGraphicPage = 1;
  int type = 0;  // kGraphicPage opens the graphic page, anything else the basic page.
};

class SystemSettingUIMgr : public IWin {
 public:
  enum Page { kBasic, kGraphic, kOperation, kOthers };

  void Open(const Ptr<IWinParam>& param) override;
  void Close() override;
  bool Init() override;
  bool UnInit() override;

  void OnToggleSubBtn();
  void OnCloseBtn();

 private:
  // The key editor, on the desktop.
  void ResetKeyEditor();

  Ref<ToggleGroup> m_tabs;
  Ref<BasicSettingUI> m_basicWindow;
  Ref<GraphicSettingUI> m_graphicWindow;
  Ref<OperationSettingUI> m_operationWindow;
  Ref<OthersSettingUI> m_othersWindow;
  List<Ref<Node>> btns;  // The tabs, in the order of the pages.
  Ptr<SystemSettingParam> parm;
};

}  // namespace kelm
