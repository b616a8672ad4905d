// Lifts a panel while a phone's soft keyboard would cover its text input. Elsewhere the panel never moves.
#pragma once

#include "base/Math.h"
#include "base/Ref.h"

namespace kelm {

class Node;

class KeyboardToMove : public Object {
 public:
  // `inputdownpos` is the input's place in interface units.
  void Init(const Ref<Node>& tran, Vec3 inputdownpos);
  // Puts the panel back.
  void Uninit();

  void KeyboardStateUpdate();
  // In pixels.
  int GetKeyboardAreaHeight() const;
  // From pixels to interface units.
  float getHeightByScreen(float pixels) const;

 private:
  Ref<Node> transform;
  Vec3 vOrign = kZero;
  Vec3 vInputDownPos = kZero;
  float moveHeight = 0;
};

}  // namespace kelm
