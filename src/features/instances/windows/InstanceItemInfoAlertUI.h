// The instance information window (104): the information panel over other windows, with or without its close button
// and backdrop.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class Button;
class InstanceInfoParam;
class InstanceItemInfoUI;

class InstanceItemInfoAlertUI : public IWin {
 public:
  bool Init() override { return true; }
  bool UnInit() override { return true; }
  void Open(const Ptr<IWinParam>& param) override;
  void Show();
  void Close() override;
  void closeBtn_OnClick();
  void powerBtn_OnClick();

  Ref<Button> closeBtn;
  Ref<Node> fullScreenObj;
  Ref<InstanceItemInfoUI> infoUI;

 private:
  Ptr<InstanceInfoParam> m_param;
};

}  // namespace kelm
