// The dialog window. It shows one of its panels, as the parameter says.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class AlertCommonUi;
class AlertRoleDelUi;

class AlertItemUi : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;

 private:
  Ref<AlertCommonUi> commonObj;
  Ref<AlertRoleDelUi> roleDelObj;
};

}  // namespace kelm
