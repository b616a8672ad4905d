// Chooses the main screen's action button.
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"
#include "core/ISingleton.h"

namespace kelm {

enum class MainBtnState { Click, CDing, Complete, Break };
using MainBtnCallback = Delegate<void(const Any&, MainBtnState)>;

class MainTipsMgr : public ISingleton<MainTipsMgr> {
 public:
  int AddButtonId(int btnType, uint64_t uid, const Any& parameter, const MainBtnCallback& callback, float progressTime);
};

}  // namespace kelm
