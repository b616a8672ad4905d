/*
 * Maintains a hash table of positions, with -1 for a free slot. Searches stop at the first free
 * slot, so a run must never keep a gap.
 */
#include "base/Dict.h"

#include <algorithm>

namespace kelm {

void HashIndex::Append(size_t hash) {
  m_hashes.push_back(hash);
  const int count = static_cast<int>(m_hashes.size());
  // At least half the slots stay free, so every walk ends. The fifth hash grows 8 slots to 16.
  if (m_hashes.size() * 2 <= m_slots.size()) return Place(count - 1);
  m_slots.assign(std::max<size_t>(8, m_slots.size() * 2), -1);
  for (int position = 0; position < count; ++position) Place(position);
}

void HashIndex::Clear() {
  m_hashes.clear();
  std::ranges::fill(m_slots, -1);
}

void HashIndex::Erase(int position) {
  size_t slot = Home(m_hashes[position]);
  while (m_slots[slot] != position) slot = Next(slot);
  m_slots[slot] = -1;
  // The rest of the run may have been placed past the new gap.
  for (slot = Next(slot); m_slots[slot] >= 0; slot = Next(slot)) Place(std::exchange(m_slots[slot], -1));

  // Only now, since Place above looks hashes up by their old positions.
  m_hashes.erase(m_hashes.begin() + position);
  if (position == static_cast<int>(m_hashes.size())) return;
  for (int& other : m_slots) other -= other > position;
}

void HashIndex::Place(int position) {
  size_t slot = Home(m_hashes[position]);
  while (m_slots[slot] >= 0) slot = Next(slot);
  m_slots[slot] = position;
}

}  // namespace kelm
