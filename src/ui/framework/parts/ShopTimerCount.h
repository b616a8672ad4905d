// A label that counts down, once a second, to a moment on the server's wall clock, and calls back once when it is
// reached. The countdown runs while the component is enabled; a countdown whose label is gone removes its object.
#pragma once

#include <cstdint>

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "ui/framework/parts/CountDown.h"

namespace kelm {

class sp2dUILabel;

class ShopTimerCount : public CountDown {
 public:
  using Action = Delegate<void()>;

  // To a Unix time in seconds.
  void Init(uint32_t time, Action action);
  // To a moment already on the server's wall clock.
  void Init(DateTime target, Action action);

  Ref<sp2dUILabel> timeText;

 private:
  void OnShown() override;
  void SetData();
  void ShowTimer();
  void RefreshDataTime();
  TimeSpan Remaining() const;

  DateTime datetime;
  Action callback;
};

}  // namespace kelm
