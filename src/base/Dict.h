// The game's map. It keeps insertion order, a missing key throws, and a walk survives changes as a List's does.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Fault.h"
#include "base/List.h"

namespace kelm {

// Finds positions by hash. It knows no key type, so that each Dict adds little to a build.
class HashIndex {
 public:
  // The position with that hash for which `matches` holds, or -1.
  template <class Matches>
  int Find(size_t hash, Matches matches) const {
    if (m_slots.empty()) return -1;
    for (size_t slot = Home(hash); m_slots[slot] >= 0; slot = Next(slot)) {
      if (m_hashes[m_slots[slot]] == hash && matches(m_slots[slot])) return m_slots[slot];
    }
    return -1;
  }
  void Append(size_t hash);
  // Keeps its slots, so that filling it again does not grow it again.
  void Clear();
  // Later positions move down by one.
  void Erase(int position);

 private:
  size_t Home(size_t hash) const { return (hash * 0x9E3779B97F4A7C15 >> 32) & (m_slots.size() - 1); }
  size_t Next(size_t slot) const { return (slot + 1) & (m_slots.size() - 1); }
  void Place(int position);

  std::vector<size_t> m_hashes;
  std::vector<int> m_slots;
};

template <class K, class V>
class Dict {
 public:
  // Walk with `for (auto& [key, value] : dict)`. The key must not be changed.
  using value_type = std::pair<K, V>;
  using iterator = typename List<value_type>::iterator;
  using const_iterator = typename List<value_type>::const_iterator;

  Dict() = default;
  Dict(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  int Count() const { return m_entries.Count(); }
  bool IsEmpty() const { return m_entries.IsEmpty(); }
  bool Contains(const K& key) const { return IndexOf(key) >= 0; }

  // Throws for a missing key: unlike the standard maps, this never inserts.
  V& operator[](const K& key) { return m_entries[Require(key)].second; }
  const V& operator[](const K& key) const { return m_entries[Require(key)].second; }

  // The value, or `fallback` (an empty handle, zero) for a missing key.
  V GetOr(const K& key, V fallback = V()) const {
    const V* value = Find(key);
    return value ? *value : fallback;
  }
  // For `if (auto* value = dict.Find(key))`. Valid until the dictionary changes.
  V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  const V* Find(const K& key) const {
    const int index = IndexOf(key);
    return index < 0 ? nullptr : &m_entries[index].second;
  }
  V& GetOrAdd(const K& key) {
    V* value = Find(key);
    return value ? *value : Append(key, V());
  }

  // Adds or replaces. A replaced entry keeps its place.
  V& Set(const K& key, V value) {
    V* old = Find(key);
    if (!old) return Append(key, std::move(value));
    return *old = std::move(value);
  }
  // Adds, unless the key is there already.
  bool TryAdd(const K& key, V value) {
    if (Contains(key)) return false;
    Append(key, std::move(value));
    return true;
  }
  // Throws if the key is there already.
  void Add(const K& key, V value) {
    if (!TryAdd(key, std::move(value))) Fail("the key {} is in the dictionary already", Describe(key));
  }
  bool Remove(const K& key) {
    const int index = IndexOf(key);
    if (index < 0) return false;
    m_index.Erase(index);
    m_entries.RemoveAt(index);
    return true;
  }
  void Clear() {
    m_index.Clear();
    m_entries.Clear();
  }

  // The place of a key in insertion order, or -1.
  int IndexOf(const K& key) const {
    return m_index.Find(std::hash<K>()(key), [&](int index) { return m_entries[index].first == key; });
  }
  const value_type& EntryAt(int index) const { return m_entries[index]; }
  List<K> Keys() const {
    List<K> keys;
    for (const auto& entry : m_entries) keys.Add(entry.first);
    return keys;
  }
  List<V> Values() const {
    List<V> values;
    for (const auto& entry : m_entries) values.Add(entry.second);
    return values;
  }

  iterator begin() { return m_entries.begin(); }
  iterator end() { return m_entries.end(); }
  const_iterator begin() const { return m_entries.begin(); }
  const_iterator end() const { return m_entries.end(); }
  size_t size() const { return Count(); }
  bool empty() const { return IsEmpty(); }

 private:
  static std::string Describe(const K& key) {
    if constexpr (std::is_integral_v<K> || std::is_enum_v<K>) {
      return std::to_string(static_cast<long long>(key));
    } else if constexpr (std::same_as<K, std::string>) {
      return '"' + key + '"';
    } else {
      return "given";
    }
  }

  int Require(const K& key) const {
    const int index = IndexOf(key);
    if (index < 0) Fail("the key {} is not in the dictionary", Describe(key));
    return index;
  }

  V& Append(const K& key, V value) {
    m_index.Append(std::hash<K>()(key));
    return m_entries.Add({key, std::move(value)}).second;
  }

  List<value_type> m_entries;
  HashIndex m_index;
};

}  // namespace kelm
