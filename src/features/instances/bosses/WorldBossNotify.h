// The main screen's notice of the watched world boss: alive, or dead and back within ten minutes with a count-down.
#pragma once

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class ShopTimerCount;
class sp2dUILabel;

class WorldBossNotify : public Component {
 public:
  void BindData();
  void Refresh(const Any& change);
  void OpenInfo();

 private:
  void OnShown() override;
  void Hide();

  Ref<sp2dUILabel> bossname;
  Ref<ShopTimerCount> showtime;
  Ref<Node> hasshow;
  Ref<Node> bossInfo;
};

}  // namespace kelm
