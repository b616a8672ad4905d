// Measures the frame rate over the last half second or so. The stage feeds the one that the game reads.
#pragma once

namespace kelm {

class FPSlogic {
 public:
  // A frame has begun at `time`. Its length counts as no less than `min` seconds, and no more than `max`.
  void frame(double time, float scale = 1, float fpsTime = 0.5f, float min = 0.001f, float max = 60);
  void start(double time);

  float fps = 60;
  int count = 0;
  float deltaTime = 0;
  double startTime = 0;
  double now = 0;
  // The frames' lengths summed, with and without the scale.
  double timer = 0;
  double timerReal = 0;

 private:
  int _frames = 0;
  float _frametime = 0;
};

}  // namespace kelm
