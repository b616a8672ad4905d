/*
 * Turns the config tables and the server's answers into two tabbed windows, welfare and events,
 * with their red points and time windows. Opening a window starts with a request; the page list
 * that comes back is split by kind, sorted, and only then is the window opened. Until that moment
 * the static DefaultOpenIndex of the window holds the kind of page wanted, and afterwards a
 * position in the sorted list. Points and time windows are kept by page id. The constructor reads
 * the page ids from the tables, so these must be loaded before Instance() is first called.
 */
#include "features/welfare/WelfareData.h"

#include <array>
#include <utility>

#include "base/DateTime.h"
#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "config/tables/Box.h"
#include "config/tables/Link.h"
#include "config/tables/Login.h"
#include "config/tables/Msg.h"
#include "config/tables/Operate.h"
#include "core/events/GameEvent.h"
#include "core/time/ServerClock.h"
#include "core/utility/Texts.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/Unlocks.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/welfare/badges/EntryNotifications.h"
#include "features/welfare/windows/UIOperate.h"
#include "features/welfare/windows/UIWelfare.h"
#include "login/wwwLoad.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Combat.h"
#include "protocol/Progress.h"
#include "protocol/Trade.h"
#include "protocol/Welfare.h"
#include "protocol/World.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

// Diamonds are bought in the purchase window, which the welfare pages open.
[[maybe_unused]] const bool kTopUpInstalled = [] {
  // Runs during static initialisation, before the tables are there. The lambda puts off Instance()
  // until a top-up is asked for; calling it here directly would construct WelfareData from empty
  // tables.
  CurrencyMgr::SetTopUp(CurrencyType::Diamond, [] { WelfareData::Instance().OpenPurchase(); });
  return true;
}();

// The kinds in a table row's `huoDong`. Kinds 1 and 2 are tabs of the two windows, while 3 and 4
// are offers with a notification of their own and no tab.
constexpr int kOperatePage = 1;
constexpr int kWelfarePage = 2;
constexpr int kFirstRechargeOffer = 3;
constexpr int kTodayLimitOffer = 4;
// Compared with a row's `nameId`, not with its page id; it is the same 24 that the constructor
// ties to KeyGiftId.
constexpr int kGiftCodePage = 24;
constexpr int kGiftCodeSwitchRow = 3;  // of the login texts: "0,..." hides the gift-code page
constexpr int kMsgNotInTime = 100502;
constexpr int kMsgNoTimeLimit = 100892;
constexpr int kLinkTurntableClosed = 540102059;

// Follows the ids in the page's `tiaoJian` to their reward rows, in the order written. An id
// without a row is skipped, so a position in the result need not match the position in the text.
// An unknown page gives an empty list.
List<Row<OperateJiangliConfig>> RowsOf(const Row<OperateHuodongConfig>& page) {
  List<Row<OperateJiangliConfig>> rows;
  if (!page) return rows;
  for (const int id : Utility::SplitToInts(page->tiaoJian)) {
    if (const auto row = ConfigMgr::GetOperateJiangliCfg(id)) rows.Add(row);
  }
  return rows;
}

// The gift-code page hides while the login texts' switch row starts with a lone "0".
bool GiftCodeHidden() {
  // While the login texts are not loaded the page stays visible.
  if (!wwwLoad::msInst || !wwwLoad::msInst->loginErrorTable) return false;
  const auto row = wwwLoad::msInst->loginErrorTable->GetData(kGiftCodeSwitchRow);
  // The part before the first comma must be exactly "0": "0,abc" hides the page, "00,abc" does
  // not.
  return row && Split(row->content, ',').front() == "0";
}

