// The dot that says a camp dividend is waiting to be looked at.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class CampRedControl : public Component {
 public:
  void UpdateRedShow();
  void RedShow(const Any& change);

  Ref<Node> redObject;

 private:
  void OnShown() override;
};

}  // namespace kelm
