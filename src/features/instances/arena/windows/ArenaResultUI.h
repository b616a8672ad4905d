// One half of the arena result window, the win or the loss: the new rank, the points, the streak, and a count-down
// after which the player leaves the arena.
#pragma once

#include "base/Delegate.h"
#include "base/Ref.h"
#include "core/time/TimeUnit.h"
#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class ArenaResultUI : public Component {
 public:
  static constexpr int kSeconds = 15;

  void BindData(int rank, int point);
  void TimeBegin();
  void TimeShow();
  void CancelInvoke();
  void OnButtonClick();

  int timeleft = 0;
  Delegate<void()> timeRes;  // both may be empty
  Delegate<void()> timeBeginRes;

 private:
  void OnHidden() override;

  Ref<sp2dUILabel> rankName;  // these two may be absent
  Ref<sp2dUILabel> wins;
  Ref<sp2dUILabel> rankTxt;
  Ref<sp2dUILabel> pointTxt;
  Ref<sp2dUILabel> descObj;
  Ref<Node> rankUp;
  Ref<TimeUnit> timer;
};

}  // namespace kelm
