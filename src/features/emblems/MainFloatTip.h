// A floating tip of the main screen, which fades and destroys itself.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class MainFloatTip : public Component {
 public:
  void Show();
  void Close();

  Ref<sp2dUILabel> desc;
  float showTime = 0;
};

}  // namespace kelm
