// The Events button's badge: the light while some event page has a reward to take, and the button itself, which
// shows once an event runs and hides once none does. It looks once a minute for the one change it waits for.
#pragma once

#include "base/Any.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class PathMove;
class TimeUnit;

class UIOperateNotification : public Component {
 public:
  void OnDataChange(const Any& payload);
  void TimerOpenEvent();
  void TimerCloseEvent();

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  // Open mode waits for an event to show the button, close mode for the last to end.
  void CreateTimeUnit(bool openMode);
  void FreeTimeUnit();
  void Reposition();

  Ref<PathMove> effect;
  Ref<TimeUnit> mTimeUnit;
};

}  // namespace kelm
