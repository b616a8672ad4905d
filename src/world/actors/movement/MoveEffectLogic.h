// A walking player's footsteps, in time with the animation and with the sound of the ground.
#pragma once

#include "base/List.h"
#include "world/actors/enumMoveType.h"

namespace kelm {

class Actor;

class MoveEffectLogic {
 public:
  void update(Actor& actor, enumMoveType moveType);
  void Reset();

  // The seconds between two steps.
  static float getInterval(const Actor& actor, enumMoveRockerState moveState, float ratio);
  static int getAreaAudio(const Actor& actor, int areaType);
  // One sound of a random set. Any other id stands for itself.
  static int getRandomAudio(int randId);
  // The first entry that is not 0, going round from `start`. The one at `last` is taken whatever it is.
  static int randInt(const List<int>& entries, int start, int last);

  // The entry to take from every random set, if it has that many.
  static inline int randomIndex = -1;

 private:
  static void PlayStep(Actor& actor, float pitch);

  double willExec = -1;  // The real time of the next step.
  int nindex = -1;       // The loop of the animation that the steps are timed by.
};

}  // namespace kelm
