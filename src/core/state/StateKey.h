// A set of states, each with a value. A key is a number or a constant of an enumeration.
#pragma once

#include <cstdint>

#include "base/Dict.h"

namespace kelm {

class StateKey {
 public:
  void add(auto key, uint64_t value = 0) { m_values.Set(static_cast<uint64_t>(key), value); }
  void remove(auto key) { m_values.Remove(static_cast<uint64_t>(key)); }
  bool has(auto key) const { return m_values.Contains(static_cast<uint64_t>(key)); }
  // 0 for a missing key.
  uint64_t get(auto key) const { return m_values.GetOr(static_cast<uint64_t>(key)); }

  bool isNone() const { return m_values.IsEmpty(); }
  void reset() { m_values.Clear(); }

 private:
  Dict<uint64_t, uint64_t> m_values;
};

}  // namespace kelm
