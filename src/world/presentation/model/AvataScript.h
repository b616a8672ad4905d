// Turns a player's upper body towards a target while the legs run on. It does so with two pivots that it puts
// above the spine and the pelvis, where no animation moves them.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace kelm {

class AvataScript : public Component {
 public:
  // Gives nothing for a profession that does not fight on the run.
  static Ref<AvataScript> initAt(const Ref<Node>& model, uint32_t profession, const Ref<Node>& actor);

  // Puts the pivots in. False if the model lacks the bones.
  bool onInit();
  void LookAt(Vec3 target);
  void LookReset();
  // Takes the pivots out.
  void Reset();
  bool isOpen() const;
  Vec3 localEulerAngles() const;

  float lerp = 0.2f;  // The share of the turn that the legs follow.

 private:
  void Update() override;
  void SetMirrored(bool mirrored);

  Ref<Node> _actor;
  Ref<Node> bodyup;
  Ref<Node> bodydown;
  Ref<Node> _rotup;
  Ref<Node> _rotdown;
};

}  // namespace kelm
