#include "combat/numbers/DamageTween.h"

#include "engine/scene/Clock.h"

namespace kelm {
namespace {

constexpr float oneKeyTime = 0.033f;

template <class Value>
struct DamageModifyData {
  float frame;
  Value data;
};

struct Keys {
  List<DamageModifyData<float>> scale;
  List<DamageModifyData<Vec3>> position;
  List<DamageModifyData<float>> alpha;
};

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
  return groups[static_cast<int>(motion)];
}

template <class Value>
Value Sample(const List<DamageModifyData<Value>>& keys, float seconds) {
  const float frame = seconds / oneKeyTime;
  const int next = keys.FindIndex([=](const auto& key) { return key.frame >= frame; });
  if (next < 0) return keys.Last().data;
  if (next == 0) return keys.First().data;
  const auto& from = keys[next - 1];
  const auto& to = keys[next];
  return Lerp(from.data, to.data, InverseLerp(from.frame, to.frame, frame));
}

}  // namespace

void DamageTween::SetData(Motion motion) {
  m_motion = motion;
  fDeltTime = Clock::RealTime();
}

// Every motion ends by fading.
float DamageTween::MaxTime() const { return KeysOf(m_motion).alpha.Last().frame * oneKeyTime; }

Vec3 DamageTween::curPosition() const { return Sample(KeysOf(m_motion).position, Elapsed()); }

float DamageTween::curScale() const { return Sample(KeysOf(m_motion).scale, Elapsed()); }

float DamageTween::curAlpha() const { return Sample(KeysOf(m_motion).alpha, Elapsed()); }

float DamageTween::Elapsed() const { return static_cast<float>(Clock::RealTime() - fDeltTime); }

}  // namespace kelm
