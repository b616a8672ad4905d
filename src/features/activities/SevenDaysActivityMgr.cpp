/*
 * Builds the targets and their goals from the config tables on the first Lib() call, then writes
 * the server's news over them. The Response and Notify handlers store the day, progress, goals and
 * taken boxes in the shared fields, and news that is accepted ends in Dispatch, after which
 * listeners read the manager again. Sending a request for awards changes nothing here; only the
 * reply does. Each handler that brings a day must store it before it merges goals, because Merge
 * compares it with the target's day.
 */
#include "features/activities/SevenDaysActivityMgr.h"

#include <algorithm>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Box.h"
#include "config/tables/Target.h"
#include "config/tables/Ui.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "features/bag/BagMgr.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Welfare.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

std::string ActivityText(int id) {
  const auto row = ConfigMgr::GetUiActivityUICfg(id);
  return row ? row->notesContent : std::string();
}

// The first detail row of a target, in table order.
template <class Rows>
auto FirstOf(const Rows& rows, int targetId) {
  for (const auto& row : rows.configs()) {
    if (row->targetID == targetId) return row;
  }
  return decltype(*rows.configs().begin())();
}

// The goal's targetID takes the id of its own detail row, not the id of the target that owns it.
Ptr<SevenDaysChildItem> NewGoal(int rowId) {
  const auto goal = New<SevenDaysChildItem>();
  goal->targetID = rowId;
  return goal;
}

}  // namespace

bool SevenDaysActivityMgr::Reset() {
  // The day, the progress figures and isOverdue also keep their last values, and no event is sent.
  hasRequest = false;
  getAwardsList.Clear();
  return true;
}

SevenDaysActivityLibrary& SevenDaysActivityMgr::Lib() {
  if (!lib) AnalysisConfig();
  return *lib;
}

void SevenDaysActivityMgr::AnalysisConfig() {
  // A new library replaces the old one, so a second call would drop every state that Merge has
  // written into the goals until the server sends them again.
  lib = New<SevenDaysActivityLibrary>();
  ConfigMgr& tables = ConfigMgr::Inst();
  for (const auto& row : tables.TargetTarget.configs()) {
    const auto target = New<SevenDaysActivityItem>();
    target->targetID = row->id;
    target->days = row->time;
    target->moduleType = static_cast<SevenDaysModuleType>(row->showType);
    // Login, Duplicate and Sale targets take one goal, from the first detail row that names them,
    // while a Normal target collects all its rows. A target without a detail row is still added,
    // with neither child nor childs set.
    switch (target->moduleType) {
      case SevenDaysModuleType::Login:
        if (const auto detail = FirstOf(tables.TargetLogin, row->id)) target->child = NewGoal(detail->id);
        break;
      case SevenDaysModuleType::Duplicate:
        if (const auto detail = FirstOf(tables.TargetDuplicate, row->id)) target->child = NewGoal(detail->id);
        break;
      case SevenDaysModuleType::Normal:
        for (const auto& detail : tables.TargetNormal.configs()) {
          if (detail->targetID != row->id) continue;
          // The list is made at the first matching row, so childs stays null for a Normal target
          // that has none.
          if (!target->childs) target->childs = New<List<Ptr<SevenDaysChildItem>>>();
          target->childs->Add(NewGoal(detail->id));
        }
        break;
      case SevenDaysModuleType::Sale:
        if (const auto detail = FirstOf(tables.TargetSale, row->id)) target->child = NewGoal(detail->id);
        break;
    }
    lib->Add(target);
  }
}

const List<std::string>& SevenDaysActivityMgr::GetDays() {
  // The list is a member handed out by reference: the next call empties and refills it under any
  // caller that kept the reference.
  result.Clear();
  const std::string format = ActivityText(SevenDaysShow::Select);
  for (int word = SevenDaysShow::One; word <= SevenDaysShow::Seven; ++word) {
    result.Add(Utility::getContentFromString(format, ActivityText(word)));
  }
  // Days count from 1 and the list from 0, so day 3 replaces result[2]. On day 8 all seven labels
  // keep their plain form.
  if (currentDay >= 1 && currentDay <= kDays) result[currentDay - 1] = ActivityText(SevenDaysShow::Today);
  return result;
}

List<Ptr<BagItem>> SevenDaysActivityMgr::GetBoxItemByConfig(int boxID) const {
  List<Ptr<BagItem>> items;
  const auto player = GameData::playerProperty();
  const auto box = ConfigMgrEx::GetBoxSonEx(boxID, player->prof(), player->sex(), player->level());
  if (!box) return items;
  BagMgr& bag = BagMgr::Inst();
  const auto fixed = [&](int least, int most, int itemId) {
    // A random range gives no fixed amount to show.
    if (least != 0 && most != 0 && least == most) items.Add(bag.NewBagItemFromId(itemId, least, ItemBindType::OutBind));
  };
  // The three currencies come before the box's items. A range of 500 to 500 adds 500, while 0 to 0
  // or 100 to 300 adds nothing.
  fixed(box->goldminNum, box->goldmaxNum, kGoldID);
  fixed(box->jewelminNum, box->jewelmaxNum, kDiamondID);
  fixed(box->bindjewelminNum, box->bindjewelmaxNum, kBindDiamondID);
  for (const auto& entry : box->item) {
    if (entry.id.empty()) continue;
    const auto id = ParseInt(Trim(entry.id));
    const auto count = ParseInt(Trim(entry.minNum));
    // An entry whose id or amount cannot be read as a number is left out on its own; the entries
    // after it are still added.
    if (!id || !count) continue;
    items.Add(bag.NewBagItemFromId(*id, *count, ItemBindType::OutBind));
  }
  return items;
}

