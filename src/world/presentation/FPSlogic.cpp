/*
 * Turns the times at which frames begin into clamped lengths, running sums and an average rate;
 * `start` comes first, or the first length is measured from 0.
 */
#include "world/presentation/FPSlogic.h"

#include "base/Math.h"

namespace kelm {

void FPSlogic::frame(double time, float scale, float fpsTime, float min, float max) {
  deltaTime = Clamp(static_cast<float>(time - now), min, max);
  now = time;
  ++count;
  timerReal += deltaTime;
  timer += deltaTime * scale;

  _frametime += deltaTime;
  if (_frametime > fpsTime) {
    // With frames of 0.04 s, the 13th length brings the sum to 0.52, and 13 / 0.52 gives 25.
    fps = _frames / _frametime;
    _frames = 0;
    _frametime = 0;
  }
  ++_frames;
}

void FPSlogic::start(double time) {
  startTime = time;
  now = time;
}

}  // namespace kelm
