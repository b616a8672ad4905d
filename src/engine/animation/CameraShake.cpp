/*
 * Adds up the running shakes once a frame and displaces the camera, or its node, between
 * LateUpdate and EndOfFrame. Displace first lets Advance age the shakes and drop finished ones,
 * then saves the node's pose in m_rest, from which PutBack restores it. Each Displace needs a
 * PutBack before the next, or the displaced pose would be saved as the rest.
 */
#include "engine/animation/CameraShake.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registration.h"

namespace kelm {
namespace {

bool RidesOnAnotherCamera(const Camera& camera) {
  for (auto above = camera.Parent(); above; above = above->Parent()) {
    if (const auto other = above->GetComponent<Camera>(); other && other->IsEnabled()) return true;
  }
  return false;
}

// Changes from swing to swing, so that a shake does not run along one line.
Vec3 SwingDirection(int swing) { return {swing % 2 ? -1 : 1, swing % 3 == 2 ? 1 : -1, swing % 4 < 2 ? 1 : -1}; }

}  // namespace

COMPONENT(CameraShake, Component);

void CameraShake::ShakeAll(const ShakeSettings& settings) {
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->orthographic && settings.interfaceFactor == 0) continue;
    // The shake of the camera above already carries this one along, and a second would add to it.
    if (settings.kind == ShakeKind::LocalPosition && RidesOnAnotherCamera(*camera)) continue;
    camera->GetNode()->GetOrAddComponent<CameraShake>()->Shake(settings);
  }
}

void CameraShake::Shake(const ShakeSettings& settings) {
  // At a speed of 0 a shake would never use up its swings. The negated test also turns away NaN.
  if (settings.count <= 0 || !(settings.speed > 0)) return;
  Running shake{settings};
  if (const auto camera = GetComponent<Camera>(); camera && camera->orthographic) {
    shake.settings.distance *= settings.interfaceFactor;
    shake.settings.rotationAmount *= settings.interfaceFactor;
  }
  m_shakes.push_back(shake);
}

void CameraShake::Cancel() {
  m_shakes.clear();
  PutBack();
}

void CameraShake::OnShown() {
  FrameLoop::At(FramePhase::LateUpdate) += {this, &CameraShake::Displace};
  FrameLoop::At(FramePhase::EndOfFrame) += {this, &CameraShake::PutBack};
}

void CameraShake::OnHidden() {
  FrameLoop::At(FramePhase::LateUpdate) -= {this, &CameraShake::Displace};
  FrameLoop::At(FramePhase::EndOfFrame) -= {this, &CameraShake::PutBack};
  // With PutBack unsubscribed, a displacement in progress would otherwise stay.
  Cancel();
}

void CameraShake::Advance() {
  for (Running& shake : m_shakes) {
    const float seconds = shake.settings.scaledTime ? Clock::DeltaTime() : Clock::UnscaledDeltaTime();
    // A speed of 50 gives about 7.96 swings a second, so 2 swings last about 0.25 seconds.
    shake.swings += seconds * shake.settings.speed / (2 * kPi);
  }
  std::erase_if(m_shakes, [](const Running& shake) { return !(shake.swings < shake.settings.count); });
}

void CameraShake::Displace() {
  Advance();
  if (!IsShaking()) return;

  Vec3 picture = kZero;
  Vec3 position = kZero;
  Vec3 angles = kZero;
  for (const auto& [settings, swings] : m_shakes) {
    const int swing = static_cast<int>(swings);
    // Strength and direction change only at whole swings, where the sine is 0, so the picture does
    // not jump. With a decay of 0.2 the strengths run 1, 0.8, 0.64.
    const float strength = std::pow(1 - Clamp01(settings.decay), static_cast<float>(swing));
    const Vec3 sway = SwingDirection(swing) * strength * std::sin(swings * 2 * kPi);
    Vec3& moved = settings.kind == ShakeKind::CameraMatrix ? picture : position;
    moved += sway * settings.amount * settings.distance;
    angles += sway * settings.rotationAmount;
  }

  Node& node = OwnNode();
  m_rest = Pose{node.LocalPosition(), node.LocalRotation()};
  // The offset runs along the node's own axes, hence the turn by its rest rotation.
  node.SetLocalPosition(m_rest->position + m_rest->rotation * position);
  node.SetLocalRotation(m_rest->rotation * FromEuler(angles));
  if (const auto camera = GetComponent<Camera>()) camera->viewOffset = picture;
}

void CameraShake::PutBack() {
  if (!m_rest) return;
  // Overwrites whatever else moved the node since Displace.
  OwnNode().SetLocalPosition(m_rest->position);
  OwnNode().SetLocalRotation(m_rest->rotation);
  if (const auto camera = GetComponent<Camera>()) camera->viewOffset = kZero;
  m_rest.reset();
}

}  // namespace kelm