// Orders two tabs, negative when `a` goes first. A page with a red point beats one without, and
// only between equals does the smaller `serial` win: a page with a point and serial 9 stands
// before one without a point and serial 1.
int Compare(const Dict<int, bool>& points, int a, int b) {
  const bool* pointA = points.Find(a);
  const bool* pointB = points.Find(b);
  if (!pointA || !pointB) return 0;
  if (*pointA != *pointB) return *pointA ? -1 : 1;
  const auto rowA = ConfigMgr::GetOperateHuodongCfg(a);
  const auto rowB = ConfigMgr::GetOperateHuodongCfg(b);
  if (!rowA || !rowB || rowA->serial == rowB->serial) return 0;
  return rowA->serial < rowB->serial ? -1 : 1;
}

// Of a box's "a,b" cells only the first number counts.
int FirstOf(std::string_view cell) {
  const List<int> numbers = Utility::SplitToInts(cell);
  // An empty cell counts as 0.
  return numbers.IsEmpty() ? 0 : numbers.First();
}

}  // namespace

WelfareData& WelfareData::Instance() { return Inst(); }

// Ties each member to the number by which the tables know its page, so that the code can use names
// while the tables choose the ids.
WelfareData::WelfareData() {
  // The operate table's `nameId` of each page, and the id that its row gives.
  const std::pair<int, int WelfareData::*> pages[] = {
      {1, &WelfareData::TurntableId},       {2, &WelfareData::RepeatedCostId},      {3, &WelfareData::PowerRankId},
      {4, &WelfareData::LevelRankId},       {5, &WelfareData::CumulativeId},        {6, &WelfareData::LevelGiftId},
      {7, &WelfareData::OnlineGiftId},      {8, &WelfareData::SevenDaySignInId},    {9, &WelfareData::EveryDaySignInId},
      {10, &WelfareData::SpecialDropId},    {11, &WelfareData::SpecialExchangeId},  {12, &WelfareData::GrowthFundId},
      {13, &WelfareData::RechargeSingleId}, {14, &WelfareData::RechargeCumId},      {15, &WelfareData::RechargeContiId},
      {16, &WelfareData::PurchaseMonthId},  {17, &WelfareData::EveryDayRechargeId}, {18, &WelfareData::SuperValueId},
      {19, &WelfareData::LimitGiftId},      {20, &WelfareData::FirstRechargeId},    {21, &WelfareData::TodayLimitId},
      {22, &WelfareData::WorldMasterId},    {23, &WelfareData::LotteryId},          {24, &WelfareData::KeyGiftId},
      {25, &WelfareData::ExpBackId},        {26, &WelfareData::LegendEquipId},      {27, &WelfareData::RechargeRankId},
      {28, &WelfareData::CumulativeSignId}, {29, &WelfareData::OrderActivityId},    {30, &WelfareData::EveryDayVowId}};
  // One pass does two jobs. Each tab page gets a point entry set to false, which Compare needs to
  // order it, and each known `nameId` writes its row's id into the member. If two rows share a
  // `nameId` the later one wins; a `nameId` without a row leaves the header's default.
  for (const auto& row : ConfigMgr::Inst().OperateHuodong.configs()) {
    if (row->huoDong == kOperatePage) OperatePointDict.Set(row->huoDongId, false);
    if (row->huoDong == kWelfarePage) WelfarePointDict.Set(row->huoDongId, false);
    for (const auto& [nameId, page] : pages) {
      if (nameId == row->nameId) this->*page = row->huoDongId;
    }
  }
}

// --- Ways in.

void WelfareData::OpenWelfare() {
  if (!Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_WEAL, true)) {
    // Drops the page that a jump had asked for; otherwise the next plain opening would land on it.
    UIWelfare::DefaultOpenIndex = 0;
    return;
  }
  // Tells GetOperateActIdsRsp to open the welfare window when the list arrives; 2 stands for the
  // event window. It must be set before the request goes out.
  WelfareReqType = 1;
  GetOperateActIdsReq();
}

void WelfareData::JumpOpenWelfare(WelfareType page) {
  if (page == WelfareType::CUMCOST && !operateInTime(CumulativeId)) {
    return AlertMgr::Inst().Show(AlertType::MSG, kMsgNotInTime);
  }
  // Stores the kind of page, not a tab number, because the tabs are unknown until the answer has
  // built the list. It has to precede OpenWelfare, which resets it when the system is still
  // locked.
  UIWelfare::DefaultOpenIndex = static_cast<int>(page);
  OpenWelfare();
}

