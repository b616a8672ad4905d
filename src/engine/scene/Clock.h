// The clocks, in seconds. All but the real time and the dates stand still within a frame.
#pragma once

#include "base/DateTime.h"

namespace kelm::Clock {

inline constexpr float kFixedDeltaTime = 0.02f;
// However long a frame took, the game moves on by no more than this.
inline constexpr float kMaxDeltaTime = 1.0f / 3;

// The frame's length in game time; during a fixed step, that step's.
float DeltaTime();
// The frame's true length: neither scaled nor limited.
float UnscaledDeltaTime();
float SmoothDeltaTime();

// The sums of DeltaTime and of UnscaledDeltaTime.
double GameTime();
double UnscaledTime();
// Since the program started. Safe on any thread, as the dates are.
double RealTime();
int FrameNumber();

float TimeScale();
void SetTimeScale(float scale);

DateTime Now();
DateTime UtcNow();

// From now on the real time and the dates move only with the frames, and the local zone is UTC.
void Simulate(DateTime utcNow);
bool IsSimulated();

// For the frame loop.
void BeginFrame(float seconds);
void SetInFixedStep(bool inside);

}  // namespace kelm::Clock
