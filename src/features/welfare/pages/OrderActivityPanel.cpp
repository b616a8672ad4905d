/*
 * Shows today's reserved activities and tomorrow's reservable ones, and lets the player reserve or
 * collect. GetAllData joins the daily activity table with the orders in WelfareData and sorts the
 * rows by state. The state is not stored: state() works it out from the order, the date and the
 * opening time at each call, and the row picks its caption and button from it. Clicks just send a
 * request with the activity id and leave the row as it is.
 */
#include "features/welfare/pages/OrderActivityPanel.h"

#include <algorithm>

#include "config/ConfigMgr.h"
#include "config/lookups/OpeningTimes.h"
#include "config/tables/Activity.h"
#include "config/tables/Ui.h"
#include "core/time/ServerClock.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagItem.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/pages/PageParts.h"
#include "protocol/Welfare.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "world/actors/GameData.h"

namespace kelm {

COMPONENT(OrderActivityItem, BaseItem, FIELDS(LName, LDesc, BGet, BGeted, BOrder, BOrdered, orderItem));
COMPONENT(OrderActivityPanel, SBasePanel, FIELDS(LDes, LI));

namespace {

constexpr int kReserved = 1;
constexpr int kCollected = 2;
constexpr int kTextWaiting = 49;  // the caption of a row reserved for today
constexpr int kTextToReserve = 50;
constexpr int kRewardItem = 180111029;

// Compares calendar days, not elapsed time: an order made at 23:59 is no longer today's two
// minutes later. The year is needed because day numbers repeat.
bool MadeToday(const ProtoBuf::ActOrderProto& order) {
  const DateTime made = Utility::getDateTimeFromTime(static_cast<uint32_t>(order.order_time()));
  const DateTime now = GameData::Inst().CurDateTime();
  return made.Year() == now.Year() && made.DayOfYear() == now.DayOfYear();
}

std::string ActivityText(int id) {
  const auto row = ConfigMgr::GetUiActivityUICfg(id);
  return row ? row->notesContent : std::string();
}

}  // namespace

// --- A row's data.

Row<ActivityDailyConfig> OrderActivityItemData::config() const { return ConfigMgr::GetActivityDailyCfg(id); }

int OrderActivityItemData::state() const {
  if (!orderinfo) return 0;
  const bool today = MadeToday(*orderinfo);
  // A row for tomorrow counts as reserved only through an order made today that is still in the
  // reserved state.
  if (isTomorrow) return today && orderinfo->order_state() == kReserved ? 1 : 0;
  // On a row for today the date decides first: an order from an earlier day is 3 while the
  // activity runs and 2 outside its hours. One dated today is 4 if collected.
  if (!today) return ConfigMgrEx::isInTime(config()) ? 3 : 2;
  return orderinfo->order_state() == kCollected ? 4 : 0;
}

std::string OrderActivityItemData::TimeDesc() const {
  std::string days;
  std::string times;
  // OpenTime fills both texts, but just the times are shown; without a table row the result is
  // empty.
  if (const auto row = config()) ConfigMgrEx::OpenTime(row, days, times);
  return times;
}

// --- The rows.

Ptr<ProtoBuf::ActOrderProto> OrderActivityLib::IsOrder(int activityId, bool today) {
  const auto& data = WelfareData::Instance().OrderActivityData;
  if (!data) return nullptr;
  for (const auto& order : data->info()) {
    if (static_cast<int>(order.act_id()) != activityId) continue;
    const bool reserved = order.order_state() == kReserved;
    // The two cases are exact opposites, so an order never counts for both days. One reserved on
    // Monday belongs to tomorrow's row on Monday and to today's row on Tuesday.
    const bool qualifies = today ? (!reserved || !MadeToday(order)) : (reserved && MadeToday(order));
    // The first match in the server's order wins. The row gets its own copy, so it does not depend
    // on the message staying in place.
    if (qualifies) return New<ProtoBuf::ActOrderProto>(order);
  }
  return nullptr;
}

List<Ptr<OrderActivityItemData>> OrderActivityLib::GetAllData() {
  // NewItemToEnd appends, so the rows of the last call must go first.
  ClearAllToCache();
  for (const auto& row : ConfigMgr::Inst().ActivityDaily.configs()) {
    if (row->open != 1) continue;
    if (ConfigMgrEx::isOpenInToday(row)) {
      // Today's row exists only with an order, whereas tomorrow's is added regardless and may hold
      // a null order, which state() reads as 0. An activity open on both days can thus give two
      // rows.
      if (const auto order = IsOrder(row->activeId, true)) {
        const auto item = NewItemToEnd();
        item->id = row->activeId;
        item->orderinfo = order;
        item->isTomorrow = false;
      }
    }
    if (ConfigMgrEx::isOpenInTomorrow(row)) {
      const auto item = NewItemToEnd();
      item->id = row->activeId;
      item->orderinfo = IsOrder(row->activeId, false);
      item->isTomorrow = true;
    }
  }
  Sort();
  return mList;
}

// Gives the sort rank, lowest first. State numbers cannot be compared directly, since 3 has to
// come before 0.
int OrderActivityLib::OrderComatCmp::changestate(int state) {
  switch (state) {
    case 3:
      return 1;
    case 0:
      return 2;
    case 1:
      return 3;
    case 2:
      return 4;
    case 4:
      return 5;
    default:
      return 6;
  }
}

bool OrderActivityLib::OrderComatCmp::operator()(const Ptr<OrderActivityItemData>& a,
                                                 const Ptr<OrderActivityItemData>& b) const {
  return changestate(a->state()) < changestate(b->state());
}

void OrderActivityLib::Sort() { mList.Sort(OrderComatCmp()); }

// --- A row.

void OrderActivityItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  info = As<OrderActivityItemData>(data);
  if (!info) return;
  // The handlers read info at the moment of the click, so they stay right when the row is bound to
  // other data. Removing first keeps them single.
  BOrder->clicked -= {this, &OrderActivityItem::OrderEvent};
  BOrder->clicked += {this, &OrderActivityItem::OrderEvent};
  BGet->clicked -= {this, &OrderActivityItem::GetEvent};
  BGet->clicked += {this, &OrderActivityItem::GetEvent};

