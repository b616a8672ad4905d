// The bar of a timed action that has no button.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class MainBtnProgressParam;
class ProgressBar;
class sp2dUILabel;

class MainTipsProgress : public Component {
 public:
  void ShowData(const Ptr<MainBtnProgressParam>& running);

  Delegate<void()> OverTimeRes;

 private:
  void Update() override;
  void ShowTime();

  Ref<sp2dUILabel> descObj;
  Ref<sp2dUILabel> labelObj;
  Ref<ProgressBar> progressObj;
  float m_DurationTime = 0;
  float m_CurTime = 0;
};

}  // namespace kelm
