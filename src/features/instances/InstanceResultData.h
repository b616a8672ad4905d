// The result of the last instance, with the count-downs of the end windows.
#pragma once

#include <cstdint>
#include <optional>

#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "protocol/Forward.h"

namespace kelm {

class BagItem;
struct DuplicateDuplicateConfig;

class InstanceResultData : public Object {
 public:
  bool iswin() const { return result == 0; }
  // Nothing, with an error line, for an instance the table lacks.
  Row<DuplicateDuplicateConfig> config() const;
  // The row's `endTimes` less the seconds since the result.
  int leftTime() const;
  int leftFailTime() const;
  // While a question stands over the result, its count-downs keep the seconds they had when it was asked.
  void Hold();
  void Resume();
  const List<Ptr<BagItem>>& RewardList();
  const List<Ptr<BagItem>>& FlogList();

  void InitNetData(const Duplicate_ResultRsp& reply);

  int instanceid = 0;
  int result = -1;
  int star = 0;
  int killmonster = 0;
  int diecount = 0;
  int exp = 0;
  int gold = 0;
  int bindgold = 0;
  int diamond = 0;
  int binddiamond = 0;
  uint32_t dataTime = 0;
  List<ItemProtoInfo> rewardlist;
  List<ItemProtoInfo> floplist;

 private:
  uint32_t Elapsed() const;

  std::optional<uint32_t> heldSince;
  List<Ptr<BagItem>> mRewardList;
  List<Ptr<BagItem>> mFlogList;
};

}  // namespace kelm