void WelfareData::OpenOperate() {
  if (!Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_WEAL_ACT, true)) return;
  // Opens no window itself: it only asks the centre server for the player's ranking index.
  ProtoBuf::PlayerRankingListIndexReq request;
  request.set_cid(GameData::playerProperty()->id);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void WelfareData::JumpOperate(OperateType page) {
  if (page == OperateType::CUMRECHARGE && !operateInTime(RechargeCumId)) {
    return AlertMgr::Inst().Show(AlertType::MSG, kMsgNotInTime);
  }
  if (page == OperateType::TURNTABLE && !operateInTime(TurntableId)) {
    const auto link = ConfigMgr::GetLinkLinkCfg(kLinkTurntableClosed);
    return AlertMgr::Inst().Show(AlertType::MSG, link ? link->rtnmsg : std::string());
  }
  // As with the welfare jump, this is an OperateType until OpenOperateWindow turns it into a tab
  // position.
  UIOperate::DefaultOpenIndex = static_cast<int>(page);
  OpenOperate();
}

void WelfareData::OpenPurchase() { UIMgr::Inst().Open(WinID::Purchase); }
void WelfareData::OpenFirstRechargeUI() { UIMgr::Inst().Open(WinID::FirstRecharge); }
void WelfareData::OpenTodayLimitUI() {}

void WelfareData::NotityOpenFR() {
  // An offer that comes at a bad moment is dropped, not queued; nothing here tries again later.
  if (PlotTimeLine::IsRun || NewGuideManager::Instance().IsRun) return;
  const Ref<Player> player = ActorMgr::Inst().GetPlayerMain();
  // A main player who does not exist yet does not count as dead.
  if ((player && player->IsDead()) || SceneMgr::Inst().IsDuplicate()) return;
  OpenFirstRechargeUI();
}

void WelfareData::OpenOperateWindow() {
  // The positions start at 0, so a jump to a page that is not in the list lands on the first tab.
  int turntable = 0;
  int monthCard = 0;
  int cumRecharge = 0;
  for (int i = 0; i < Operateli.Count(); ++i) {
    if (Operateli[i] == TurntableId) turntable = i;
    if (Operateli[i] == PurchaseMonthId) monthCard = i;
    if (Operateli[i] == RechargeCumId) cumRecharge = i;
  }
  // DefaultOpenIndex changes its meaning here: it is read as an OperateType and written back as a
  // position. With the turntable third in Operateli, TURNTABLE (1) becomes 2.
  switch (static_cast<OperateType>(UIOperate::DefaultOpenIndex)) {
    case OperateType::TURNTABLE:
      UIOperate::DefaultOpenIndex = turntable;
      break;
    case OperateType::MONTHCARD:
      UIOperate::DefaultOpenIndex = monthCard;
      break;
    case OperateType::CUMRECHARGE:
      UIOperate::DefaultOpenIndex = cumRecharge;
      break;
    default:
      UIOperate::DefaultOpenIndex = 0;
  }
  UIMgr::Inst().Open(WinID::Operate);
}

void WelfareData::OpenWelfareWindow() {
  // The zeros matter, because FindWelfareIndex leaves an argument alone when its page is not in
  // the list.
  int day7Index = 0;
  int dayIndex = 0;
  int cumCostIndex = 0;
  FindWelfareIndex(day7Index, dayIndex, cumCostIndex);
  switch (static_cast<WelfareType>(UIWelfare::DefaultOpenIndex)) {
    case WelfareType::EVERYDAYSIGNIN:
      UIWelfare::DefaultOpenIndex = dayIndex;
      break;
    case WelfareType::SEVENDAYSIGNIN:
      UIWelfare::DefaultOpenIndex = day7Index;
      break;
    case WelfareType::CUMCOST:
      UIWelfare::DefaultOpenIndex = cumCostIndex;
      break;
    // Another value is kept as it stands, whereas OpenOperateWindow falls back to the first tab.
    default:
      break;
  }
  if (UIWelfare::DefaultOpenIndex < 0) UIWelfare::DefaultOpenIndex = 0;
  UIMgr::Inst().Open(WinID::Welfare);
}

