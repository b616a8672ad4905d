// The count-down before an arena, challenge or duel fight: at its end the barriers open and the fight is asked for;
// the server's answer shows the start marker.
#pragma once

#include "base/Ref.h"
#include "core/time/TimeUnit.h"
#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class ArenaLeftTimeUI : public Component {
 public:
  void ShowTime();
  void ShowLeftTime();
  void ArenaRetn(const Any& change);

 private:
  void OnShown() override;
  void OnHidden() override;

  Ref<sp2dUILabel> timeObj;
  Ref<Node> downObj;
  Ref<TimeUnit> tipTimer;
};

}  // namespace kelm
