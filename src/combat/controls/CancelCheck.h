// Tints the zone in which a cast is given up: red, and white while the pointer is over it.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class CancelCheck : public Component {
 public:
  // Whether that point of the screen lies in the zone. It need not be shown.
  bool Covers(Vec2 screenPoint) const;

  int fingerId = -1;  // Of the press that is aiming; the mouse if no such finger is down.

 private:
  void Update() override;
};

}  // namespace kelm
