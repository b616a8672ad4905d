/*
 * Joins a row of the activity table with the player's level, the server-reported progress and the
 * clock to tell whether it is open, running or done, and builds the two sorted lists from such
 * rows. InitConfig must come first, since nearly every other method reads the row it stores.
 * Progress is looked up in GeneralActivityMgr on each call, so the items hold no copy that could
 * grow stale. Timed rows reach their opening hours through activity(), which the time methods and
 * the timed list share. The library's order is made in two steps, a comparison and then a
 * reversal, which have to be changed together.
 */
#include "features/activities/GeneralActivityActivityInfoItem.h"

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/OpeningTimes.h"
#include "config/tables/Activity.h"
#include "config/tables/Huoyuedu.h"
#include "config/tables/Link.h"
#include "config/tables/Ui.h"
#include "core/Log.h"
#include "core/time/ServerClock.h"
#include "core/utility/Texts.h"
#include "features/activities/GeneralActivityMgr.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "protocol/Welfare.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kLevelBound = 130100025;
constexpr int kTextGo = 3;
constexpr int kTextOpenWindow = 4;
constexpr int kTextFromLevel = 5;
constexpr int kTextLevelRange = 7;
constexpr int kTextJoin = 44;
constexpr int kJoinLink = 540110038;
constexpr int kWalkLink = 1;

// The player's properties must exist before this is called, and so before isOpen, btnText or
// either sorted list is used.
int64_t PlayerLevel() { return GameData::playerProperty()->level(); }

std::string ActivityText(int id) {
  const auto row = ConfigMgr::GetUiActivityUICfg(id);
  return row ? row->notesContent : std::string();
}

// The starts of the activity's openings, today on the server's clock.
List<DateTime> Starts(const ActivityDailyConfig& activity) {
  List<DateTime> starts;
  for (const std::string& piece : Split(activity.openTime, '|', EmptyPieces::Drop)) {
    try {
      starts.Add(Utility::ConvertDateTime(Trim(piece)));
    } catch (const std::exception&) {
      // A piece that cannot be read is logged and left out, so the other openings of the activity
      // still count.
      Log::Error("the activity {0} opens at \"{1}\", which is no time of day", activity.activeId, piece);
    }
  }
  return starts;
}

}  // namespace

void GeneralActivityActivityInfoItem::InitConfig(const Row<HuoyueduActiveConfig>& row) {
  config = row;
  id = row->id;
}

uint32_t GeneralActivityActivityInfoItem::progress() const {
  const auto entry = GeneralActivityMgr::Inst().GetHuoYueDuInfo(id);
  // No entry for this id counts as no progress.
  return entry ? entry->process() : 0;
}

bool GeneralActivityActivityInfoItem::isOpen() const {
  const int64_t level = PlayerLevel();
  // Both bounds are inclusive, and a maxLv of 0 means no upper bound. With minLv 30 and maxLv 50,
  // levels 30 and 50 are open and 51 is not.
  return level >= config->minLv && (config->maxLv == 0 || level <= config->maxLv);
}

Row<ActivityDailyConfig> GeneralActivityActivityInfoItem::activity() const {
  if (config->type != kTimed) return {};
  // For a timed row args holds the activity id as text. Text that is no number gives an empty row,
  // which callers have to test for.
  const auto activityId = ParseInt(config->args);
  return activityId ? ConfigMgr::GetActivityDailyCfg(*activityId) : Row<ActivityDailyConfig>();
}

bool GeneralActivityActivityInfoItem::isInTime() const {
  if (config->type != kTimed) return true;
  const auto row = activity();
  if (!row) {
    Log::Error("the timed activity {0} names the activity \"{1}\", which is in no row", id, config->args);
    return false;
  }
  return ConfigMgrEx::isInTime(row);
}

bool GeneralActivityActivityInfoItem::isOpenAndInTime() const { return isOpen() && isInTime(); }

bool GeneralActivityActivityInfoItem::isFinished() const {
  // The needed progress is completions times points for each: number 3 and SingleNumber 20 need
  // 60. The widening comes before the multiplication, so the product cannot overflow an int.
  return static_cast<int64_t>(progress()) >= static_cast<int64_t>(config->number) * config->SingleNumber;
}

bool GeneralActivityActivityInfoItem::isFinishGoTime() const {
  // This threshold is a column of its own, so the answer can differ from that of isFinished.
  return static_cast<int64_t>(progress()) >= config->activityNum;
}

bool GeneralActivityActivityInfoItem::isFinishedActivity() const {
  const auto entry = GeneralActivityMgr::Inst().GetHuoYueDuInfo(id);
  return entry && entry->is_finish();
}

int GeneralActivityActivityInfoItem::link() const { return config->link; }

