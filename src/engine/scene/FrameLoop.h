// One frame of the engine, and the places in it where the engine's services do their work.
#pragma once

#include "base/Signal.h"

namespace kelm {

// In the order that they run.
enum class FramePhase {
  Input,       // the devices are read and requests are polled
  Controls,    // presses reach the widgets
  FixedStep,   // after each of the frame's fixed steps
  Update,      // after the components' updates, the timed calls and the routines: tweens
  Animate,     // poses
  LateUpdate,  // after the components' late updates: particles, sound
  Draw,
  EndOfFrame,  // after the routines that waited for the picture, before destroyed objects are freed
};

namespace FrameLoop {

// Runs a frame that stands for `seconds` of real time.
void Step(float seconds);

Signal<>& At(FramePhase phase);

}  // namespace FrameLoop

// At namespace scope, runs a function in every frame: `const FrameTask kTask(FramePhase::Animate, &PoseAll);`
struct FrameTask {
  FrameTask(FramePhase phase, void (*task)()) { FrameLoop::At(phase) += task; }
};

}  // namespace kelm
