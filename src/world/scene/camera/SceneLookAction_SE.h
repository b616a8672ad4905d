// The orbit controller of a scene viewer, in which a click on the ground moves a chosen actor and not the main player.
#pragma once

#include "world/scene/camera/SceneLookAction.h"

namespace kelm {

class SceneLookAction_SE : public SceneLookAction {
 public:
  void SetMoveActor(const Ref<Actor>& actor);
  bool clickSceneObject();

 private:
  Ref<Actor> mMoveActor;
};

}  // namespace kelm
