// Shows on the ground how far a monster can see, for as long as it is not fighting.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Actor;
class Projector;

class VisionField : public Component {
 public:
  void InitData(const Ref<Actor>& actor);
  // Destroys the field's node.
  void UnInit();

 private:
  void LateUpdate() override;
  void Init();

  Ref<Actor> tActor;
  Ref<Projector> projector;  // Made once the materials are there.
};

}  // namespace kelm
