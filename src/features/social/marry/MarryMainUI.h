// The proposal window: who proposes, and thirty seconds to accept or refuse before it refuses by itself.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class TimeUnit;
class sp2dUILabel;

class MarryMainUI : public IWin {
 public:
  static constexpr int kAnswerSeconds = 30;

  void Open(const Ptr<IWinParam>& param) override;

  void OKButton();
  void CancelButton();
  int TimeLeft() const { return timeleft; }

 private:
  void UnRegister() override;
  void Tick();
  void StopTick();

  Ref<sp2dUILabel> desc;
  Ref<sp2dUILabel> cancel;
  int timeleft = 0;
  Ref<TimeUnit> m_tick;
};

}  // namespace kelm
