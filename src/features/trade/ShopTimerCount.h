// A label that counts down, once a second, to a time, and then says so.
#pragma once

#include <cstdint>
#include "base/Delegate.h"
#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class ShopTimerCount : public Component {
 public:
  // `endTime` is in Unix seconds.
  void Init(int64_t endTime, Delegate<void()> callback);

 private:
  void OnHidden() override;
  void Tick();
  void ShowLeft(int64_t seconds);

  Ref<sp2dUILabel> label;
  int64_t m_end = 0;
  Delegate<void()> m_done;
};

}  // namespace kelm