// --- Page lists and time windows.

void WelfareData::GetOperateActIdsRsp(const ProtoBuf::PlayerGetOperateActIdsRep& reply) {
  // Both lists are built anew from each answer, so a page that the server no longer names
  // disappears.
  Welfareli.Clear();
  Operateli.Clear();
  for (const uint32_t id : reply.act_ids()) {
    // A page the tables do not know cannot be shown; the others still are.
    const auto row = ConfigMgr::GetOperateHuodongCfg(static_cast<int>(id));
    if (!row) continue;
    if (row->huoDong == kWelfarePage) {
      if (row->nameId == kGiftCodePage && GiftCodeHidden()) continue;
      Welfareli.Add(row->huoDongId);
    } else if (row->huoDong == kOperatePage) {
      Operateli.Add(row->huoDongId);
    }
  }
  // Sorting must come before a window is opened, since the openers turn positions in these lists
  // into tab numbers.
  Operateli.Sort([this](int a, int b) { return SortOperate(a, b) < 0; });
  Welfareli.Sort([this](int a, int b) { return SortWelfare(a, b) < 0; });
  // With another request type the answer only refreshes the lists.
  if (WelfareReqType == 2) return OpenOperateWindow();
  if (WelfareReqType == 1) OpenWelfareWindow();
}

// Writes a position only for a page that it finds, so callers must give the arguments their
// fallback values first.
void WelfareData::FindWelfareIndex(int& day7Index, int& dayIndex, int& cumCostIndex) const {
  for (int i = 0; i < Welfareli.Count(); ++i) {
    if (Welfareli[i] == SevenDaySignInId) day7Index = i;
    if (Welfareli[i] == EveryDaySignInId) dayIndex = i;
    if (Welfareli[i] == CumulativeId) cumCostIndex = i;
  }
}

int WelfareData::SortWelfare(int a, int b) const { return Compare(WelfarePointDict, a, b); }
int WelfareData::SortOperate(int a, int b) const { return Compare(OperatePointDict, a, b); }

void WelfareData::OperateTimeListRsp(const ProtoBuf::PushOperateActTimeLists& push) {
  // Without `all`, pages that the push does not name keep the windows they had.
  if (push.all()) operateTimeDict.Clear();
  for (const auto& entry : push.time_list()) {
    operateTimeDict.Set(static_cast<int>(entry.act_id()), {entry.open_time(), entry.end_time()});
  }
}

bool WelfareData::operateInTime(int id) const {
  const OperateTime* time = operateTimeDict.Find(id);
  // A page for which the server has sent no window is closed, which differs from one sent with
  // zeros.
  if (!time) return false;
  // One zero is enough for the page to count as open, without asking the clock.
  if (time->open_time == 0 || time->end_time == 0) return true;
  const uint64_t now = GameData::Inst().CurTime();
  // Both ends belong to the window: with 100 to 200, the page is open at 100 and at 200 and closed
  // at 201.
  return time->open_time <= now && now <= time->end_time;
}

// The icon shows as soon as one event page is running; welfare pages and ids without a table row
// do not count.
bool WelfareData::OperateIconShow() const {
  for (const auto& [id, time] : operateTimeDict) {
    const auto row = ConfigMgr::GetOperateHuodongCfg(id);
    if (row && row->huoDong == kOperatePage && operateInTime(id)) return true;
  }
  return false;
}

