// A reward box on the bar of the day's activity points, and the library of them in the reward table's order.
#pragma once

#include "base/Object.h"
#include "config/Row.h"
#include "core/collections/BaseCacheLibrary.h"

namespace kelm {

struct HuoyueduRewardConfig;

class BoxInfoItem : public Object {
 public:
  static constexpr int kLocked = 1;
  static constexpr int kClaimable = 2;
  static constexpr int kTaken = 3;

  // The index is the row's place in the reward table; the server's bits and requests count by it.
  void InitConfig(int rowId, int index);
  Row<HuoyueduRewardConfig> config() const;
  int state() const;

  int id = 0;
  int mIndex = 0;
};

class BoxDataLibrary : public BaseCacheLibrary<BoxInfoItem> {
 public:
  Ptr<BoxInfoItem> GetItemById(int id) const;
};

}  // namespace kelm