  const auto row = info->config();
  const int state = info->state();
  LName->SetText(row ? row->activeName : std::string());
  // States 0 and 1 take the caption for reserving, the rest the waiting one; the opening times are
  // filled into either.
  LDesc->SetText(
      Utility::getContentFromString(ActivityText(state < 2 ? kTextToReserve : kTextWaiting), info->TimeDesc()));
  // Everything is hidden first because a row bound before may still show the button of another
  // state.
  for (const auto& button : {BGet, BGeted, BOrder, BOrdered}) button->GetNode()->SetActive(false);
  switch (state) {
    case 0:
      BOrder->GetNode()->SetActive(true);
      break;
    case 1:
    case 2:
      BOrdered->GetNode()->SetActive(true);
      UIUtility::SetUIItemState(BOrdered, true);
      break;
    case 3:
      BGet->GetNode()->SetActive(true);
      break;
    case 4:
      BGeted->GetNode()->SetActive(true);
      UIUtility::SetUIItemState(BGeted, true);
      break;
    default:
      break;
  }
  orderItem->BindData(WelfarePages::ShownItem(kRewardItem, row ? row->tomorroItem : 0));
}

void OrderActivityItem::OrderEvent() {
  if (info) WelfareData::Instance().OrderActivityItemReq(info->id);
}

void OrderActivityItem::GetEvent() {
  if (info) WelfareData::Instance().RecvActivityItemReq(info->id);
}

void OrderActivityItem::SetSelected() {}
void OrderActivityItem::SetUnSelected() {}

// --- The page.

void OrderActivityPanel::InitComponent() {
  LDes->SetText(WelfarePages::Description(WelfareData::Instance().OrderActivityId));
  LI->m_selIndexRes -= {this, &OrderActivityPanel::ListEvent};
  LI->m_selIndexRes += {this, &OrderActivityPanel::ListEvent};
  LI->selIndex = 0;
  // The list is rebuilt at each fill, so that states depending on the clock are worked out again.
  LI->BindData(lib.GetAllData());
  LI->Show();
}

void OrderActivityPanel::ListEvent() {}

}  // namespace kelm
