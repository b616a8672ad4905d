// Chooses the main screen's action button.
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"
#include "core/ISingleton.h"

namespace kelm {

enum class MainBtnState { Click, CDing, Complete, Break };
using MainBtnCallback = Delegate<void(const Any&, MainBtnState)>;

class MainBtnTipsParam : public Object {
 public:
  int btnType = 0;  // A row of the button table.
  // In seconds.
  float beginCDTime = 0;
  float maxCDTime = 0;
  float progressTime = 0;
  Any paramObj;
  MainBtnCallback callback;
};

class MainTipsMgr : public ISingleton<MainTipsMgr> {
 public:
  void Break();
  int showStatus() const;
  void TryClose(int btnId);
  Ptr<MainBtnTipsParam> mainBtnTipsParam;
  Ptr<MainBtnTipsParam> mainBtnProgressParam;

  void Show(const Ptr<MainBtnTipsParam>& param);
  void Close(int btnId);
  int AddButtonId(int btnType, uint64_t uid, const Any& parameter, const MainBtnCallback& callback, float progressTime);
  // Withdraws the button of that actor, or of any for 0.
  void TryClose(uint64_t uid);
  void CloseAll();
};

}  // namespace kelm
