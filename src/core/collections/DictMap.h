// A map of handles with a list of its values beside it. The list is in insertion order until its user sorts it.
#pragma once

#include "base/Dict.h"
#include "base/List.h"

namespace kelm {

template <class K, class V>
class DictMap {
 public:
  // A value that the key had before is dropped, and the new one goes to the end.
  void Add(K key, V value) {
    Remove(key);
    m_values.Add(value);
    m_byKey.Add(key, std::move(value));
  }
  void Put(K key, V value) { Add(std::move(key), std::move(value)); }

  // Returns what was removed, or an empty value.
  V Remove(K key) {
    V value = Get(key);
    if (m_byKey.Remove(key)) m_values.Remove(value);
    return value;
  }
  void Clear() {
    m_byKey.Clear();
    m_values.Clear();
  }

  // An empty value for a missing key.
  V Get(const K& key) const { return m_byKey.GetOr(key); }
  bool TryGetValue(const K& key, V& value) const {
    value = Get(key);
    return Contains(key);
  }
  bool Contains(const K& key) const { return m_byKey.Contains(key); }
  int Count() const { return m_byKey.Count(); }

  List<V>& list() { return m_values; }
  const List<V>& list() const { return m_values; }

 private:
  Dict<K, V> m_byKey;
  List<V> m_values;
};

}  // namespace kelm
