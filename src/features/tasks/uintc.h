// A set of 32-bit ids written as pairs of a group key (a multiple of 32) and the mask of the group's members. The
// server sends the chapters a player has taken in this form.
#pragma once

#include <cstdint>

#include "base/List.h"

namespace kelm {

class uintc {
 public:
  // Starts a group holding the id alone.
  void init(uint32_t id);
  // Adds the id to this group; when it belongs to another one, starts that group instead and answers true.
  bool add(uint32_t id);

  // Appends the ids of `kv`, pair after pair and, within a pair, from the lowest bit up. A key without its mask is
  // ignored.
  static void decode(const List<uint32_t>& kv, List<uint32_t>& ids);
  // Sorts `ids` and appends their pairs to `save`, in ascending key order.
  static void encode(List<uint32_t>& ids, List<uint32_t>& save);
  // Adds one id to an encoded list in place.
  static void decodeAdd(List<uint32_t>& kv, uint32_t id);

  uint32_t key = 0;
  uint32_t value = 0;

 private:
  static uintc& uc();
};

}  // namespace kelm
