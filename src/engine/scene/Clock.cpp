/*
 * Keeps the frame's times in file-wide variables, which BeginFrame advances and the getters read.
 * A new time scale therefore shows from the next frame on, not in the current one. Real time and
 * the dates come from the system's clocks until Simulate ties them to the sum of the unscaled
 * frame lengths.
 */
#include "engine/scene/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

#include "base/Math.h"

namespace kelm::Clock {
namespace {

constexpr float kSmoothing = 0.2f;

const auto started = std::chrono::steady_clock::now();
float deltaTime = 0;
float unscaledDeltaTime = 0;
float smoothDeltaTime = 0;
float timeScale = 1;
double gameTime = 0;
std::atomic<double> unscaledTime = 0;
int frameNumber = 0;
bool inFixedStep = false;
bool simulated = false;
DateTime simulatedStart;

TimeSpan Span(double seconds) { return TimeSpan(static_cast<int64_t>(seconds * TimeSpan::kTicksPerSecond)); }

}  // namespace

float DeltaTime() { return inFixedStep ? kFixedDeltaTime : deltaTime; }
float UnscaledDeltaTime() { return unscaledDeltaTime; }
float SmoothDeltaTime() { return smoothDeltaTime; }
double GameTime() { return gameTime; }
double UnscaledTime() { return unscaledTime; }
int FrameNumber() { return frameNumber; }
float TimeScale() { return timeScale; }
void SetTimeScale(float scale) { timeScale = Clamp(scale, 0, 100); }

double RealTime() {
  if (simulated) return unscaledTime;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

DateTime UtcNow() {
  if (simulated) return simulatedStart + Span(unscaledTime);
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::UnixEpoch() + Span(std::chrono::duration<double>(sinceEpoch).count());
}

DateTime Now() {
  const DateTime utc = UtcNow();
  if (simulated) return utc;
  const std::time_t seconds = utc.UnixSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  return utc + Span(local.tm_gmtoff);
}

void Simulate(DateTime utcNow) {
  simulated = true;
  // Takes off the time already counted, because UtcNow adds it back: after 5 seconds of frames the
  // start lies 5 seconds before `utcNow`, and the date reads `utcNow`.
  simulatedStart = utcNow - Span(unscaledTime);
}

bool IsSimulated() { return simulated; }

void BeginFrame(float seconds) {
  unscaledDeltaTime = std::max(seconds, 0.0f);
  // The limit comes before the scale, so a 2 second frame at scale 3 gives 1/3 * 3 = 1 second of
  // game time.
  deltaTime = std::min(unscaledDeltaTime, kMaxDeltaTime) * timeScale;
  // The first frame has nothing to blend with. Later, 0.02 followed by 0.07 gives 0.02 + 0.2 *
  // 0.05 = 0.03.
  smoothDeltaTime = frameNumber == 0 ? deltaTime : Lerp(smoothDeltaTime, deltaTime, kSmoothing);
  gameTime += deltaTime;
  unscaledTime += unscaledDeltaTime;
  ++frameNumber;
}

void SetInFixedStep(bool inside) { inFixedStep = inside; }

}  // namespace kelm::Clock
