// What the alert window and the floating message are opened with.
#pragma once

#include <string>

#include "ui/framework/IWinParam.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class AlertParam : public IWinParam {
 public:
  AlertUIType alertUIType = AlertUIType::Normal;
  AlertReturnType alertType1 = AlertReturnType::NONE;
  AlertReturnType alertType2 = AlertReturnType::NONE;
  bool isShowClose = false;
  std::string title;
  std::string content;  // Rich text.
  std::string rolename;
  AlertCallback callback;
  // Nothing is shown for these two.
  AlertReturnType timeType = AlertReturnType::NONE;
  int leftTime = 0;
  // The "do not show again" toggle, and who hears of its flips.
  bool reshowTip = false;
  Delegate<void(bool)> reshowcallback;
};

class MsgParam : public IWinParam {
 public:
  std::string content;
};

// For WinID::InstanceRelive.
class InstanceReliveParam : public IWinParam {
 public:
  int instanceid = 0;
  int reliveTimes = 0;
};

}  // namespace kelm
