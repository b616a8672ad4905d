/*
 * Keeps the player's daily activity progress in step with the server and tells listeners what
 * changed. Replies and notices fill the progress list, the points, the reward bits and the early
 * closings; a timed scan, also run after progress messages, compares each row's open and finished
 * state with the last one seen. The list and progressByRow share their entries, so a new list
 * needs IndexProgress before a row is looked up. ReadGeneralActivityConfig has to fill the
 * libraries first, since the scan, the point total and the gift test walk them.
 */
#include "features/activities/GeneralActivityMgr.h"

#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/OpeningTimes.h"
#include "config/tables/Activity.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Huoyuedu.h"
#include "core/events/GameEvent.h"
#include "core/pools/CachePool.h"
#include "core/time/ServerClock.h"
#include "core/time/TimerMgr.h"
#include "engine/scene/Clock.h"
#include "features/instances/InstanceGroupItem.h"
#include "features/instances/InstanceGroupLibrary.h"
#include "features/instances/InstanceItem.h"
#include "features/instances/InstanceLibrary.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/windows/InstanceGroupParam.h"
#include "features/tasks/tracker/TrackerMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Welfare.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using Type = ActivityMgr::ActivityRetnType;

// The key under which Init looks the hour up, not an hour itself.
constexpr int kRestartHour = 130100143;
constexpr double kScanSeconds = 1.0;
// The width of rewardBit. Box indexes are taken modulo this, since shifting a 32-bit value by 32
// or more is undefined.
constexpr int kBoxBits = 32;
constexpr int kFinishedEarly = 1;

uint32_t PlayerLevel() { return static_cast<uint32_t>(GameData::playerProperty()->level()); }

}  // namespace

GeneralActivityMgr::GeneralActivityMgr() : fStartTime(Clock::RealTime()) {}

bool GeneralActivityMgr::Init() {
  ReadGeneralActivityConfig();
  fStartTime = Clock::RealTime();
  TimerMgr::Inst().AddTimer(TimerMgr::kAnyDay, TimerMgr::kAnyDay, ConfigMgrEx::GetConstant(kRestartHour), 0,
                            {this, &GeneralActivityMgr::ZeroTimeStart}, true);
  return true;
}

bool GeneralActivityMgr::Reset() {
  openDict.Clear();
  finishDict.Clear();
  if (finishActivityList) finishActivityList->Clear();
  return true;
}

void GeneralActivityMgr::Update() {
  const double now = Clock::RealTime();
  if (now - fStartTime <= kScanSeconds) return;
  // The wait restarts from now, so a pause of 3.5 seconds is followed by one scan and not by
  // three.
  fStartTime = now;
  ActivityUpdate(false);
}

void GeneralActivityMgr::Clear() {
  SetNewOpen(true);
  SetNewGift(true);
  SetHasNewInstance(true);
  // Has to follow SetHasNewInstance, which stores the player's present level here.
  lastLevel = 0;
  if (finishActivityList) finishActivityList->Clear();
}

void GeneralActivityMgr::ReadGeneralActivityConfig() {
  // Items are taken back and handed out again by id, so that windows holding one still see its row.
  List<Ptr<GeneralActivityActivityInfoItem>> rows = activityDataLib->mList;
  activityDataLib->mList.Clear();
  for (const auto& row : ConfigMgr::Inst().HuoyueduActive.configs()) {
    Ptr<GeneralActivityActivityInfoItem> item =
        rows.Find([&](const Ptr<GeneralActivityActivityInfoItem>& known) { return known->id == row->id; });
    if (item) {
      rows.Remove(item);
      activityDataLib->AddItem(item);
    } else {
      item = activityDataLib->NewItemToEnd();
    }
    item->InitConfig(row);
  }
  // What is left had no row in this reading, so it goes back to the pool.
  for (const auto& unused : rows) CachePool::RemoveToPool(unused);

  List<Ptr<BoxInfoItem>> boxes = boxDataLib->mList;
  boxDataLib->mList.Clear();
  // Counts the boxes in table order; each box is given its place along with its row id.
  int index = 0;
  for (const auto& row : ConfigMgr::Inst().HuoyueduReward.configs()) {
    Ptr<BoxInfoItem> box = boxes.Find([&](const Ptr<BoxInfoItem>& known) { return known->id == row->id; });
    if (box) {
      boxes.Remove(box);
      boxDataLib->AddItem(box);
    } else {
      box = boxDataLib->NewItemToEnd();
    }
    box->InitConfig(row->id, index++);
  }
  for (const auto& unused : boxes) CachePool::RemoveToPool(unused);
}

void GeneralActivityMgr::ActivityUpdate(bool isInit) {
  for (const auto& row : activityDataLib->mList) {
    const bool nowOpen = row->isOpenAndInTime();
    const bool finished = row->isFinishGoTime();
    bool told = false;
    // The comparison stands before isInit because it also stores the new state; the other way
    // round, a forced pass would skip the storing.
    if (IsOpenChange(row->id, nowOpen) || isInit) {
      Dispatch(Type::DailyActivityState, row->id);
      told = true;
    }
    if (IsFinishChange(row->id, finished) || isInit) {
      Dispatch(Type::DailyActivityState, row->id);
      told = true;
    }
    // Told at most once per row, though a row whose two states both changed has dispatched two
    // events.
    if (told) TrackerMgr::Inst().ActivityStateUpdate(row->id, nowOpen, finished, static_cast<int>(row->progress()));
  }
}

