// Moves, scales, turns and shakes a node over time.
//
//   Tween::MoveTo(panel, home, {.time = 0.5f, .local = true, .onComplete = {this, &Tray::Opened}});
//
// A tween belongs to its node: it waits while the node is inactive and ends with it. It sets off from wherever the
// node is once its delay is over, and then takes the place of the node's running tween of the same kind.
#pragma once

#include "base/Delegate.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "engine/animation/Ease.h"

namespace kelm {

class Node;

struct TweenOptions {
  float time = 1;
  float speed = 0;  // units a second; above 0 it decides the time
  float delay = 0;
  Ease ease = Ease::OutExpo;
  bool local = false;           // a position or rotation is the parent's, not the world's
  bool pingPong = false;        // runs there and back until it is stopped
  Delegate<void()> onComplete;  // not called for a tween that is stopped or replaced
};

namespace Tween {

void MoveTo(Ref<Node> node, Vec3 position, TweenOptions options = {});
void ScaleTo(Ref<Node> node, Vec3 scale, TweenOptions options = {});
// The angles are taken as they stand, so 720 degrees are two turns.
void RotateTo(Ref<Node> node, Vec3 euler, TweenOptions options = {});
// Trembles by up to `amount` either way, dying down, and ends where it began.
void Shake(Ref<Node> node, Vec3 amount, TweenOptions options = {});
void ValueTo(Ref<Node> node, float from, float to, Delegate<void(float)> onUpdate, TweenOptions options = {});

// Leaves the node where it is.
void Stop(Ref<Node> node);
bool IsRunning(Ref<Node> node);

}  // namespace Tween
}  // namespace kelm
