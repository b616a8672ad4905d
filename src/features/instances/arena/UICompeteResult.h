// The panel that ends a duel: its picture and text, and a count-down after which the player leaves the instance.
#pragma once

#include "base/Ref.h"
#include "core/time/TimeUnit.h"
#include "engine/scene/Component.h"

namespace kelm {

class PicLoadUI;
class sp2dUILabel;

class UICompeteResult : public Component {
 public:
  static constexpr int kSeconds = 15;

  void Show(const std::string& picture, const std::string& text);
  void CountDown();
  void Exit();

 private:
  void OnShown() override;
  void OnHidden() override;

  Ref<PicLoadUI> picLoader;
  Ref<sp2dUILabel> desc;
  Ref<sp2dUILabel> timeCount;
  int time = 0;
  Ref<TimeUnit> timer;
};

}  // namespace kelm
