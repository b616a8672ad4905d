// The timer of a gathering: it fills a bar over its time and then calls its end, or calls it at once when it is cut
// short.
#pragma once

#include "base/Delegate.h"
#include "engine/scene/Component.h"

namespace kelm {

class sp2dFilledSprite;

class CollectTimer : public Component {
 public:
  void StartTimer();
  void Interrupt();

  Ref<sp2dFilledSprite> fill;
  float duration = 0;
  Delegate<void()> onEnd;
};

}  // namespace kelm
