// The ring under the main player's target: six projectors that pulse and turn, red for an enemy and green otherwise.
#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Registration.h"

namespace kelm {

class Actor;
class Projector;

class TargetLock : public Component {
 public:
  static constexpr char kTemplate[] = "UI/Prefab/TargetLock";

  // Nothing until a copy of the template has been made.
  static inline Ref<TargetLock> Instance;

  // No actor hides the ring.
  static void SetTarget(const Ref<Actor>& actor);
  // Only while another player is marked.
  void ChangeColor(bool isRed);

  Ref<Node> Red;
  Ref<Node> Green;
  List<Ref<Projector>> Projects;
  // The marked actor; 0 makes the next selection mark it afresh.
  uint64_t CurrentCid = 0;

 private:
  static constexpr int kLayerCount = 6;

  void OnCreated() override;
  void LateUpdate() override;
  void Mark(const Ref<Actor>& actor);
  void ShowColor(bool isRed);
  void Place();

  Ref<Node> Target;
  std::array<float, kLayerCount> ratio{};  // Each layer's size against the last one's.
  float r = 0;                             // The phase of the pulse, in radians.
  float p = 0;                             // The target's size.
};

}  // namespace kelm
