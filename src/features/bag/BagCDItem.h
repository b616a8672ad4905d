// One running cooldown: of an item, or of every item of a cooling group.
#pragma once

#include <cstdint>

#include "base/Object.h"
#include "protocol/Forward.h"

namespace kelm {

class BagCDItem : public Object {
 public:
  // Keys above this are item ids; the others are cooling groups.
  static constexpr int kGroupKeyMax = 10000;
  // The item table's cooling types: below kCoolsByItem, none.
  static constexpr int kCoolsByItem = 2;
  static constexpr int kCoolsByGroup = 3;

  // Starts the full cooldown of an item or a group now.
  void Init(int key);
  // Takes one of the server's running cooldowns, with what is left of it.
  void InitNetData(const ProtoBuf::PackageCoolProto& cool);

  // The length of the key's cooldown in milliseconds: the item's row, or the first item of the group.
  int64_t GetMSecs() const;
  int64_t MSecs() const { return mSecs; }
  // Milliseconds left; below 0 once it has run out.
  double leftTime() const;
  // From 1 down to 0.
  float progress() const;

  int id = 0;
  // The start, in milliseconds of real time. Kept in double: a float loses whole frames after a few hours.
  double time = 0;
  int64_t mSecs = 0;
};

}  // namespace kelm