bool GeneralActivityMgr::IsOpenChange(int id, bool now) {
  const bool* before = openDict.Find(id);
  // A row not seen before counts as closed, so the first scan after Reset reports the open rows
  // and stays silent about the others.
  const bool changed = before ? *before != now : now;
  openDict.Set(id, now);
  return changed;
}

bool GeneralActivityMgr::IsFinishChange(int id, bool now) {
  const bool* before = finishDict.Find(id);
  // As with openings, an unseen row counts as unfinished.
  const bool changed = before ? *before != now : now;
  finishDict.Set(id, now);
  return changed;
}

void GeneralActivityMgr::RequestActivityInfo() {
  GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::CGHuoYueDuInfoReq());
}

void GeneralActivityMgr::RequestRewardInfo(int index) {
  // Kept for ActivityRewardRsp, which marks this box once the claim succeeds.
  rewardindex = index;
  ProtoBuf::CGHuoYueDuRewardReq request;
  request.set_index(static_cast<uint32_t>(index));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void GeneralActivityMgr::ActivityInfoRetn(const ProtoBuf::GCHuoYueDuInfoRsp& reply) {
  // A full reply replaces the whole list, so rows it does not name lose their earlier progress.
  huoYueduInfoList = New<List<Ptr<ProtoBuf::HuoYueDuInfo>>>();
  for (const ProtoBuf::HuoYueDuInfo& entry : reply.huoYueDuInfo()) {
    huoYueduInfoList->Add(New<ProtoBuf::HuoYueDuInfo>(entry));
  }
  // The index still points at the old entries until this runs, so it comes before the scan and the
  // event.
  IndexProgress();
  rewardBit = reply.rewardBit();
  huoYuedu = reply.huoYueDu();
  ActivityUpdate(false);
  Dispatch(Type::DailyActivity);
}

void GeneralActivityMgr::ActivityInfoNotify(const ProtoBuf::HuoYueDuUpdateNotify& notice) {
  // Read before the points and entries change, to tell below whether a gift has newly appeared.
  const bool hadGift = hasGift();
  if (!huoYueduInfoList) huoYueduInfoList = New<List<Ptr<ProtoBuf::HuoYueDuInfo>>>();
  for (const ProtoBuf::HuoYueDuInfo& entry : notice.huoYueDuInfo()) {
    // The stored list may hold a row twice; every entry of it takes the news.
    List<Ptr<ProtoBuf::HuoYueDuInfo>>& stored = progressByRow.GetOrAdd(entry.type());
    for (const auto& known : stored) {
      known->set_is_finish(entry.is_finish());
      known->set_process(entry.process());
    }
    if (stored.IsEmpty()) {
      // The same object goes into the list and the index, so a later notice that changes it
      // through one is seen through the other.
      const auto added = New<ProtoBuf::HuoYueDuInfo>(entry);
      huoYueduInfoList->Add(added);
      stored.Add(added);
    }
  }
  huoYuedu = notice.huoYueDu();
  ActivityUpdate(true);
  // Only the step from no gift to some gift raises the badge; a second box becoming ready while
  // the first still waits does not.
  if (hasGift() && !hadGift) SetNewGift(true);
  Dispatch(Type::DailyActivity);
}

void GeneralActivityMgr::IndexProgress() {
  progressByRow.Clear();
  for (const auto& entry : *huoYueduInfoList) progressByRow.GetOrAdd(entry->type()).Add(entry);
}

void GeneralActivityMgr::ActivityFinishNotify(const ProtoBuf::ForwardFinishAct& notice) {
  if (!notice.has_info()) return;
  if (!finishActivityList) finishActivityList = New<List<Ptr<ProtoBuf::ActForwardProto>>>();
  for (const ProtoBuf::ActForwardProto& entry : notice.info().forward_lst()) {
    const auto stored = finishActivityList->Find(
        [&](const Ptr<ProtoBuf::ActForwardProto>& known) { return known->actid() == entry.actid(); });
    // A repeated notice updates the entry of its activity, so there is one per id and activities
    // not named keep theirs.
    if (stored) {
      stored->set_forward_time(entry.forward_time());
      stored->set_state(entry.state());
    } else {
      finishActivityList->Add(New<ProtoBuf::ActForwardProto>(entry));
    }
  }
  Dispatch(Type::DailyActivity);
}

void GeneralActivityMgr::ActivityRewardRsp(const ProtoBuf::GCHuoYueDuRewardRsp&) {
  // Sets the box's bit without waiting for a new info reply: with index 2, bits 001 become 101.
  rewardBit |= 1u << (static_cast<uint32_t>(rewardindex) % kBoxBits);
  Dispatch(Type::DailyActivityReward);
}

const Ptr<GeneralActivityWeekDataLibrary>& GeneralActivityMgr::WeekDataLib() {
  // Each call empties and refills the library, so a caller that loops over it should take the
  // pointer once, outside the loop.
  weekDataLib->Rebuild();
  return weekDataLib;
}

Ptr<ProtoBuf::HuoYueDuInfo> GeneralActivityMgr::GetHuoYueDuInfo(int rowId) const {
  const auto* entries = progressByRow.Find(static_cast<uint32_t>(rowId));
  // When a row is stored twice the first entry answers; notices write the same values to both.
  return entries ? entries->GetOr(0) : nullptr;
}

int GeneralActivityMgr::totalActivity() const {
  // With no boxes the index is -1, for which nothing is found and the total is 0.
  const auto last = boxDataLib->mList.GetOr(boxDataLib->GetItemCount() - 1);
  if (!last) return 0;
  const auto row = last->config();
  return row ? row->activeScore : 0;
}

bool GeneralActivityMgr::IsRewradRecvd(int index) const {
  // Uses the same modulo as ActivityRewardRsp, so both address the same bit for an index.
  return (rewardBit >> (static_cast<uint32_t>(index) % kBoxBits) & 1u) != 0;
}

bool GeneralActivityMgr::hasGift() const {
  return boxDataLib->mList.Exists([](const Ptr<BoxInfoItem>& box) { return box->state() == BoxInfoItem::kClaimable; });
}

bool GeneralActivityMgr::hasOpen() const {
  // A row that is in time but already finished does not count as open.
  return activityDataLib->mList.Exists(
      [](const Ptr<GeneralActivityActivityInfoItem>& row) { return row->isOpenAndInTime() && !row->isFinishGoTime(); });
}

bool GeneralActivityMgr::isInTime(int activityId) const {
  const auto row = ConfigMgr::GetActivityDailyCfg(activityId);
  return row && ConfigMgrEx::isInTime(row);
}

bool GeneralActivityMgr::isFinish(int activityId) const {
  const auto row = ConfigMgr::GetActivityDailyCfg(activityId);
  if (!row) return false;
  // The opening that the test looked at last: the present one while the activity is in time.
  DateTime start = ServerClock::CurDateTime();
  DateTime end = start;
  ConfigMgrEx::isInTime(row, start, end);
  if (!finishActivityList) return false;
  const auto entry = finishActivityList->Find([&](const Ptr<ProtoBuf::ActForwardProto>& known) {
    return known->actid() == static_cast<uint32_t>(activityId) && known->state() == kFinishedEarly;
  });
  // Closings of earlier openings remain in the list, so the time decides: for an opening at 20:00
  // today, a closing at 20:10 today counts and one at 20:10 yesterday does not.
  return entry && Utility::getDateTimeFromTime(static_cast<uint32_t>(entry->forward_time())) > start;
}

bool GeneralActivityMgr::IsNew() const { return mNewOpen || mNewGift || mNewInstance; }

void GeneralActivityMgr::SetIsNew(bool) {
  // The instance badge is left as it is, so IsNew may stay true after this.
  SetNewOpen(false);
  SetNewGift(false);
  Dispatch(Type::New);
}

void GeneralActivityMgr::SetNewOpen(bool value) {
  mNewOpen = value;
  Dispatch(Type::New);
}

void GeneralActivityMgr::SetNewGift(bool value) {
  mNewGift = value;
  Dispatch(Type::New);
}

void GeneralActivityMgr::SetHasNewInstance(bool value) {
  mNewInstance = value;
  Dispatch(Type::New);
  // Raising and lowering the badge both record the level, which becomes the mark that LevelUp
  // compares with.
  lastLevel = PlayerLevel();
}

void GeneralActivityMgr::InstanceRetn() { LevelUp(PlayerLevel()); }

void GeneralActivityMgr::LevelUp(uint32_t) {
  // A raised badge needs no search, and its recorded level stays untouched.
  if (mNewInstance) return;
  const auto groups = InstanceMgr::Inst().InstanceGroupLibrary();
  if (!groups) return;
  // The dungeons of the activity window's guide, which are every dungeon.
  for (const auto& group : groups->getDungeonList(static_cast<int>(EnterType::NONE))) {
    for (const auto& instance : group->instanceLib()->mList) {
      const auto row = instance->config();
      // With the badge last written at level 30, an open instance with limit 31 raises it, while
      // one with limit 30 was already within reach and does not.
      if (row && static_cast<int64_t>(lastLevel) < row->levelLimit && instance->isOpen()) {
        SetHasNewInstance(true);
        return;
      }
    }
  }
}

void GeneralActivityMgr::ZeroTimeStart() {
  // The timer may fire while no scene is entered; then nothing is requested.
  if (SceneMgr::Inst().m_sceneID > 0) RequestActivityInfo();
}

void GeneralActivityMgr::Dispatch(ActivityMgr::ActivityRetnType type, Any payload) {
  // One object serves every event, so a listener that keeps the pointer sees later events
  // overwrite it. A call without a payload leaves the previous one in obj, so the type has to be
  // read first.
  mRetnObj->type = type;
  if (payload) mRetnObj->obj = std::move(payload);
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Activity, mRetnObj);
}

}  // namespace kelm
