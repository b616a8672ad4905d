// The instance window (5): the single-player or the multi-player activity groups in the group list window, and beside
// them the chosen group's instance with its enter and team buttons, the tower panel, or the room lists.
#pragma once

#include "base/Any.h"
#include "ui/framework/IWin.h"

namespace kelm {

class InstanceGroupMultiUI;
class InstanceParam;

class InstanceUI : public IWin {
 public:
  bool Init() override { return true; }
  bool UnInit() override { return true; }
  void Open(const Ptr<IWinParam>& param) override;
  void ReShow() override;
  void Close() override;
  void closeBtn_OnClick();
  void Callback(const Any& change);

  Ref<InstanceGroupMultiUI> multiUI;

 private:
  void Register() override;

  Ptr<InstanceParam> m_param;
  bool shownOnce = false;  // some group list has been asked for
};

}  // namespace kelm
