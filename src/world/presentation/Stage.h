// The root of the display objects.
#pragma once

#include "base/Ref.h"

namespace kelm {

class GameSprite;
class Node;

class Stage : public Object {
 public:
  static Ref<Stage> inst();
  void AddChild(const Ptr<GameSprite>& child, const Ref<Node>& under = nullptr);
};

}  // namespace kelm
