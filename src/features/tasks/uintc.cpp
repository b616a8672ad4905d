/*
 * Packs ids into pairs of key and mask and back; encode and decodeAdd work through one shared
 * group, uc(), which each restarts with init, so two such calls must not overlap.
 */
#include "features/tasks/uintc.h"

#include <algorithm>

namespace kelm {

namespace {

constexpr uint32_t kGroupBits = 31;

// For id 70 the key is 64 and the bit is 1 << 6.
uint32_t KeyOf(uint32_t id) { return id & ~kGroupBits; }
uint32_t BitOf(uint32_t id) { return 1u << (id & kGroupBits); }

}  // namespace

uintc& uintc::uc() {
  static uintc shared;
  return shared;
}

void uintc::init(uint32_t id) {
  // Cleared first so that an id below 32, whose key is 0 too, does not join the old mask.
  key = 0;
  value = 0;
  add(id);
}

bool uintc::add(uint32_t id) {
  if (KeyOf(id) == key) {
    value |= BitOf(id);
    return false;
  }
  key = KeyOf(id);
  value = BitOf(id);
  return true;
}

void uintc::decode(const List<uint32_t>& kv, List<uint32_t>& ids) {
  for (int i = 0; i + 1 < kv.Count(); i += 2) {
    const uint32_t base = kv[i];
    const uint32_t mask = kv[i + 1];
    for (uint32_t bit = 0; bit <= kGroupBits; ++bit) {
      if (mask & (1u << bit)) ids.Add(base + bit);
    }
  }
}

void uintc::encode(List<uint32_t>& ids, List<uint32_t>& save) {
  if (ids.Count() == 0) return;
  ids.Sort([](uint32_t a, uint32_t b) { return a < b; });
  uintc& group = uc();
  group.init(ids[0]);
  save.Add(group.key);
  save.Add(group.value);
  for (int i = 1; i < ids.Count(); ++i) {
    if (group.add(ids[i])) {
      save.Add(group.key);
      save.Add(group.value);
    } else {
      // The pair at the end grows with its group; since the ids are sorted, a key is written once
      // per call.
      save[save.Count() - 1] = group.value;
    }
  }
}

void uintc::decodeAdd(List<uint32_t>& kv, uint32_t id) {
  uintc& group = uc();
  group.init(id);
  for (int i = 0; i + 1 < kv.Count(); i += 2) {
    if (kv[i] != group.key) continue;
    kv[i + 1] |= group.value;
    return;
  }
  kv.Add(group.key);
  kv.Add(group.value);
}

}  // namespace kelm