std::string GeneralActivityActivityInfoItem::btnText() const {
  if (!isOpen()) {
    // A maxLv below the constant gives a caption with both levels; from the constant upwards only
    // the lowest level is named.
    if (config->maxLv < ConfigMgrEx::GetConstant(kLevelBound)) {
      return Utility::getContentFromString(ActivityText(kTextLevelRange), config->minLv, config->maxLv);
    }
    return Utility::getContentFromString(ActivityText(kTextFromLevel), config->minLv);
  }
  const auto linkRow = ConfigMgr::GetLinkLinkCfg(config->link);
  if (!linkRow) {
    Log::Error("Dont has link id = {0} huoyuduid = {1}", config->link, id);
    return {};
  }
  // Among links of the walking type, one link id has its own caption. Every other function type
  // gets the open-window text.
  if (linkRow->functionType == kWalkLink) return ActivityText(linkRow->id == kJoinLink ? kTextJoin : kTextGo);
  return ActivityText(kTextOpenWindow);
}

std::optional<DateTime> GeneralActivityActivityInfoItem::nearOpenTime() const {
  const auto row = activity();
  if (!row) return std::nullopt;
  const DateTime now = ServerClock::CurDateTime();
  for (const DateTime start : Starts(*row)) {
    // The first later start in table order is returned, not the smallest, so openTime has to list
    // its times in ascending order. A start equal to the present is passed over here and belongs
    // to nowOpenTime.
    if (start > now) return start;
  }
  return std::nullopt;
}

std::optional<DateTime> GeneralActivityActivityInfoItem::nowOpenTime() const {
  const auto row = activity();
  if (!row) return std::nullopt;
  const DateTime now = ServerClock::CurDateTime();
  for (const DateTime start : Starts(*row)) {
    // The start is included and the end is not: a start at 12:00 with openingTime 30 holds from
    // 12:00 until just before 12:30.
    if (start <= now && start.AddMinutes(row->openingTime) > now) return start;
  }
  return std::nullopt;
}

const List<Ptr<BagItem>>& GeneralActivityActivityInfoItem::rewardList() {
  BagMgr& bag = BagMgr::Inst();
  // The old items are handed back to the bag manager before the list is cleared, so callers should
  // not keep items from an earlier call.
  bag.MoveToCache(mRewardList);
  mRewardList.Clear();
  for (const std::string& piece : Split(config->rewardList, ',', EmptyPieces::Drop)) {
    const auto itemId = ParseInt(Trim(piece));
    // Pieces that are no number, and ids for which the bag manager makes no item, are left out
    // silently.
    if (!itemId) continue;
    if (const auto item = bag.NewBagItemFromId(*itemId, 1, ItemBindType::OutBind)) mRewardList.Add(item);
  }
  return mRewardList;
}

// A positive result means that x is shown before y, because SortAndReverse turns the ascending
// order round.
int DailyActivityItemCmp::Compare(const Ptr<GeneralActivityActivityInfoItem>& x,
                                  const Ptr<GeneralActivityActivityInfoItem>& y) const {
  const bool xOpen = x->isOpen();
  const bool yOpen = y->isOpen();
  if (xOpen != yOpen) return xOpen ? 1 : -1;
  const HuoyueduActiveConfig& a = *x->config;
  const HuoyueduActiveConfig& b = *y->config;
  if (!xOpen) {
    // Among rows not yet open the lower minLv compares as greater, so level 30 is shown above
    // level 40.
    if (a.minLv != b.minLv) return a.minLv < b.minLv ? 1 : -1;
  } else if (a.type == GeneralActivityActivityInfoItem::kDaily) {
    // Only the type of x is tested, which suffices because each list holds rows of a single type.
    const bool xDone = x->isFinished();
    const bool yDone = y->isFinished();
    if (xDone != yDone) return xDone ? -1 : 1;
  }
  // The smaller sort value is shown first.
  if (a.sort != b.sort) return a.sort < b.sort ? 1 : -1;
  return 0;
}

Ptr<GeneralActivityActivityInfoItem> GeneralActivityActivityDataLibrary::GetItemByID(int id) const {
  return mList.Find([id](const Ptr<GeneralActivityActivityInfoItem>& item) { return item->id == id; });
}

const List<Ptr<GeneralActivityActivityInfoItem>>& GeneralActivityActivityDataLibrary::GetTodayDailyActivity() {
  list.Clear();
  for (const auto& item : mList) {
    if (item->config->type == GeneralActivityActivityInfoItem::kDaily) list.Add(item);
  }
  SortAndReverse();
  return list;
}

const List<Ptr<GeneralActivityActivityInfoItem>>& GeneralActivityActivityDataLibrary::GetTodayTimeActivity() {
  list.Clear();
  for (const auto& item : mList) {
    if (item->config->type != GeneralActivityActivityInfoItem::kTimed) continue;
    // A timed row whose activity cannot be found is left out here without a log entry.
    if (const auto row = item->activity(); row && ConfigMgrEx::isOpenInToday(row)) list.Add(item);
  }
  SortAndReverse();
  return list;
}

void GeneralActivityActivityDataLibrary::SortAndReverse() {
  // Ascending order puts the greatest row last and the reversal brings it to the top: sort values
  // 1, 2, 3 are sorted to 3, 2, 1 and end as 1, 2, 3.
  list.Sort(cmp);
  list.Reverse();
}

}  // namespace kelm
