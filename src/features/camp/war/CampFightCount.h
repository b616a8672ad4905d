// A 15-second count on the camp war's map: when it runs out, the player is taken out of the war.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class CampFightCount : public Component {
 public:
  static constexpr int kBack = 15;

  // Has no effect: the count always starts from kBack.
  void SetShowTime(int seconds);
  void ShowLeftTime();

  int leftTime = 0;

 private:
  void OnShown() override;
  void OnHidden() override;
  void Cancel();

  Ref<sp2dUILabel> timeObj;
};

}  // namespace kelm