int SevenDaysActivityMgr::ProgressPercent() const {
  // Widened, since a progress of some millions times 100 would not fit.
  if (totalProgress == 0) return 0;
  // The division rounds down: 2 of 3 gives 66, so a box that opens at 67 is still locked.
  return static_cast<int>(static_cast<int64_t>(curProgress) * 100 / totalProgress);
}

void SevenDaysActivityMgr::RequestDaysInfo() {
  if (hasRequest) return;
  // Set before the reply arrives, so that windows opened in the meantime do not send the same
  // request again.
  hasRequest = true;
  GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::CGQueryGoals7DaysInfoReq());
}

void SevenDaysActivityMgr::RequestDaysAwards(int targetId, int chidId) {
  ProtoBuf::CGGetGoals7DaysAwardsReq request;
  request.set_target_id(static_cast<uint32_t>(targetId));
  request.set_goal_id(static_cast<uint32_t>(chidId));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void SevenDaysActivityMgr::RequestGetAwards(int boxId) {
  ProtoBuf::CGGetGoals7DaysProAwardsReq request;
  // The box is not marked as taken here. ResponseGetAwards does that once the server has agreed.
  request.set_progress_id(static_cast<uint32_t>(boxId));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

bool SevenDaysActivityMgr::Merge(const ProtoBuf::Goals7DaysInfo& info) {
  const auto target = Lib().GetItemByID(static_cast<int>(info.target_id()));
  const auto goal = target ? target->GoalOf(static_cast<int>(info.goal_id())) : nullptr;
  // The tables decide which goals exist. Unknown news is logged and dropped, and the callers that
  // loop over a list go on with the next goal.
  if (!goal) {
    Log::Error("The seven days' goals differ from the server's: target {0}, goal {1}", info.target_id(),
               info.goal_id());
    return false;
  }
  goal->currentParam = static_cast<int>(info.complete_value());
  goal->completeType = static_cast<SevenDaysCompleteType>(info.status());
  // Completion alone is not enough: a goal of a day 5 target that is complete on day 3 cannot be
  // fetched yet. The result is stored, not worked out at each read, so currentDay must already be
  // up to date here.
  goal->canfetch = goal->completeType == SevenDaysCompleteType::Complete && currentDay >= target->days;
  return true;
}

void SevenDaysActivityMgr::ResponseDaysInfo(const ProtoBuf::GCQueryGoals7DaysInfoRsp& reply) {
  currentDay = static_cast<int>(reply.cur_day());
  // Day 7 is still part of the event; day 8 is the first one overdue.
  isOverdue = reply.cur_day() > kDays;
  for (const auto& info : reply.goals_list()) Merge(info);
  curProgress = static_cast<int>(reply.cur_progress());
  totalProgress = static_cast<int>(reply.tol_progress());
  // The reply's list replaces the old one instead of adding to it, so boxes noted earlier do not
  // appear twice.
  getAwardsList.Clear();
  for (const uint32_t box : reply.progress_list()) getAwardsList.Add(static_cast<int>(box));
  Dispatch();
}

void SevenDaysActivityMgr::ResponseDaysAwards(const ProtoBuf::GCGetGoals7DaysAwardsRsp& reply) {
  if (Refused(reply.ret())) return;
  // A reply without goal info, or with a goal the tables do not know, ends here: the progress
  // stays as it was and no event goes out.
  if (!reply.has_goals_info() || !Merge(reply.goals_info())) return;
  curProgress = static_cast<int>(reply.progress());
  Dispatch();
}

void SevenDaysActivityMgr::DaysNotify(const ProtoBuf::GCGoals7DaysNotify& notice) {
  currentDay = static_cast<int>(notice.cur_day());
  // The notice says itself whether the event is over, whereas ResponseDaysInfo derives it from the
  // day. Progress and taken boxes are not touched here.
  isOverdue = notice.pass();
  for (const auto& info : notice.goals_info()) Merge(info);
  Dispatch();
}

void SevenDaysActivityMgr::ResponseGetAwards(const ProtoBuf::GCGetGoals7DaysProAwardsRsp& reply) {
  if (Refused(reply.ret())) return;
  const int box = static_cast<int>(reply.progress_id());
  // A repeated reply for the same box adds no second entry.
  if (!getAwardsList.Contains(box)) getAwardsList.Add(box);
  Dispatch();
}

// The same object goes out each time, so a listener should treat it as a signal and read the
// actual state from the manager.
void SevenDaysActivityMgr::Dispatch() { GameEvent::Inst().DispatchEvent(enumGameEvent::UI_SevenDays, mRetnObj); }

}  // namespace kelm
