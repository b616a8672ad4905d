// An ordered list of shared relation entries. It neither caps nor refuses duplicates: the manager's operations do.
#pragma once

#include <cstdint>

#include "core/collections/BaseCacheLibrary.h"
#include "features/social/SocialItem.h"

namespace kelm {

class SocialLibrary : public BaseCacheLibrary<SocialItem> {
 public:
  // The first entry with that id, or nothing.
  Ptr<SocialItem> GetItemById(uint64_t id) const;
  bool Contains(uint64_t id) const;
  // Removes the first entry with that id; false when there is none.
  bool RemoveById(uint64_t id);
  // Removes every entry with that id; false when there was none.
  bool RemoveAllById(uint64_t id);
  // Nothing for an index at or past the end.
  void RemoveByIndex(int index);
  void ClearRoomInvite();

  // Each reverses the list, then sorts it: the shown order, the order to give in, and the order to collect in.
  void SortOrder();
  void SortPresentOrder();
  void SortReceiveOrder();
};

}  // namespace kelm
