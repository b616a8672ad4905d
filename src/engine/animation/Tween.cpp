/*
 * Wraps each request in a plan, a function that the node's TweenRunner calls once the delay is
 * over. Only then does the plan read where the node is. It returns a Course: the length, from
 * which a speed gets its time, and a function that shows a given share of the way.
 */
#include "engine/animation/Tween.h"

#include <cmath>

#include "engine/animation/TweenRunner.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"

namespace kelm::Tween {
namespace {

using Course = TweenRunner::Course;
using Kind = TweenRunner::Kind;

// A vector of a node that can be tweened.
struct Property {
  // Plain function pointers, so a Property can be copied into a plan that runs after the caller
  // has returned.
  Vec3 (*read)(const Node&);
  void (*write)(Node&, Vec3);
};

Property PositionIn(bool local) {
  if (local)
    return {[](const Node& node) { return node.LocalPosition(); },
            [](Node& node, Vec3 v) { node.SetLocalPosition(v); }};
  return {[](const Node& node) { return node.Position(); }, [](Node& node, Vec3 v) { node.SetPosition(v); }};
}

// Angles are blended as three separate numbers, not as quaternions, which would lose whole turns.
Property AnglesIn(bool local) {
  if (local)
    return {[](const Node& node) { return ToEuler(node.LocalRotation()); },
            [](Node& node, Vec3 v) { node.SetLocalRotation(FromEuler(v)); }};
  return {[](const Node& node) { return ToEuler(node.Rotation()); },
          [](Node& node, Vec3 v) { node.SetRotation(FromEuler(v)); }};
}

Property Scale() {
  return {[](const Node& node) { return node.LocalScale(); }, [](Node& node, Vec3 v) { node.SetLocalScale(v); }};
}

void Start(Ref<Node> node, Kind kind, TweenOptions options, std::function<Course()> plan) {
  node->GetOrAddComponent<TweenRunner>()->Run(kind, std::move(options), std::move(plan));
}

void Blend(Ref<Node> node, Kind kind, Property property, Vec3 to, TweenOptions options) {
  Start(node, kind, std::move(options), [=] {
    // From 2 to 10 on one axis the length is 8, and a share of 0.25 shows 2 * 0.75 + 10 * 0.25 =
    // 4.
    const Vec3 from = property.read(*node);
    // Written so that it arrives exactly.
    return Course{Distance(from, to), [=](float share) { property.write(*node, from * (1 - share) + to * share); }};
  });
}

float EitherWay() { return Random::Range(-1.0f, 1.0f); }

}  // namespace

void MoveTo(Ref<Node> node, Vec3 position, TweenOptions options) {
  // Read before the call that moves options away, because the arguments of a call are evaluated in
  // no fixed order.
  const Property property = PositionIn(options.local);
  Blend(node, Kind::Position, property, position, std::move(options));
}

void ScaleTo(Ref<Node> node, Vec3 scale, TweenOptions options) {
  Blend(node, Kind::Scale, Scale(), scale, std::move(options));
}

void RotateTo(Ref<Node> node, Vec3 euler, TweenOptions options) {
  const Property property = AnglesIn(options.local);
  Blend(node, Kind::Rotation, property, euler, std::move(options));
}

void Shake(Ref<Node> node, Vec3 amount, TweenOptions options) {
  const Property property = PositionIn(options.local);
  // Overrides the caller's ease, so that the trembling fades evenly.
  options.ease = Ease::Linear;
  Start(node, Kind::Position, std::move(options), [=] {
    // Each offset is added to this fixed spot, so offsets do not pile up. Shaking counts as a
    // Position tween: it replaces a running move and settles where that was interrupted.
    const Vec3 home = property.read(*node);
    return Course{Length(amount), [=](float share) {
                    const Vec3 direction{EitherWay(), EitherWay(), EitherWay()};
                    // With an amount of 2 on an axis and a share of 0.75, the node strays by at
                    // most 0.5 there; at a share of 1 it is home.
                    property.write(*node, home + direction * amount * (1 - share));
                  }};
  });
}

// Needs the node just to carry the tween. All of a node's value tweens are of one kind, so a
// second replaces the first even if its callback differs.
void ValueTo(Ref<Node> node, float from, float to, Delegate<void(float)> onUpdate, TweenOptions options) {
  Start(node, Kind::Value, std::move(options),
        [=] { return Course{std::abs(to - from), [=](float share) { onUpdate(std::lerp(from, to, share)); }}; });
}

void Stop(Ref<Node> node) {
  if (const auto runner = node->GetComponent<TweenRunner>()) runner->StopAll();
}

bool IsRunning(Ref<Node> node) {
  const auto runner = node->GetComponent<TweenRunner>();
  return runner && runner->IsBusy();
}

}  // namespace kelm::Tween
