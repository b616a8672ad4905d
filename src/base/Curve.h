// A number that changes over time: cubic segments between keys, level before the first and after the last.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace kelm {

class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;  // slopes; an infinite one holds the value until the next key
    float outTangent = 0;

    bool operator==(const Key&) const = default;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys);

  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  // Reads keys separated by commas, each "time value" (joined by straight lines) or "time value in out".
  static std::optional<Curve> Parse(std::string_view text);

  void AddKey(Key key);              // replaces a key of the same time
  float Evaluate(float time) const;  // 0 with no keys

  const std::vector<Key>& Keys() const { return m_keys; }
  bool IsEmpty() const { return m_keys.empty(); }
  float EndTime() const { return m_keys.empty() ? 0 : m_keys.back().time; }
  bool operator==(const Curve&) const = default;

 private:
  std::vector<Key> m_keys;
};

}  // namespace kelm
