/*
 * Plays a floating number's size, place and opacity from lists of timed keys. SetData stores the
 * keys, either a built-in set or the caller's, and notes the real time. Each getter then works out
 * its value from the time elapsed since, so nothing needs a tick per frame, and a second SetData
 * restarts the flight.
 */
#include "combat/numbers/DamageTween.h"

#include <algorithm>

#include "engine/scene/Clock.h"

namespace kelm {
namespace {

constexpr float oneKeyTime = 0.033f;

using Keys = DamageTween::Keys;

Keys Leap(float startHeight) {
  return {{{0, 0.2f}, {5, 1.5f}, {10, 1.5f}, {19, 1}, {23, 0.5f}},
          {{0, {0, startHeight, 0}}, {5, {0, 30, 0}}, {15, {0, 70, 0}}, {23, {0, 150, 0}}},
          {{0, 0}, {3, 1}, {19, 1}, {23, 0}}};
}

const Keys& KeysOf(DamageTween::Motion motion) {
  // In the order of Motion.
  static const List<Keys> groups = {
      Leap(-30),
      Leap(0),
      {{{0, 1.2f}}, {{0, {0, -50, 0}}, {30, {0, 100.6256f, 0}}}, {{0, 0}, {15, 1}, {20, 1}, {30, 0}}},
      {{{0, 1}, {5, 1.5f}}, {{0, {0, 0, 0}}}, {{0, 0}, {5, 1}, {25, 1}, {33, 0}}},
      {{{0, 1}, {10, 1.2f}, {15, 1}, {30, 1}, {35, 0.5f}},
       {{0, {0, 0, 0}}, {10, {50, 50, 0}}, {30, {50, 50, 0}}, {35, {70, 70, 0}}},
       {{0, 0}, {10, 1}, {30, 1}, {35, 0}}},
  };
  // The index is not checked, so a new Motion needs its keys at the same place in the list.
  return groups[static_cast<int>(motion)];
}

template <class Value>
float LastFrame(const List<DamageModifyData<Value>>& keys) {
  return keys.IsEmpty() ? 0 : keys.Last().frame;
}

template <class Value>
Value Sample(const List<DamageModifyData<Value>>& keys, float seconds, Value none = {}) {
  if (keys.IsEmpty()) return none;
  const float frame = seconds / oneKeyTime;
  // The key before this one lies strictly earlier than the frame, so the two never coincide and
  // the division has a span. For Leap's scale at 0.0825 s the frame is 2.5, halfway from key 0 to
  // key 5, which gives 0.85.
  const int next = keys.FindIndex([=](const auto& key) { return key.frame >= frame; });
  if (next < 0) return keys.Last().data;
  // Without this case, the step back to the previous key would leave the list.
  if (next == 0) return keys.First().data;
  const auto& from = keys[next - 1];
  const auto& to = keys[next];
  return Lerp(from.data, to.data, InverseLerp(from.frame, to.frame, frame));
}

}  // namespace

void DamageTween::SetData(Motion motion) { SetData(KeysOf(motion)); }

void DamageTween::SetData(Keys keys) {
  m_keys = std::move(keys);
  fDeltTime = Clock::RealTime();
}

// A Hit ends at key 23, so it lasts 0.759 s; with no keys at all the answer is 0.
float DamageTween::MaxTime() const {
  return std::max({LastFrame(m_keys.scale), LastFrame(m_keys.position), LastFrame(m_keys.alpha)}) * oneKeyTime;
}

Vec3 DamageTween::curPosition() const { return Sample(m_keys.position, Elapsed()); }

float DamageTween::curScale() const { return Sample(m_keys.scale, Elapsed(), 1.0f); }

float DamageTween::curAlpha() const { return Sample(m_keys.alpha, Elapsed(), 1.0f); }

float DamageTween::Elapsed() const { return static_cast<float>(Clock::RealTime() - fDeltTime); }

}  // namespace kelm
