/*
 * Samples the frame rate once a period and, on the call after the last sample, judges the batch
 * and starts a new one.
 */
#include "world/presentation/ambient/FpsListener.h"

#include "world/presentation/FPSlogic.h"
#include "world/presentation/Stage.h"
#include "world/presentation/ambient/MonsterLeisure.h"

namespace kelm {

constexpr float kSmoothRate = 20;

void FpsListener::exec(double now) {
  if (_ni < count) {
    ++_ni;
    if (Stage::fps().fps < kSmoothRate) ++_fps20;
    return;
  }
  _ni = 0;
  const int slow = std::exchange(_fps20, 0);
  // With `count` 30, no slow sample turns both logics on, 1 to 7 change nothing, 8 to 15 turn
  // MonsterLeisure off, and 16 or more turn AnimalWorld off too.
  const bool smooth = slow == 0;
  if (smooth || slow > count / 2) AL::inst().enabled<AnimalWorld>(smooth, now);
  if (smooth || slow > count / 4) AL::inst().enabled<MonsterLeisure>(smooth, now);
  onFPS(count - slow);
}

}  // namespace kelm
