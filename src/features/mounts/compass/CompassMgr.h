// The treasure compass.
#pragma once

#include "base/Ref.h"
#include "core/ISingleton.h"

namespace kelm {

class Actor;

class CompassMgr : public ISingleton<CompassMgr> {
 public:
  void RemoveEffect();
  // The glow around an actor who is about to be carried to another place.
  void ShowTransEffect(const Ref<Actor>& actor);
  void RequestCompassData();
};

}  // namespace kelm