// A page the server has given no times is shown without any, as the rank pages are whose text has no "-".
std::string WelfareData::GetOperateTimeDes(int id) const {
  const OperateTime* time = operateTimeDict.Find(id);
  if (!time) return {};
  // The same test as in operateInTime, so the text "no limit" goes with a page that counts as
  // open.
  if (time->open_time == 0 || time->end_time == 0) return Utility::getMsgContentFromId(kMsgNoTimeLimit);
  return GetDateTimeStr(static_cast<int64_t>(time->open_time)) + std::string(kPeriodJoin) +
         GetDateTimeStr(static_cast<int64_t>(time->end_time));
}

namespace {

std::string DateText(const DateTime& time) {
  static constexpr std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};
  // Month() counts from 1 and the array from 0, so May, 5, reads entry 4. D2 pads the time to two
  // digits: 9:05 becomes "09:05".
  return Format("{0} {1} {2}, {3:D2}:{4:D2}", time.Day(), kMonths[static_cast<size_t>(time.Month() - 1)], time.Year(),
                time.Hour(), time.Minute());
}

// Rewrites a text only if it has exactly four parts that form a real date and hour; otherwise it
// comes back unchanged. "2024/5/15/13" becomes "15 May 2024, 13:00", while "2024/2/30/0" stays as
// it is, February having 29 days that year.
std::string EndText(std::string_view text) {
  const auto parts = Split(text, '/');
  if (parts.size() == 4) {
    const auto year = ParseInt(Trim(parts[0]));
    const auto month = ParseInt(Trim(parts[1]));
    const auto day = ParseInt(Trim(parts[2]));
    const auto hour = ParseInt(Trim(parts[3]));
    // The order counts: the month's range is checked before DaysInMonth is asked about that month,
    // and DateTime is built only once all the parts have passed.
    if (year && month && day && hour && *month >= 1 && *month <= 12 && *day >= 1 &&
        *day <= DateTime::DaysInMonth(*year, *month) && *hour >= 0 && *hour < 24) {
      return DateText(DateTime(*year, *month, *day, *hour));
    }
  }
  return std::string(text);
}

}  // namespace

// The ends are judged separately, so one may be rewritten while the other is shown as written.
std::string WelfareData::PeriodText(std::string_view start, std::string_view end) {
  return EndText(start) + std::string(kPeriodJoin) + EndText(end);
}

std::string WelfareData::GetDateTimeStr(int64_t seconds) const {
  // The cast keeps 32 bits, which hold seconds up to 4294967295.
  return DateText(Utility::getDateTimeFromTime(static_cast<uint32_t>(seconds)));
}

// Splits at the last slash, so that the hour leaves the date: "2024/5/15/13" becomes "2024/5/15
// 13:00". Unlike PeriodText it checks no ranges.
std::string WelfareData::ParseTime(const std::string& text) const {
  const size_t cut = text.rfind('/');
  if (cut == std::string::npos) return Format("{0} {1}:00", text, "");
  return Format("{0} {1}:00", text.substr(0, cut), text.substr(cut + 1));
}

// --- Red points.

void WelfareData::ReFreshNotify(NotifyType type) {
  // One event object serves every notice, so its type must be set before it is dispatched.
  mNotifyEvent->type = type;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_NewNotify, mNotifyEvent);
}

bool WelfareData::WelfareNotify() const {
  for (const auto& [id, point] : WelfarePointDict) {
    if (point) return true;
  }
  return false;
}

bool WelfareData::OperateNotify() const {
  for (const auto& [id, point] : OperatePointDict) {
    if (point) return true;
  }
  return false;
}

void WelfareData::OnNotifyOperateFinish(const ProtoBuf::NotifyPlayerOperateActFinish& push) {
  const int id = static_cast<int>(push.act_id());
  const auto row = ConfigMgr::GetOperateHuodongCfg(id);
  if (!row) return;  // a page the tables do not know has no point to show
  switch (row->huoDong) {
    case kOperatePage:
      // The push can only raise a point. For the gift pages ShowGiftPoint lowers it again once
      // nothing is left to take.
      OperatePointDict.Set(id, true);
      return ReFreshNotify(NotifyType::Operate);
    case kWelfarePage:
      WelfarePointDict.Set(id, true);
      return ReFreshNotify(NotifyType::Welfare);
    case kFirstRechargeOffer:
      // The flag is set even while no notification object exists, so the news is not lost with it.
      FirstRechargeNotify = true;
      if (FirstRechargeNotification) FirstRechargeNotification->Notify();
      return;
    case kTodayLimitOffer:
      TodayLimitNotify = true;
      if (TodayLimitNotification) TodayLimitNotification->Notify();
      return;
    default:
      return;
  }
}

