// An artists' tool: shows a figure with the final character shader in place of the one it was authored with.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Material;

class ActorCreative : public Component {
 public:
  // Swaps to the final shader, or back.
  void SetActorTransform(const Ref<Node>& actor, bool real);

  Ref<Node> m_actorTransform;
  Ptr<Material> refence;  // What the new materials start from.

 private:
  void Update() override;
};

}  // namespace kelm
