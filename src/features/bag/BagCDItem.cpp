/*
 * Keeps a cooldown as a start time and a length, and works out what is left from the clock on each
 * call. Both ways of starting one set id first, because GetMSecs looks the length up by it.
 */
#include "features/bag/BagCDItem.h"

#include "config/tables/Item.h"
#include "core/Log.h"
#include "engine/scene/Clock.h"
#include "protocol/Bag.h"

namespace kelm {

namespace {

double NowMilliseconds() { return Clock::RealTime() * 1000; }

}  // namespace

void BagCDItem::Init(int key) {
  id = key;
  mSecs = GetMSecs();
  time = NowMilliseconds();
  Log::Info("CDItem id = {0}", key);
}

void BagCDItem::InitNetData(const ProtoBuf::PackageCoolProto& cool) {
  id = static_cast<int>(cool.itemid_or_groupid());
  mSecs = GetMSecs();
  // Moves the start back by the time already spent: with 12000 left of 30000 it lies 18000 ms in
  // the past, so leftTime gives 12000.
  time = NowMilliseconds() - static_cast<double>(mSecs - cool.left_msec());
}

int64_t BagCDItem::GetMSecs() const {
  if (id > kGroupKeyMax) {
    const auto row = ConfigMgr::GetItemItemCfg(id);
    if (!row) {
      Log::Error("No item {0}", id);
      return 0;
    }
    return row->coolingTime;
  }
  for (const auto& row : ConfigMgr::Inst().ItemItem.configs()) {
    if (row->coolingType == kCoolsByGroup && row->coolingGroup == id) return row->coolingTime;
  }
  return 0;
}

double BagCDItem::leftTime() const { return static_cast<double>(mSecs) - (NowMilliseconds() - time); }

float BagCDItem::progress() const {
  const double left = leftTime();
  if (mSecs <= 0 || left <= 0) return 0;
  return static_cast<float>(left / static_cast<double>(mSecs));
}

}  // namespace kelm