void WelfareData::ResetPoint() {
  // Without this the month card of an earlier session would still be taken for one that the server
  // has told of.
  YueKaData = nullptr;
  // Returns the points to the state the constructor gave them, without dispatching a notice; the
  // caller must refresh entries already on screen.
  for (const auto& row : ConfigMgr::Inst().OperateHuodong.configs()) {
    if (row->huoDong == kOperatePage) OperatePointDict.Set(row->huoDongId, false);
    if (row->huoDong == kWelfarePage) WelfarePointDict.Set(row->huoDongId, false);
  }
  RemoveLegendOperate();
}

// --- Online gift.

void WelfareData::SetOnlineGiftLeftTime(uint32_t seconds) {
  // The seconds left and the server time at which they held true form a pair, and changing one
  // alone would falsify the count-down. With 300 left noted at 1000, 240 remain at 1060.
  VOnlineGiftLeftTime = seconds;
  m_onlineGiftInitTime = GameData::Inst().CurTime();
}

// GetOnlineGiftData sorts first, so the first gift is one ready to take if there is one, else the
// untaken one with the lowest id. The result is a copy; changing it does not touch the stored
// answer.
Ptr<ProtoBuf::WelfareItemInfo> WelfareData::FindCurrentOnlineGift() {
  const auto gifts = GetOnlineGiftData();
  if (!gifts || gifts->IsEmpty()) return nullptr;
  return New<ProtoBuf::WelfareItemInfo>(gifts->First());
}

void WelfareData::CheckMainUIOnlineGift() {
  const auto current = FindCurrentOnlineGift();
  // Taken gifts sort last, so a first gift that is taken means that all of them are, and the main
  // screen's entry closes.
  if (SceneMgr::Inst().IsDuplicate() || !OnlineGiftData || !current || current->is_receive_reward()) {
    if (CloseMainUIOnlineGift) CloseMainUIOnlineGift();
    return;
  }
  if (OpenMainUIOnlineGift) OpenMainUIOnlineGift();
}

// --- Page data.

bool WelfareData::HasGiftToClaim(int pageId) const {
  // The lambda is generic because the two answers are of different types with the same fields. A
  // missing answer, or one without `act_info`, counts as nothing to claim.
  const auto anyToClaim = [](const auto& reply) {
    return reply && reply->has_act_info() &&
           reply->act_info().item_info().Exists(
               [](const ProtoBuf::WelfareItemInfo& gift) { return gift.is_finish() && !gift.is_receive_reward(); });
  };
  if (pageId == LevelGiftId) return anyToClaim(LevelGiftData);
  if (pageId == OnlineGiftId) return anyToClaim(OnlineGiftData);
  // Other pages are not judged here, so for them false does not mean that nothing is waiting.
  return false;
}

void WelfareData::ShowGiftPoint(int pageId) {
  // Meant for the level and online gift pages: for another id HasGiftToClaim gives false, which
  // would put out that page's point.
  const bool toClaim = HasGiftToClaim(pageId);
  const bool* shown = WelfarePointDict.Find(pageId);
  // An unchanged point sends no notice. A page without an entry counts as changed, even if the new
  // value is false.
  if (shown && *shown == toClaim) return;
  WelfarePointDict.Set(pageId, toClaim);
  ReFreshNotify(NotifyType::Welfare);
}

