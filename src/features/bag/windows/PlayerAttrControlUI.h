// The attribute page of the character window: the character's model, id, fight value and attributes.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class PlayerProperty;

class PlayerAttrControlUI : public Component {
 public:
  // `secondType` 0 shows the base attributes, 1 the details.
  void InitData(const Ptr<PlayerProperty>& property, int secondType, bool isMainPlayer);
  void SetEnabled(bool shown);
  // Goes on to the attribute points of the base attributes.
  void GoToPoint();
};

}  // namespace kelm
