// The plague's result window (36): the survivors' win or their loss, each counting down from 15 seconds. A tap on it
// leaves the instance.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/IWin.h"

namespace kelm {

class TimeUnit;
class sp2dUILabel;

// One of the result's two panels, with its countdown.
class PlagueResultUI : public Component {
 public:
  static constexpr int kSeconds = 15;

  // Starts the countdown at 15.
  void BindData();
  void TimeBegin();
  void TimeShow();
  void CancelInvoke();

 private:
  void OnHidden() override;

  Ref<sp2dUILabel> descObj;
  int timeleft = 0;
  Ref<TimeUnit> m_timer;
};

class PlagueResultWinUI : public IWin {
 public:
  static constexpr int kSurvivorsWon = 1;

  void Open(const Ptr<IWinParam>& winParam) override;
  void bgBtn_OnClick();

 private:
  Ref<PlagueResultUI> win;
  Ref<PlagueResultUI> fail;
};

}  // namespace kelm
