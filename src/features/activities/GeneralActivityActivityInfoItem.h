// One row of the day's activities with the player's progress in it, and the library of all of them, which also makes
// the lists of the daily and the timed tab.
#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/List.h"
#include "config/Row.h"
#include "core/collections/BaseCacheLibrary.h"

namespace kelm {

class BagItem;
struct ActivityDailyConfig;
struct HuoyueduActiveConfig;

class GeneralActivityActivityInfoItem : public Object {
 public:
  static constexpr int kTimed = 1;
  static constexpr int kDaily = 2;

  void InitConfig(const Row<HuoyueduActiveConfig>& row);

  uint32_t progress() const;
  // By the player's level.
  bool isOpen() const;
  // A timed row within one of today's openings of its activity; a daily row always.
  bool isInTime() const;
  bool isOpenAndInTime() const;
  // Every completion done.
  bool isFinished() const;
  // Far enough for the tracker to count it done.
  bool isFinishGoTime() const;
  // As the server says.
  bool isFinishedActivity() const;
  int link() const;
  // The caption of the tips' button.
  std::string btnText() const;
  // Today's next start, and the opening that holds the present.
  std::optional<DateTime> nearOpenTime() const;
  std::optional<DateTime> nowOpenTime() const;
  // Display items, one of each id; the same list object on every read.
  const List<Ptr<BagItem>>& rewardList();
  // The timed row's activity, or nothing.
  Row<ActivityDailyConfig> activity() const;

  int id = 0;
  Row<HuoyueduActiveConfig> config;

 private:
  List<Ptr<BagItem>> mRewardList;
};

// Orders rows as the lists show them after a reversal: see GetTodayDailyActivity.
struct DailyActivityItemCmp {
  int Compare(const Ptr<GeneralActivityActivityInfoItem>& x, const Ptr<GeneralActivityActivityInfoItem>& y) const;
  int operator()(const Ptr<GeneralActivityActivityInfoItem>& x, const Ptr<GeneralActivityActivityInfoItem>& y) const {
    return Compare(x, y);
  }
};

class GeneralActivityActivityDataLibrary : public BaseCacheLibrary<GeneralActivityActivityInfoItem> {
 public:
  Ptr<GeneralActivityActivityInfoItem> GetItemByID(int id) const;
  // Open rows first, unfinished daily rows before finished ones, rows not yet open by their level, each group by
  // `sort`. Both lists are one scratch list: valid until the next call.
  const List<Ptr<GeneralActivityActivityInfoItem>>& GetTodayDailyActivity();
  // The timed rows whose activity opens today.
  const List<Ptr<GeneralActivityActivityInfoItem>>& GetTodayTimeActivity();

  DailyActivityItemCmp cmp;

 private:
  void SortAndReverse();

  List<Ptr<GeneralActivityActivityInfoItem>> list;
};

}  // namespace kelm
