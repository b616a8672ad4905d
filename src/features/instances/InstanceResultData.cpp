/*
 * Keeps one instance result and works out its count-downs and item lists. InitNetData stamps the
 * moment of the result, and each count-down is a limit less the seconds elapsed since that stamp.
 * Hold freezes the elapsed time and Resume moves the stamp on. The item lists are rebuilt from the
 * protocol entries at each call.
 */
#include "features/instances/InstanceResultData.h"

#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "core/Log.h"
#include "core/time/ServerClock.h"
#include "features/bag/BagMgr.h"
#include "protocol/Instances.h"

namespace kelm {
namespace {

constexpr int kFailSeconds = 10;  // how long a lost result stays

// An entry for which no item can be made is skipped, so an index in items need not match one in
// entries.
void Rebuild(List<Ptr<BagItem>>& items, const List<ItemProtoInfo>& entries) {
  BagMgr& bag = BagMgr::Inst();
  bag.MoveToCache(items);
  for (const auto& entry : entries) {
    const auto item = bag.NewBagItemFromId(static_cast<int>(entry.item_id()), 0, ItemBindType::OutBind);
    if (!item) continue;
    item->InitNetData(entry);
    items.Add(item);
  }
}

}  // namespace

Row<DuplicateDuplicateConfig> InstanceResultData::config() const {
  const auto row = ConfigMgr::GetDuplicateDuplicateCfg(instanceid);
  if (!row) Log::Error("Duplicate dont contain id = {0}", instanceid);
  return row;
}

// Not clamped: with endTimes 30 and 42 seconds elapsed it gives -12. A missing row counts as 0.
int InstanceResultData::leftTime() const {
  const auto row = config();
  return (row ? row->endTimes : 0) - static_cast<int>(Elapsed());
}

int InstanceResultData::leftFailTime() const { return kFailSeconds - static_cast<int>(Elapsed()); }

uint32_t InstanceResultData::Elapsed() const {
  if (!heldSince) return Utility::GetServerTimeGapSec(dataTime);
  // The test keeps the unsigned subtraction from wrapping.
  return *heldSince > dataTime ? *heldSince - dataTime : 0;
}

void InstanceResultData::Hold() {
  // A second Hold keeps the first moment.
  if (!heldSince) heldSince = ServerClock::CurTime();
}

// The seconds held move the result's own moment on, so every count-down that reads it goes on from where it stood.
void InstanceResultData::Resume() {
  if (!heldSince) return;
  // Result at 100, held at 104, resumed at 110: dataTime becomes 106, so 4 seconds have elapsed,
  // as before.
  dataTime += Utility::GetServerTimeGapSec(*heldSince);
  heldSince.reset();
}

const List<Ptr<BagItem>>& InstanceResultData::RewardList() {
  Rebuild(mRewardList, rewardlist);
  return mRewardList;
}

const List<Ptr<BagItem>>& InstanceResultData::FlogList() {
  Rebuild(mFlogList, floplist);
  return mFlogList;
}

// A hold left from an earlier result is dropped, or the new count-down would stand still.
void InstanceResultData::InitNetData(const Duplicate_ResultRsp& reply) {
  instanceid = reply.duplicate_id();
  result = reply.result();
  dataTime = ServerClock::CurTime();
  heldSince.reset();
}

}  // namespace kelm
