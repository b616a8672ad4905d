// A companion that trots after another actor. Only this client knows of it.
#pragma once

#include "world/scene/triggers/TriggerScript.h"

namespace kelm {

class Actor;

class ActorFollow : public TriggerScript {
 public:
  // Takes over `follower`, which is a display-only actor.
  void SetData(const Ref<Actor>& follower, const Ref<Actor>& leader);
  void _update() override;
  void Remove() override;
  Vec3 targetPoint() const;

  Ref<Actor> actor;
  Ref<Actor> followed;
  float distance = 1;  // How close it stays.

 private:
  void SetRunning(bool running);
};

}  // namespace kelm
