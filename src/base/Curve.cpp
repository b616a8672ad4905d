/*
 * Builds curves from keys or text and evaluates them. Every key enters through AddKey, which keeps
 * the list sorted by time without duplicates; Evaluate relies on that for its binary search and
 * for segments of non-zero length.
 */
#include "base/Curve.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kelm {
namespace {

// Marks a slope that the text left out, until Parse knows the key's neighbours. It equals nothing,
// itself included, so test it with isnan.
constexpr float kUnsetSlope = NAN;

float Slope(const Curve::Key& from, const Curve::Key& to) {
  return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

std::optional<Curve::Key> ParseKey(std::string_view text) {
  std::vector<float> numbers;
  for (size_t at = 0; (at = text.find_first_not_of(" \t\r\n", at)) != text.npos;) {
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back());
    if (error != std::errc()) return std::nullopt;
    at = end - text.data();
  }
  if (numbers.size() == 2) numbers.resize(4, kUnsetSlope);
  // Times must be finite or the sorted order would break. The slopes are not checked, since an
  // infinite one is meaningful.
  if (numbers.size() != 4 || !std::isfinite(numbers[0]) || !std::isfinite(numbers[1])) return std::nullopt;
  return Curve::Key{numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace

Curve::Curve(std::initializer_list<Key> keys) {
  for (const Key& key : keys) AddKey(key);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = Slope({startTime, startValue}, {endTime, endValue});
  return {{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return {{startTime, startValue}, {endTime, endValue}};
}

std::optional<Curve> Curve::Parse(std::string_view text) {
  Curve curve;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(',', start), text.size());
    const auto key = ParseKey(text.substr(start, end - start));
    if (!key) return std::nullopt;
    curve.AddKey(*key);
    // Steps over the comma. One trailing comma is accepted, but an empty piece between two commas
    // fails in ParseKey.
    start = end + 1;
  }
  // Slopes wait until all keys are in, because the text may list them out of order.
  auto& keys = curve.m_keys;
  for (size_t i = 0; i < keys.size(); ++i) {
    if (std::isnan(keys[i].inTangent)) keys[i].inTangent = i > 0 ? Slope(keys[i - 1], keys[i]) : 0;
    if (std::isnan(keys[i].outTangent)) keys[i].outTangent = i + 1 < keys.size() ? Slope(keys[i], keys[i + 1]) : 0;
  }
  return curve;
}

void Curve::AddKey(Key key) {
  const auto place = std::ranges::lower_bound(m_keys, key.time, {}, &Key::time);
  if (place != m_keys.end() && place->time == key.time) {
    *place = key;
  } else {
    m_keys.insert(place, key);
  }
}

float Curve::Evaluate(float time) const {
  if (m_keys.empty()) return 0;
  // The first key later than `time`. Exactly on a key, that key becomes `from` and its own value
  // is returned.
  const auto to = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
  if (to == m_keys.begin()) return to->value;
  const auto from = to - 1;
  if (to == m_keys.end() || std::isinf(from->outTangent) || std::isinf(to->inTangent)) return from->value;

  const float span = to->time - from->time;
  const float t = (time - from->time) / span;
  const float rest = 1 - t;
  // A cubic that meets both values and both slopes. From (0, 0) to (2, 4) with slopes of 2, time 1
  // gives t = 0.5 and ease = 0.5; the slope terms cancel and the result is 2.
  const float ease = t * t * (3 - 2 * t);
  return from->value + (to->value - from->value) * ease +
         (from->outTangent * rest - to->inTangent * t) * t * rest * span;
}

}  // namespace kelm
