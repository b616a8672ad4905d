// The red dot of unspent attribute points, for any template that marks them.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class AttributePointRed : public Component {
 public:
  Ref<Node> icon;

 private:
  void OnShown() override;
  void Check(const Any& = {});
};

}  // namespace kelm
