// A strip of reward slots filled from a reward box: its currencies first, then its items; the slots left over hide.
#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"

namespace kelm {

class BaseItemUi;

class CommonRewardLine : public Component {
 public:
  void Init(int boxId);

  List<Ref<BaseItemUi>> Items;
};

}  // namespace kelm