// Taken gifts go last; among the untaken, finished ones go first; the item id settles the rest.
// Gift 3 taken, 2 unfinished and 5 finished come out as 5, 2, 3. For two taken gifts `is_finish`
// is ignored.
bool WelfareData::SortWelfareItemInfo(const ProtoBuf::WelfareItemInfo& a, const ProtoBuf::WelfareItemInfo& b) {
  if (a.is_receive_reward() != b.is_receive_reward()) return b.is_receive_reward();
  if (!a.is_receive_reward() && a.is_finish() != b.is_finish()) return a.is_finish();
  return a.item_id() < b.item_id();
}

// Sorts the stored answer in place and returns a pointer into it, or null before the first answer.
// The pointer must not be kept, since a later answer may replace the message it points into.
List<ProtoBuf::WelfareItemInfo>* WelfareData::GetCumulativeData() {
  if (!CumulativeData) return nullptr;
  auto& items = CumulativeData->mutable_act_info().item_info();
  items.Sort(&SortWelfareItemInfo);
  return &items;
}

List<ProtoBuf::WelfareItemInfo>* WelfareData::GetLevelGiftData() {
  if (!LevelGiftData) return nullptr;
  auto& items = LevelGiftData->mutable_act_info().item_info();
  items.Sort(&SortWelfareItemInfo);
  return &items;
}

List<ProtoBuf::WelfareItemInfo>* WelfareData::GetOnlineGiftData() {
  if (!OnlineGiftData) return nullptr;
  auto& items = OnlineGiftData->mutable_act_info().item_info();
  items.Sort(&SortWelfareItemInfo);
  return &items;
}

List<ProtoBuf::WelfareItemInfo>* WelfareData::GetEverySignInData() {
  if (!EveryDaySignInData) return nullptr;
  // Left in the server's order, unlike the gift lists above.
  return &EveryDaySignInData->mutable_act_info().item_info();
}

// The rewards come from the tables alone, so they are available before the server has answered.
List<Row<OperateJiangliConfig>> WelfareData::GetSevenSignInData() const {
  return RowsOf(ConfigMgr::GetOperateHuodongCfg(SevenDaySignInId));
}

List<Row<OperateJiangliConfig>> WelfareData::GetCumulativeSignInData() const {
  return RowsOf(ConfigMgr::GetOperateHuodongCfg(CumulativeSignId));
}

List<Row<OperateJiangliConfig>> WelfareData::GetCommonOperateData(int id) const {
  return RowsOf(ConfigMgr::GetOperateHuodongCfg(id));
}

Row<OperateJiangliConfig> WelfareData::GetEverySignInLastData() const {
  const auto page = ConfigMgr::GetOperateHuodongCfg(EveryDaySignInId);
  if (!page) return nullptr;
  const List<int> ids = Utility::SplitToInts(page->tiaoJian);
  // The last id in the page's text names the last reward. The result is null when the page lists
  // none or the row is missing.
  return ids.IsEmpty() ? nullptr : ConfigMgr::GetOperateJiangliCfg(ids.Last());
}

void WelfareData::BuildBaseItem(int boxId, const Ref<BaseItemUi>& slot) const {
  const auto player = GameData::playerProperty();
  // The same box can hold different things by profession, sex and level, so the content is looked
  // up for the current player.
  const auto content = ConfigMgrEx::GetBoxSonEx(boxId, player->prof(), player->sex(), player->level());
  if (!content || content->item.IsEmpty() || !slot) return;
  ProtoBuf::ItemProtoInfo info;
  // The slot shows the box's first item only, with the lower bound of its count: a `minNum` of
  // "3,5" gives 3.
  info.set_item_id(static_cast<uint32_t>(FirstOf(content->item[0].id)));
  info.set_item_num(FirstOf(content->item[0].minNum));
  const auto item = BagMgr::Inst().NewBagItemFromId(static_cast<int>(info.item_id()), 0, ItemBindType::OutBind);
  // The item takes its count from the message, so this has to happen before the slot is bound to
  // it.
  item->InitNetData(info);
  slot->BindData(item);
}

}  // namespace kelm
