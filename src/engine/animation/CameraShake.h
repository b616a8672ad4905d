// Shakes the camera on its node with a number of swings that die down. Shakes that overlap add up.
// The camera is out of place only while the frame is drawn, so whatever steers it never notices.
#pragma once

#include <optional>
#include <vector>

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace kelm {

enum class ShakeKind {
  CameraMatrix,   // moves only the picture
  LocalPosition,  // moves the node, and with it whatever hangs below
};

struct ShakeSettings {
  ShakeKind kind = ShakeKind::CameraMatrix;
  int count = 2;                 // swings, each there and back
  Vec3 amount{1, 1, 1};          // each axis's share of the distance
  Vec3 rotationAmount{0, 0, 0};  // degrees
  float distance = 0.1f;
  float speed = 50;           // radians of a swing in a second
  float decay = 0.2f;         // the part of its strength that each swing loses
  float interfaceFactor = 0;  // how strongly an orthographic camera joins in
  bool scaledTime = true;
};

class CameraShake : public Component {
 public:
  static void ShakeAll(const ShakeSettings& settings);

  void Shake(const ShakeSettings& settings);
  void Cancel();
  bool IsShaking() const { return !m_shakes.empty(); }

 private:
  struct Running {
    ShakeSettings settings;
    float swings = 0;
  };

  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  void OnShown() override;
  void OnHidden() override;
  void Advance();
  void Displace();
  void PutBack();

  std::vector<Running> m_shakes;
  std::optional<Pose> m_rest;  // while displaced
};

}  // namespace kelm
