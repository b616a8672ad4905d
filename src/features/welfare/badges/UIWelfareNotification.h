// The light that circles the Gifts button while some welfare page has a reward to take.
#pragma once

#include "base/Any.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class PathMove;

class UIWelfareNotification : public Component {
 public:
  void OnDataChange(const Any& payload);

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  Ref<PathMove> effect;
};

}  // namespace kelm
