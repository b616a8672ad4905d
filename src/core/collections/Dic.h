// A map whose reader brings the default.
#pragma once

#include "base/Dict.h"

namespace kelm {

template <class K, class V>
class Dic {
 public:
  void add(const K& key, V value) { m_values.Set(key, std::move(value)); }
  void clear() { m_values.Clear(); }

  // Leaves `value` as it is for a missing key.
  bool tryget(const K& key, V& value) const {
    const V* found = m_values.Find(key);
    if (found) value = *found;
    return found != nullptr;
  }

 private:
  Dict<K, V> m_values;
};

}  // namespace kelm
