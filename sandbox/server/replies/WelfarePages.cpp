// The welfare pages that count days, time and points: the daily and seven-day sign-ins with the repair of a missed
// day, the events window's sign-in days, the online gifts, the level gifts, the spending rewards, the growth funds,
// the world master's week, the points lottery, gift codes, experience back, the daily vow and the reservations. A
// role's part is kept across logins, and the day turns at midnight on the sandbox's clock. GM verbs: "signday" moves
// the role's first day back, "onlinetime" adds minutes online, "lotterypoints" adds lottery points.
#include <algorithm>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Activity.h"
#include "config/tables/Box.h"
#include "config/tables/Operate.h"
#include "config/tables/Recharge.h"
#include "core/utility/Texts.h"
#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "protocol/Records.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Welfare.h"
#include "protocol/World.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxProgress.h"
#include "sandbox/server/SandboxSpends.h"
#include "sandbox/server/SandboxStore.h"
#include "sandbox/server/SandboxWelfarePages.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {

// The lottery's recent wins, which every role sees: at first those of the server's other players.
struct SandboxLotteryWins {
  // Each of these wins names either an item with its count or an amount of bound diamonds, with
  // zeros for the other, which is the form a real draw records too.
  static List<ProtoBuf::PointTurnPlayerInfo> OthersLuck() {
    List<ProtoBuf::PointTurnPlayerInfo> wins;
    const auto add = [&wins](std::string_view name, uint32_t item, uint32_t count, uint32_t diamonds) {
      ProtoBuf::PointTurnPlayerInfo& win = wins.Emplace();
      win.set_name(std::string(name));
      win.set_item_id(item);
      win.set_item_num(count);
      win.set_bind_diamond(diamonds);
    };
    add("Ada Brook", 0, 0, 20);
    add("Oskar Vane", 180101001, 3, 0);
    add("Ada Brook", 180101002, 2, 0);
    return wins;
  }

  // A draw inserts its win at the front and drops the oldest beyond kKeptWins.
  List<ProtoBuf::PointTurnPlayerInfo> wins = OthersLuck();  // the newest first
};

namespace {

// This number and the page numbers below it, down to kSignInDays, are matched against a page row's
// nameId. Requests carry the row's own id instead, so a claim first looks up the row and then
// branches on its nameId.
constexpr int kSevenDaySignIn = 8;
constexpr int kOnlineGifts = 7;
constexpr int kLevelGifts = 6;
constexpr int kDailySignIn = 9;
constexpr int kSpending = 5;
constexpr int kGrowthFund = 12;
constexpr int kWorldMaster = 22;
constexpr int kLottery = 23;
constexpr int kSignInDays = 28;
// A month here is thirty days counted from the role's own first day, not a calendar month.
constexpr int kMonthDays = 30;
constexpr int kSevenDays = 7;
// This and the next two are ids of constant rows, read through GetConstant where they are needed,
// not the costs or the level themselves.
constexpr int kRepairCost = 130100203;
constexpr int kVowCost = 130100277;
constexpr int kCollectLevel = 130100200;
constexpr uint32_t kEntryPoints = 50;  // the lottery's points for the first entry of a day
constexpr uint32_t kWheelDiamonds = 20;
constexpr int kWheelPlaces = 12;
constexpr int kKeptWins = 10;
constexpr uint32_t kExpCoin = 23456;
constexpr uint32_t kExpDiamonds = 20;
// The two states a reservation passes through. Only one still in the first state can be collected.
constexpr int kReserved = 1;
constexpr int kCollected = 2;
constexpr double kTickSeconds = 1;
constexpr char kGiftCode[] = "KELMGIFT";
constexpr uint32_t kGiftCodeItem = 180101003;
const uint32_t kVowItems[] = {180101001, 180101002, 180101003, 180102001, 180102002};

uint32_t Code(ERetCode code) { return static_cast<uint32_t>(code); }
uint64_t Now() { return static_cast<uint64_t>((Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds()); }
// A day's number counted from 1970, in UTC. The once-a-day rules compare these numbers for
// equality, so what matters is the date, not whether 24 hours have passed.
int64_t Today() { return (Clock::UtcNow().Date() - DateTime::UnixEpoch()).Days(); }
bool IsPlaying(SandboxServer& server) { return server.State<Accounts>().playing != nullptr; }

// A role must be playing. The first call for a role fixes its first day, from which the sign-in
// month and the world master's week are counted, so take the state through here rather than
// straight from the role.
SandboxWelfarePages& RoleOf(SandboxServer& server) {
  SandboxWelfarePages& role = server.State<Accounts>().Playing().State<SandboxWelfarePages>();
  if (role.firstDay == 0) role.firstDay = Today();
  return role;
}

uint32_t Held(SandboxServer& server, PlayerAttr attribute) {
  return SandboxWorld::Of(server).PlayerAttribute(attribute);
}

// The sum is made in signed 64 bits and stopped at 0, because a negative result would turn into a
// huge unsigned amount: 30 held and -50 added gives 0, not four thousand million.
void Add(SandboxServer& server, PlayerAttr attribute, int64_t amount) {
  const int64_t now = std::max<int64_t>(int64_t{Held(server, attribute)} + amount, 0);
  SandboxWorld::Of(server).SetPlayerAttribute(attribute, static_cast<uint32_t>(now));
}

// Takes diamonds for the spending rewards, or says that the role has too few.
std::optional<uint32_t> Spend(SandboxServer& server, uint32_t diamonds) {
  // The check has to come before the deduction, since Add stops at 0 and would let a role with too
  // few diamonds pay only what it has. An empty result means that the payment was made.
  if (Held(server, PlayerAttr::P_DIAMOND) < diamonds) return Code(ERetCode::RET_DIAMOND_LACK);
  Add(server, PlayerAttr::P_DIAMOND, -int64_t{diamonds});
  // Tells the listeners of spending, among them OnSpent below, which raises the total that the
  // spending page measures. A cost taken with Add alone would not count there.
  SandboxSpends::Diamonds(server, diamonds);
  return std::nullopt;
}

uint32_t Level(SandboxServer& server) { return server.State<Accounts>().Playing().Attribute(PlayerAttr::P_LEVEL); }

// The first match in table order wins, and the result is null when the table has no such page,
// which callers have to check.
Row<OperateHuodongConfig> PageOf(int nameId) {
  for (const auto& row : ConfigMgr::Inst().OperateHuodong.configs()) {
    if (row->nameId == nameId) return row;
  }
  return nullptr;
}

uint32_t PageId(int nameId) {
  const auto page = PageOf(nameId);
  return page ? static_cast<uint32_t>(page->huoDongId) : 0;
}

// The order of the ids matters: the sign-in pages use a row's position as its day, and the daily
// page takes the last row as the month's reward. A missing page gives an empty list.
List<int> RowsOf(int nameId) {
  const auto page = PageOf(nameId);
  return page ? Utility::SplitToInts(page->tiaoJian) : List<int>();
}

void SetPage(ProtoBuf::OperateActItemInfo& info, int nameId) {
  const auto page = PageOf(nameId);
  info.set_act_id(page ? static_cast<uint32_t>(page->huoDongId) : 0);
  info.set_act_type(page ? static_cast<uint32_t>(page->huoDong) : 0);
}

ProtoBuf::WelfareItemInfo Entry(uint32_t id, bool finished, bool received) {
  ProtoBuf::WelfareItemInfo item;
  item.set_item_id(id);
  item.set_is_finish(finished);
  item.set_is_receive_reward(received);
  return item;
}

// For a single stack known by id and count. Whole boxes go through GainBox.
void Gain(SandboxServer& server, uint32_t itemId, int count) {
  ProtoBuf::ItemProtoInfo stack;
  stack.set_item_id(itemId);
  stack.set_item_num(count);
  SandboxBag::Of(server).Gain(server, stack);
}

// A box's part for the role's calling, sex and level.
Row<BoxSonConfig> ContentOf(SandboxServer& server, int boxId) {
  const SandboxRole& role = server.State<Accounts>().Playing();
  return ConfigMgrEx::GetBoxSonEx(boxId, static_cast<int>(role.Attribute(PlayerAttr::P_PROF)),
                                  static_cast<int>(role.Attribute(PlayerAttr::P_GENDER)),
                                  static_cast<int>(Level(server)));
}

// An entry's id and count are what stands before the first ',' of each, as the windows that show a box read them.
std::string FirstField(std::string_view text) { return Trim(text.substr(0, text.find(','))); }

List<ProtoBuf::ItemProtoInfo> ItemsOf(const BoxSonConfig& content) {
  List<ProtoBuf::ItemProtoInfo> items;
  for (const auto& entry : content.item) {
    // For example, "3,7" is read as 3, and a text without a comma is read whole.
    const auto id = ParseUInt(FirstField(entry.id));
    const auto count = ParseInt(FirstField(entry.minNum));
    // An entry whose id or count does not parse, or whose count is not positive, is left out, and
    // the rest of the box is still given.
    if (!id || !count || *count <= 0) continue;
    ProtoBuf::ItemProtoInfo& stack = items.Emplace();
    stack.set_item_id(*id);
    stack.set_item_num(*count);
  }
  return items;
}

// Gives the items and the bound diamonds of the box part that fits the role. Without such a part
// it gives nothing and reports nothing, so the caller's claim still counts as taken.
void GainBox(SandboxServer& server, int boxId) {
  const auto content = ContentOf(server, boxId);
  if (!content) return;
  for (const ProtoBuf::ItemProtoInfo& stack : ItemsOf(*content)) SandboxBag::Of(server).Gain(server, stack);
  if (content->bindjewelminNum > 0) Add(server, PlayerAttr::P_DIAMOND_BIND, content->bindjewelminNum);
}

// Goes from a reward row to its box, since jiangLi holds the box's id.
void GainRow(SandboxServer& server, uint32_t rowId) {
  if (const auto row = ConfigMgr::GetOperateJiangliCfg(static_cast<int>(rowId))) GainBox(server, row->jiangLi);
}

// --- The daily sign-in: thirty days from the role's first day, today's row the one to sign, earlier ones missed
// until they are repaired.

int DayOfMonth(const SandboxWelfarePages& role) { return static_cast<int>((Today() - role.firstDay) % kMonthDays); }

// The rows taken hold those of the level, spending and world master pages too, which a new month leaves taken.
void TurnMonth(SandboxWelfarePages& role) {
  // With first day 100 and today 165, 65 days have passed: month 2 by this division, and day 5 of
  // it by the remainder that DayOfMonth takes.
  const int64_t month = (Today() - role.firstDay) / kMonthDays;
  if (role.signMonth == month) return;
  role.signMonth = month;
  // Only this page's ids are erased. The last of them, the month's reward, goes too and can be
  // earned again.
  for (const int id : RowsOf(kDailySignIn)) role.signedDays.erase(static_cast<uint32_t>(id));
}

// The month's days signed, without its reward.
int DaysSigned(const SandboxWelfarePages& role) {
  const List<int> rows = RowsOf(kDailySignIn);
  int days = 0;
  // The bound stops one short of the end because the last row is the month's reward and not a day.
  // It also copes with an empty list.
  for (int i = 0; i + 1 < rows.Count(); ++i) days += role.signedDays.contains(static_cast<uint32_t>(rows[i])) ? 1 : 0;
  return days;
}

ProtoBuf::PlayerGetEveryDaySignInfoRep DailySignIn(SandboxServer& server) {
  SandboxWelfarePages& role = RoleOf(server);
  // The month is turned before anything is read, or the first look in a new month would show last
  // month's days as signed.
  TurnMonth(role);
  ProtoBuf::PlayerGetEveryDaySignInfoRep reply;
  SetPage(reply.mutable_act_info().mutable_act_info(), kDailySignIn);
  const List<int> rows = RowsOf(kDailySignIn);
  const int today = DayOfMonth(role);
  // The last row is kept out of the days and sent apart below, and rows beyond the thirtieth day
  // are not shown.
  for (int i = 0; i < rows.Count() - 1 && i < kMonthDays; ++i) {
    const auto id = static_cast<uint32_t>(rows[i]);
    // Only today's row is marked finished. An earlier day that was missed shows as neither
    // finished nor received, and that is how it differs from one that waits to be signed.
    reply.mutable_act_info().item_info().Add(Entry(id, i == today, role.signedDays.contains(id)));
  }
  if (!rows.IsEmpty()) {
    const auto month = static_cast<uint32_t>(rows.Last());
    const bool whole = DaysSigned(role) >= kMonthDays;
    reply.mutable_act_info().mutable_month_item() = Entry(month, whole, role.signedDays.contains(month));
  }
  return reply;
}

// Takes the id of a row on the page and returns 0 or the code of the refusal. All checks and the
// repair's payment come before the row is marked, so a refused claim changes nothing but the
// month's turn.
uint32_t ClaimDailySignIn(SandboxServer& server, uint32_t itemId) {
  SandboxWelfarePages& role = RoleOf(server);
  TurnMonth(role);
  const List<int> rows = RowsOf(kDailySignIn);
  const int index = rows.IndexOf(static_cast<int>(itemId));
  if (index < 0) return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
  if (role.signedDays.contains(itemId)) return Code(ERetCode::RET_HUOYUEDU_HAVE_REWARD);
  // The month's reward is known by its position alone, so it is kept apart from the day checks
  // that follow.
  const bool month = index == rows.Count() - 1;
  const int today = DayOfMonth(role);
  if (month && DaysSigned(role) < kMonthDays) return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
  if (!month && index > today) return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
  // Position is compared with the day of the month: on day 5, row 5 is free, row 3 costs the
  // repair and row 6 is refused. If the diamonds do not suffice, the day stays missed.
  if (!month && index < today) {
    if (const auto refusal = Spend(server, static_cast<uint32_t>(ConfigMgrEx::GetConstant(kRepairCost)))) {
      return *refusal;
    }
  }
  role.signedDays.insert(itemId);
  GainRow(server, itemId);
  return 0;
}

// --- The seven-day sign-in: one day a day, seven in all.

ProtoBuf::PlayerGetSevenDaySignInfoRep SevenDaySignIn(SandboxServer& server) {
  const SandboxWelfarePages& role = RoleOf(server);
  ProtoBuf::PlayerGetSevenDaySignInfoRep reply;
  SetPage(reply.mutable_act_info().mutable_act_info(), kSevenDaySignIn);
  reply.mutable_act_info().set_today_sign(role.sevenLastDay == Today());
  // The count goes up with each signed day and is not set back when a day is left out.
  reply.mutable_act_info().set_continue_sign_days(role.sevenDays);
  return reply;
}

// The page sends the box of the day it signs.
uint32_t ClaimSevenDaySignIn(SandboxServer& server, uint32_t boxId) {
  SandboxWelfarePages& role = RoleOf(server);
  if (role.sevenLastDay == Today() || role.sevenDays >= kSevenDays) return Code(ERetCode::RET_HUOYUEDU_HAVE_REWARD);
  const List<int> rows = RowsOf(kSevenDaySignIn);
  // The number of days signed is also the position of the next row: after two days, position 2
  // holds the third day's reward.
  const auto row = ConfigMgr::GetOperateJiangliCfg(rows.GetOr(static_cast<int>(role.sevenDays)));
  // The box sent must be that of the next day in order, so a claim cannot skip ahead to a later
  // day's box.
  if (!row || static_cast<uint32_t>(row->jiangLi) != boxId) return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
  ++role.sevenDays;
  role.sevenLastDay = Today();
  GainBox(server, row->jiangLi);
  return 0;
}

// --- The events window's sign-in: one day a day, seven in all; each claim names the day it signs.

ProtoBuf::PlayerGetAccumulationSignRep SignInDays(SandboxServer& server) {
  const SandboxWelfarePages& role = RoleOf(server);
  ProtoBuf::PlayerGetAccumulationSignRep reply;
  SetPage(reply.mutable_act_info().mutable_act_info(), kSignInDays);
  reply.mutable_act_info().set_sign_days(role.signInDays);
  // The last day can be negative before the first sign-in, and sent unsigned without this bound it
  // would look like a day far in the future.
  reply.mutable_act_info().set_last_sign_day(static_cast<uint32_t>(std::max<int64_t>(role.signInLastDay, 0)));
  return reply;
}

uint32_t ClaimSignInDay(SandboxServer& server, uint32_t day) {
  SandboxWelfarePages& role = RoleOf(server);
  if (role.signInLastDay == Today() || role.signInDays >= kSevenDays) return Code(ERetCode::RET_HUOYUEDU_HAVE_REWARD);
  const auto row = ConfigMgr::GetOperateJiangliCfg(RowsOf(kSignInDays).GetOr(static_cast<int>(role.signInDays)));
  // Days in the claim are counted from 1 and positions from 0: with three days signed, the row is
  // at position 3 and only day 4 is accepted.
  if (!row || day != role.signInDays + 1) return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
  ++role.signInDays;
  role.signInLastDay = Today();
  GainBox(server, row->jiangLi);
  return 0;
}

// --- The online gifts: the minutes since the day's first entry.

void TurnOnlineDay(SandboxWelfarePages& role) {
  // Within the same day nothing changes, so a role that leaves and comes back keeps its starting
  // time and its list of taken gifts.
  if (role.onlineDay == Today()) return;
  role.onlineDay = Today();
  // For a role that plays through midnight, the new day's time starts at the first call after it,
  // which the tick's day turn makes.
  role.onlineSince = Now();
  role.onlineTaken.clear();
}

uint64_t OnlineSeconds(SandboxWelfarePages& role) {
  TurnOnlineDay(role);
  // The smaller of the two times is subtracted so that a start later than the clock gives 0
  // seconds instead of wrapping round.
  return Now() - std::min(role.onlineSince, Now());
}

ProtoBuf::PlayerGetOnlineGiftInfoRep OnlineGifts(SandboxServer& server) {
  SandboxWelfarePages& role = RoleOf(server);
  const uint64_t online = OnlineSeconds(role);
  ProtoBuf::PlayerGetOnlineGiftInfoRep reply;
  auto& info = reply.mutable_act_info();
  SetPage(info.mutable_act_info(), kOnlineGifts);
  // The seconds until the nearest gift not yet earned, where 0 means that none has been found.
  // After 400 seconds online, gifts at 5, 10 and 30 minutes need 300, 600 and 1800 seconds: the
  // first is earned, and the wait is 200.
  uint64_t next = 0;
  for (const int id : RowsOf(kOnlineGifts)) {
    const auto row = ConfigMgr::GetOperateJiangliCfg(id);
    // The row gives minutes and the online time is in seconds. A missing row needs 0 seconds and
    // so shows as earned, though a claim for it is refused.
    const uint64_t needed = row ? static_cast<uint64_t>(std::max(row->downNu, 0)) * 60 : 0;
    const bool earned = online >= needed;
    if (!earned && (next == 0 || needed - online < next)) next = needed - online;
    info.item_info().Add(
        Entry(static_cast<uint32_t>(id), earned, role.onlineTaken.contains(static_cast<uint32_t>(id))));
  }
  info.set_online_time(static_cast<uint32_t>(online));
  info.set_remaining_time(static_cast<uint32_t>(next));
  return reply;
}

uint32_t ClaimOnlineGift(SandboxServer& server, uint32_t itemId) {
  SandboxWelfarePages& role = RoleOf(server);
  const auto row = ConfigMgr::GetOperateJiangliCfg(static_cast<int>(itemId));
  if (!row || !RowsOf(kOnlineGifts).Contains(static_cast<int>(itemId))) return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
  if (role.onlineTaken.contains(itemId)) return Code(ERetCode::RET_HUOYUEDU_HAVE_REWARD);
  if (OnlineSeconds(role) < static_cast<uint64_t>(std::max(row->downNu, 0)) * 60) {
    return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
  }
  role.onlineTaken.insert(itemId);
  GainRow(server, itemId);
  return 0;
}

// --- Pages whose rows are met by a number: the level, the diamonds spent, the world master's progress.

std::set<uint32_t>& Taken(SandboxWelfarePages& role) { return role.signedDays; }

struct Week {
  int number = 1;  // 1 to 3: gems, refining and guild fights, by turns
  uint32_t daysLeft = 7;
  // Stands for all three themes, and is compared with the upNu of a theme's rows.
  uint32_t progress = 0;
};

// The sandbox measures every theme by the role's level.
Week WorldMasterWeek(SandboxServer& server) {
  // After 16 days, 16 / 7 is 2, which makes week number 3 with 7 - 2 = 5 days left. After 21 days
  // the themes start over at number 1 with 7 days left, so the days left run from 7 down to 1.
  const int64_t days = Today() - RoleOf(server).firstDay;
  return {static_cast<int>(days / 7 % 3) + 1, static_cast<uint32_t>(7 - days % 7), Level(server)};
}

template <class Info>
void FillByNumber(Info& info, int nameId, uint32_t reached, const std::set<uint32_t>& taken) {
  SetPage(info.mutable_act_info(), nameId);
  for (const int id : RowsOf(nameId)) {
    const auto row = ConfigMgr::GetOperateJiangliCfg(id);
    const auto uid = static_cast<uint32_t>(id);
    // The bound is raised to at least 0 before the cast, as a negative one would become a huge
    // number that no role reaches. An id without a reward row is shown as not finished.
    info.item_info().Add(
        Entry(uid, row && reached >= static_cast<uint32_t>(std::max(row->downNu, 0)), taken.contains(uid)));
  }
}

// The caller passes the bound from the row, because the pages differ only in what they measure.
// The claim must name a row of the given page, so an id from another page cannot be taken through
// this one.
uint32_t ClaimByNumber(SandboxServer& server, int nameId, uint32_t itemId, uint32_t reached, int bound) {
  SandboxWelfarePages& role = RoleOf(server);
  if (!RowsOf(nameId).Contains(static_cast<int>(itemId))) return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
  // The set is shared by several pages and keyed by the reward row's id alone, which works as long
  // as no two pages list the same row.
  if (Taken(role).contains(itemId)) return Code(ERetCode::RET_HUOYUEDU_HAVE_REWARD);
  if (reached < static_cast<uint32_t>(std::max(bound, 0))) return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
  Taken(role).insert(itemId);
  GainRow(server, itemId);
  return 0;
}

// These rows are gathered from the reward table itself and not from the page's own list, so the
// page shows the rows of all three weeks at once.
List<int> WorldMasterRows() {
  List<int> rows;
  for (const auto& row : ConfigMgr::Inst().OperateJiangli.configs()) {
    // Integer division cuts off the last three digits: 690212005 gives 690212 and passes, while
    // 690214001 gives 690214 and does not.
    if (row->sonId >= 1 && row->sonId <= 3 && row->tiaoJianId / 1000 >= 690211 && row->tiaoJianId / 1000 <= 690213) {
      rows.Add(row->tiaoJianId);
    }
  }
  return rows;
}

// --- The points lottery.

Row<OperateJiangliConfig> WheelRow() { return ConfigMgr::GetOperateJiangliCfg(RowsOf(kLottery).GetOr(0)); }

// The points that one draw costs. It is 0 when the row is missing or holds no positive number, and
// Draws takes that as no draws at all, which also avoids a division by zero.
uint32_t PerDraw() {
  const auto row = WheelRow();
  return row && row->upNu > 0 ? static_cast<uint32_t>(row->upNu) : 0;
}

uint32_t Draws(const SandboxWelfarePages& role) {
  const uint32_t perDraw = PerDraw();
  // Points are not used up by a draw. The draws earned so far are worked out from the whole total,
  // and those taken are subtracted: 250 points at 100 a draw earn 2, and with 1 taken 1 is left.
  const uint32_t earned = perDraw > 0 ? role.points / perDraw : 0;
  // The comparison guards the unsigned subtraction, since a higher price per draw in the table can
  // leave fewer draws earned than already taken.
  return earned > role.drawsTaken ? earned - role.drawsTaken : 0;
}

void GainEntryPoints(SandboxWelfarePages& role) {
  // Both entering and the tick's day turn call this, so the day is noted to give the points once,
  // whichever comes first.
  if (role.pointsDay == Today()) return;
  role.pointsDay = Today();
  role.points += kEntryPoints;
}

constexpr uint32_t kWayOfEntering = 1;  // the way of the lottery's points that a day's first entry fulfils

ProtoBuf::PlayerGetPointTurnInfoRep LotteryInfo(SandboxServer& server) {
  SandboxWelfarePages& role = RoleOf(server);
  ProtoBuf::PlayerGetPointTurnInfoRep reply;
  auto& wheel = reply.mutable_act_info();
  SetPage(wheel.mutable_act_info(), kLottery);
  wheel.set_cur_point(role.points);
  wheel.set_draw_reward_count(Draws(role));
  wheel.set_bind_diamond(role.lotteryDiamonds);
  for (const auto& way : ConfigMgr::Inst().OperateJifen.configs()) {
    ProtoBuf::PointTurnPointData& data = wheel.data().Emplace();
    data.set_id(static_cast<uint32_t>(way->id));
    // Only the way of entering is tracked. The others are sent with 0.
    data.set_cur_param(data.id() == kWayOfEntering && role.pointsDay == Today() ? 1u : 0u);
  }
  return reply;
}

// --- The daily vow: a vow shows three gifts, which are harvested on the next day. The vows made and the free vow are
// the day's, and both start again as it turns.

void TurnVowDay(SandboxWelfarePages& role) {
  // Call this before reading or changing the vow, because the status, the free vow and the count
  // are right only for the day noted here.
  if (role.vowDay == Today()) return;
  // A role that has not had a vow day yet starts from a defined status.
  if (role.vowDay < 0) role.vow.set_status(ProtoBuf::WishStatus::NOT_WISH);
  role.vowDay = Today();
  role.vow.set_leaveTime(1);
  role.vow.set_wishedTime(0);
  // Only a vow made on an earlier day ripens. A harvest that was not fetched keeps its status over
  // further days, so its gifts are not lost.
  if (role.vow.status() == ProtoBuf::WishStatus::WISHED) {
    // The gifts are copied before the vow's own list is cleared. In the other order the harvest
    // would be empty.
    role.vow.havest() = role.vow.wishItems();
    role.vow.wishItems().Clear();
    role.vow.set_status(ProtoBuf::WishStatus::HARVEST);
  }
}

void TellVow(SandboxPeer& client, SandboxWelfarePages& role, uint32_t code) {
  ProtoBuf::WishUpdateNotify notice;
  notice.set_retCode(code);
  // The vow's data goes along only with success, so a refusal carries just its code.
  if (code == 0) notice.mutable_wishData() = role.vow;
  client.Send(notice);
}

// --- Reservations.

std::optional<DateTime> Opening(const ActivityDailyConfig& row, DateTime day) {
  // The list is split and trimmed first so that whole entries are compared, and a text such as "1,
  // 3,5" matches days 1, 3 and 5.
  const List<std::string> cycle = [&] {
    List<std::string> days;
    for (const std::string& piece : Split(row.openCycle, ',', EmptyPieces::Drop)) days.Add(Trim(piece));
    return days;
  }();
  // Sunday is 7 in the table's list of days, while the other days keep their own numbers.
  const int weekday = day.DayOfWeek() == Weekday::Sunday ? 7 : static_cast<int>(day.DayOfWeek());
  if (!cycle.Contains(std::to_string(weekday))) return std::nullopt;
  const std::vector<std::string> time = Split(row.openTime, ':');
  if (time.size() < 2) return std::nullopt;
  // Hours and minutes are added to the day's midnight, so "19:30" gives half past seven in the
  // evening of the day passed in. A piece that is not a number counts as 0.
  return day.Date().AddHours(ParseInt(time[0]).value_or(0)).AddMinutes(ParseInt(time[1]).value_or(0));
}

bool Running(const ActivityDailyConfig& row) {
  const DateTime now = Clock::UtcNow();
  const auto open = Opening(row, now);
  // The opening minute is inside and the closing one is not: opened at 19:30 for 30 minutes, it
  // runs at 19:59 and no longer at 20:00.
  return open && now >= *open && now < open->AddMinutes(row.openingTime);
}

// Gives the same day numbers as Today, as both count from 1970 in UTC: second 172800 falls on day
// 2.
int64_t DayOf(uint64_t seconds) { return static_cast<int64_t>(seconds / 86400); }

// Reservations older than yesterday's are of no more use.
void Prune(SandboxWelfarePages& role) {
  auto& orders = role.orders.info();
  // Goes from the end so that removing an entry does not shift those still to be looked at.
  for (int i = orders.Count() - 1; i >= 0; --i) {
    if (DayOf(orders[i].order_time()) < Today() - 1) orders.RemoveAt(i);
  }
}

void PushReady(SandboxServer& server, SandboxPeer& client);

}  // namespace

// Gives the other welfare claims the same way of paying out a box as the pages here have.
void SandboxWelfarePagesClaims::Gain(SandboxServer& server, int boxId) { GainBox(server, boxId); }

bool SandboxWelfarePagesClaims::HasRoomFor(SandboxServer& server, int boxId) {
  const auto content = ContentOf(server, boxId);
  // A box with no part for this role needs no room, which agrees with GainBox giving nothing for
  // it.
  return !content || SandboxBag::Of(server).HasRoomFor(ItemsOf(*content));
}

// An empty result means that the page is not handled here and the caller should go on with its own
// handling. A value is the final answer, with 0 for a reward given. A new page therefore needs its
// own case here, and another in the AFTER below if it should be sent again.
std::optional<uint32_t> SandboxWelfarePagesClaims::Claim(SandboxServer& server,
                                                         const ProtoBuf::PlayerGetOperateWelfareGiftReq& request) {
  const auto page = ConfigMgr::GetOperateHuodongCfg(static_cast<int>(request.huodong_id()));
  if (!page || !IsPlaying(server)) return std::nullopt;
  // What this number means depends on the page: the seven-day sign-in sends a box's id, the events
  // window's sign-in a day counted from 1, and the other pages handled here a reward row's id.
  const uint32_t item = request.item_id();
  switch (page->nameId) {
    case kDailySignIn:
      return ClaimDailySignIn(server, item);
    case kSevenDaySignIn:
      return ClaimSevenDaySignIn(server, item);
    case kOnlineGifts:
      return ClaimOnlineGift(server, item);
    case kSignInDays:
      return ClaimSignInDay(server, item);
    case kLevelGifts: {
      const auto row = ConfigMgr::GetOperateJiangliCfg(static_cast<int>(item));
      return ClaimByNumber(server, kLevelGifts, item, Level(server), row ? row->downNu : 0);
    }
    case kSpending: {
      const auto row = ConfigMgr::GetOperateJiangliCfg(static_cast<int>(item));
      return ClaimByNumber(server, kSpending, item, RoleOf(server).diamondsSpent, row ? row->downNu : 0);
    }
    case kWorldMaster: {
      const auto row = ConfigMgr::GetOperateJiangliCfg(static_cast<int>(item));
      const Week week = WorldMasterWeek(server);
      // Only the rows of the theme that runs this week can be claimed, although the page lists
      // those of every theme.
      if (!row || row->sonId != week.number || !WorldMasterRows().Contains(static_cast<int>(item))) {
        return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
      }
      SandboxWelfarePages& role = RoleOf(server);
      if (Taken(role).contains(item)) return Code(ERetCode::RET_HUOYUEDU_HAVE_REWARD);
      // This page's bound is in upNu, where the level and spending pages use downNu, so the claim
      // does not go through ClaimByNumber.
      if (week.progress < static_cast<uint32_t>(std::max(row->upNu, 0))) return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
      Taken(role).insert(item);
      GainBox(server, row->jiangLi);
      return 0u;
    }
    case kGrowthFund: {
      // A fund bought pays its first payout reached and not yet taken.
      const auto row = ConfigMgr::GetOperateJiangliCfg(static_cast<int>(item));
      SandboxWelfarePages& role = RoleOf(server);
      if (!row || !role.fundsBought.contains(item)) return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
      // The walk stops at the first level not reached, so the row has to list its levels from low
      // to high. Each claim pays one level, and a role that has reached three needs three claims.
      for (const int level : Utility::SplitToInts(row->tiaoJian)) {
        if (Level(server) < static_cast<uint32_t>(level)) break;
        // The key joins the fund and the level: fund 5 at level 40 gives 5040. Levels below 1000
        // keep the keys of different funds apart, and the 64 bits hold products that 32 could not.
        // When the key is already there, that payout was made and the next level is tried.
        if (!role.fundPayouts.insert(uint64_t{item} * 1000 + static_cast<uint64_t>(level)).second) continue;
        GainBox(server, row->jiangLi);
        return 0u;
      }
      // Also the answer for a bought fund of which no level has been reached yet.
      return Code(ERetCode::RET_HUOYUEDU_HAVE_REWARD);
    }
    default:
      return std::nullopt;
  }
}

namespace {

ANSWER(PlayerGetEveryDaySignInfoReq) { client.Send(DailySignIn(server)); }
ANSWER(PlayerGetSevenDaySignInfoReq) { client.Send(SevenDaySignIn(server)); }
ANSWER(PlayerGetOnlineGiftInfoReq) { client.Send(OnlineGifts(server)); }
ANSWER(PlayerGetAccumulationSignReq) { client.Send(SignInDays(server)); }

ProtoBuf::PlayerGetLevelGiftInfoRep LevelGifts(SandboxServer& server) {
  ProtoBuf::PlayerGetLevelGiftInfoRep reply;
  FillByNumber(reply.mutable_act_info(), kLevelGifts, Level(server), Taken(RoleOf(server)));
  return reply;
}

ANSWER(PlayerGetLevelGiftInfoReq) { client.Send(LevelGifts(server)); }

ANSWER(PlayerGetAccumulationCostInfoReq) {
  SandboxWelfarePages& role = RoleOf(server);
  ProtoBuf::PlayerGetAccumulationCostInfoRep reply;
  FillByNumber(reply.mutable_act_info(), kSpending, role.diamondsSpent, Taken(role));
  reply.mutable_act_info().set_cost_diamond_count(role.diamondsSpent);
  client.Send(reply);
}

ProtoBuf::PlayerGetGrowthFundRep GrowthFunds(SandboxServer& server) {
  const SandboxWelfarePages& role = RoleOf(server);
  ProtoBuf::PlayerGetGrowthFundRep reply;
  SetPage(reply.mutable_act_info().mutable_act_info(), kGrowthFund);
  const uint32_t level = Level(server);
  for (const int id : RowsOf(kGrowthFund)) {
    ProtoBuf::GrowthFundItemInfo& fund = reply.mutable_act_info().item_info().Emplace();
    const auto uid = static_cast<uint32_t>(id);
    // Finished here means bought. Received stays false for the fund as a whole, as each payout
    // below reports its own.
    fund.mutable_item_info() = Entry(uid, role.fundsBought.contains(uid), false);
    const auto row = ConfigMgr::GetOperateJiangliCfg(id);
    for (const int payout : Utility::SplitToInts(row ? row->tiaoJian : std::string())) {
      ProtoBuf::GrowthFundLevelItemInfo& at = fund.level_item().Emplace();
      at.set_level(static_cast<uint32_t>(payout));
      at.set_level_finish(level >= static_cast<uint32_t>(payout));
      // The key has to be built just as in the claim, or payouts already made would show as open.
      at.set_is_receive_reward(role.fundPayouts.contains(uint64_t{uid} * 1000 + static_cast<uint64_t>(payout)));
    }
  }
  return reply;
}

ANSWER(PlayerGetGrowthFundReq) { client.Send(GrowthFunds(server)); }

// The store tells the growth funds' page of a fund paid for.
void OnPaid(SandboxServer& server, const RechargeRechargeConfig& product) {
  if (!IsPlaying(server)) return;
  bool bought = false;
  for (const int id : RowsOf(kGrowthFund)) {
    const auto row = ConfigMgr::GetOperateJiangliCfg(id);
    if (row && row->rechargeId == product.id)
      bought = RoleOf(server).fundsBought.insert(static_cast<uint32_t>(id)).second;
  }
  const Ptr<SandboxPeer> client = server.Peer();
  if (bought && client) client->Send(GrowthFunds(server));
}

// Runs while the program's statics are set up. The comma expression adds the listener and then
// gives the constant its value.
const bool kHearsPayments = (SandboxStore::PaidListeners().push_back(&OnPaid), true);

// Every spend of diamonds counts towards the spending rewards, wherever it was made.
void OnSpent(SandboxServer& server, uint32_t diamonds) { RoleOf(server).diamondsSpent += diamonds; }
const bool kHearsSpends = (SandboxSpends::Listeners().push_back(&OnSpent), true);

ANSWER(PlayerGetWorldMasterInfoReq) {
  const Week week = WorldMasterWeek(server);
  ProtoBuf::PlayerGetWorldMasterInfoRep reply;
  auto& info = reply.mutable_act_info();
  SetPage(info.mutable_act_info(), kWorldMaster);
  info.set_week(static_cast<uint32_t>(week.number));
  info.set_day(week.daysLeft);
  // All three themes get the same number, so the page is right whichever of them runs.
  info.set_stone_inlays_max_level(week.progress);
  info.set_equip_refine_max_level(week.progress);
  info.set_union_fight_max_level(week.progress);
  const std::set<uint32_t>& taken = Taken(RoleOf(server));
  for (const int id : WorldMasterRows()) {
    const auto row = ConfigMgr::GetOperateJiangliCfg(id);
    const auto uid = static_cast<uint32_t>(id);
    info.item_info().Add(
        Entry(uid, row && week.progress >= static_cast<uint32_t>(std::max(row->upNu, 0)), taken.contains(uid)));
  }
  client.Send(reply);
}

// A claim of these pages brings the page anew, as the server sends it.
AFTER(PlayerGetOperateWelfareGiftReq) {
  // The claim's outcome is not looked at, so the page is sent after a refusal too and the client's
  // view is put right either way.
  const auto page = ConfigMgr::GetOperateHuodongCfg(static_cast<int>(request.huodong_id()));
  if (!page || !IsPlaying(server)) return;
  switch (page->nameId) {
    case kDailySignIn:
      return client.Send(DailySignIn(server));
    case kSevenDaySignIn:
      return client.Send(SevenDaySignIn(server));
    case kOnlineGifts:
      return client.Send(OnlineGifts(server));
    case kSignInDays:
      return client.Send(SignInDays(server));
    case kLevelGifts:
      // These answers read nothing from their request, so an empty one does.
      return AnswerPlayerGetLevelGiftInfoReq(server, client, {});
    case kSpending:
      return AnswerPlayerGetAccumulationCostInfoReq(server, client, {});
    case kWorldMaster:
      return AnswerPlayerGetWorldMasterInfoReq(server, client, {});
    case kGrowthFund:
      return client.Send(GrowthFunds(server));
    default:
      return;
  }
}

// --- The lottery.

ANSWER(PlayerPointTurnChouJiangListReq) {
  ProtoBuf::PlayerPointTurnChouJiangListRep reply;
  reply.player_info() = server.State<SandboxLotteryWins>().wins;
  client.Send(reply);
}

ANSWER(PlayerGetPointTurnInfoReq) { client.Send(LotteryInfo(server)); }

// The wheel stops by turns on each place; its two marked places pay bound diamonds into the pool besides.
ANSWER(PlayerPointTurnChouJiangReq) {
  SandboxWelfarePages& role = RoleOf(server);
  ProtoBuf::PlayerPointTurnChouJiangRep reply;
  if (Draws(role) == 0) {
    reply.set_retCode(Code(ERetCode::RET_ACTIVITY_NOT_EXISTS));
    return client.Send(reply);
  }
  // Counted before the place is worked out, so the first draw uses 1 in the formula below.
  ++role.drawsTaken;
  const auto row = WheelRow();
  // The first draws stop at 7, 0 and 5, places counted from 0. As 5 and 12 have no common factor,
  // twelve draws in a row visit each place once.
  const int place = static_cast<int>((role.drawsTaken * 5 + 2) % kWheelPlaces);
  ProtoBuf::PointTurnPlayerInfo win;
  win.set_name(server.State<Accounts>().Playing().info.playername());
  // The row lists its marked places counted from 1, hence the added one: place 7 is marked by an
  // 8.
  if (Utility::SplitToInts(row ? row->tiaoJian : std::string()).Contains(place + 1)) {
    // The diamonds only go into the role's pool here and are paid out by the request for bound
    // diamonds below.
    role.lotteryDiamonds += kWheelDiamonds;
    win.set_bind_diamond(kWheelDiamonds);
  } else {
    // The wheel's box is looked up with 0 for calling and sex, unlike ContentOf, so its content
    // varies only with the level.
    const auto box = row ? ConfigMgrEx::GetBoxSonEx(row->jiangLi, 0, 0, static_cast<int>(Level(server))) : nullptr;
    // Items belong to places by position, so a stop at place 7 pays the box's eighth item.
    if (box && box->item.HasIndex(place)) {
      ProtoBuf::ItemProtoInfo& item = reply.item_info().Emplace();
      item.set_item_id(ParseUInt(Trim(box->item[place].id)).value_or(0));
      item.set_item_num(ParseInt(Trim(box->item[place].minNum)).value_or(1));
      Gain(server, item.item_id(), item.item_num());
      win.set_item_id(item.item_id());
      win.set_item_num(static_cast<uint32_t>(item.item_num()));
    }
  }
  reply.set_retCode(0);
  reply.grid_pos().Add(static_cast<uint32_t>(place));
  reply.set_draw_reward_count(Draws(role));
  reply.set_bind_diamond(role.lotteryDiamonds);
  // The list belongs to the server and not to the role, so a win stays visible whoever plays next.
  auto& wins = server.State<SandboxLotteryWins>().wins;
  wins.Insert(0, win);
  while (wins.Count() > kKeptWins) wins.RemoveLast();
  client.Send(reply);
}

ANSWER(PlayerPointTurnGetBindDiamondReq) {
  SandboxWelfarePages& role = RoleOf(server);
  ProtoBuf::PlayerPointTurnGetBindDiamondRep reply;
  // An empty pool and too low a level get the same refusal, and the pool is kept until the level
  // is reached.
  if (role.lotteryDiamonds == 0 || static_cast<int>(Level(server)) < ConfigMgrEx::GetConstant(kCollectLevel)) {
    reply.set_retCode(Code(ERetCode::RET_ACTIVITY_NOT_EXISTS));
    return client.Send(reply);
  }
  // The pool is paid before it is set to 0. The other way round, nothing would be added.
  Add(server, PlayerAttr::P_DIAMOND_BIND, role.lotteryDiamonds);
  role.lotteryDiamonds = 0;
  reply.set_retCode(0);
  client.Send(reply);
}

// --- Gift codes: the sandbox knows one, good once for each role.

ANSWER(CdkeyReq) {
  SandboxWelfarePages& role = RoleOf(server);
  ProtoBuf::CdKeyRsp reply;
  reply.set_cid(request.cid());
  // Spaces around the code are ignored, but its letters must match exactly in case.
  if (Trim(request.cdkey()) != kGiftCode) {
    // A code that names no gift: its own refusal, which no page's "not yet" could be taken for.
    reply.set_retcode(Code(ERetCode::RET_DATA_ERROR));
  } else if (!role.codesUsed.insert(kGiftCode).second) {
    // The code is noted by the test itself, so a second try finds it there and gives nothing.
    reply.set_retcode(Code(ERetCode::RET_HUOYUEDU_HAVE_REWARD));
  } else {
    Gain(server, kGiftCodeItem, 3);
    reply.set_retcode(0);
  }
  client.Send(reply);
}

// --- Experience back: once a day, for coin or for diamonds.

// The experience offered back for each kind of activity, per level of the role.
using ExpType = ProtoBuf::PlayerGetExpBackInfoRsp::ExpType;
// The sum is 600 for each level: at level 10 the three kinds give 3000, 1000 and 2000, together
// 6000.
constexpr std::pair<ExpType, uint32_t> kExpBackPerLevel[] = {
    {ExpType::ExpType_ZY, 300u}, {ExpType::ExpType_NL, 100u}, {ExpType::ExpType_SJ, 200u}};

// What the page offers is what taking it back gives.
void GiveExpBack(SandboxServer& server, SandboxWelfarePages& role) {
  role.expBackDay = Today();
  uint32_t total = 0;
  // The sum is finished before any experience is given, so a level gained from it does not change
  // the amount.
  for (const auto& [type, each] : kExpBackPerLevel) total += each * Level(server);
  SandboxProgress::GainExperience(server, total);
}

ANSWER(PlayerGetExpBackInfoReq) {
  const SandboxWelfarePages& role = RoleOf(server);
  const uint32_t level = Level(server);
  ProtoBuf::PlayerGetExpBackInfoRsp reply;
  reply.set_is_get(role.expBackDay == Today());
  reply.set_cost_coin(kExpCoin);
  reply.set_cost_diamond(kExpDiamonds);
  for (const auto& [type, each] : kExpBackPerLevel) {
    auto& entry = reply.exp_list().Emplace();
    entry.set_actType(type);
    entry.set_exp(each * level);
  }
  client.Send(reply);
}

ANSWER(PlayerGetExpBackReq) {
  SandboxWelfarePages& role = RoleOf(server);
  ProtoBuf::PlayerGetExpBackRsp reply;
  if (role.expBackDay == Today()) {
    reply.set_ret(Code(ERetCode::RET_HUOYUEDU_HAVE_REWARD));
  } else if (request.cost_type() == 1 && Held(server, PlayerAttr::P_GOLD) < kExpCoin) {
    // The coin is checked here because Add would stop at 0 and accept a payment that is too small.
    reply.set_ret(Code(ERetCode::RET_GOLD_LACK));
  } else if (request.cost_type() == 1) {
    Add(server, PlayerAttr::P_GOLD, -int64_t{kExpCoin});
    GiveExpBack(server, role);
    reply.set_ret(0);
  } else if (const auto refusal = Spend(server, kExpDiamonds)) {
    // A cost type other than 1 pays in diamonds through Spend, which also counts them toward the
    // spending rewards. On a refusal nothing was taken, and the day's chance stays open.
    reply.set_ret(*refusal);
  } else {
    GiveExpBack(server, role);
    reply.set_ret(0);
  }
  client.Send(reply);
}

// --- The vow.

ANSWER(Priere) {
  SandboxWelfarePages& role = RoleOf(server);
  TurnVowDay(role);
  // Gifts that are ready must be fetched before a new vow can be made.
  if (role.vow.status() == ProtoBuf::WishStatus::HARVEST)
    return TellVow(client, role, Code(ERetCode::RET_ACTIVITY_NOT_EXISTS));
  // The free vow is used up first, and only later vows of the day cost diamonds.
  if (role.vow.leaveTime() >= 1) {
    role.vow.set_leaveTime(role.vow.leaveTime() - 1);
  } else if (const auto refusal = Spend(server, static_cast<uint32_t>(ConfigMgrEx::GetConstant(kVowCost)))) {
    return TellVow(client, role, *refusal);
  }
  // A further vow on the same day replaces the gifts of the one before it.
  role.vow.wishItems().Clear();
  // The gifts go round the list, a step further with each vow of the day and each day.
  const auto first = static_cast<uint64_t>(role.vowDay + role.vow.wishedTime());
  for (int i = 0; i < 3; ++i) {
    ProtoBuf::ItemProtoInfo& item = role.vow.wishItems().Emplace();
    // On day 20000 the first vow starts at 20000 % 5 = 0 and shows gifts 0, 1 and 2 in counts of
    // 1, 2 and 3. The second vow starts one further, with gifts 1, 2 and 3.
    item.set_item_id(kVowItems[(first + i) % std::size(kVowItems)]);
    item.set_item_num(1 + i);
  }
  // Raised only after the gifts are chosen, because the starting point above includes this count.
  role.vow.set_wishedTime(role.vow.wishedTime() + 1);
  role.vow.set_status(ProtoBuf::WishStatus::WISHED);
  TellVow(client, role, 0);
}

ANSWER(WishHarvestReq) {
  SandboxWelfarePages& role = RoleOf(server);
  TurnVowDay(role);
  if (role.vow.status() != ProtoBuf::WishStatus::HARVEST)
    return TellVow(client, role, Code(ERetCode::RET_ACTIVITY_NOT_EXISTS));
  // Everything is given before the list is cleared. The status then goes back to no vow, which
  // lets a new one be made on the same day.
  for (const auto& item : role.vow.havest()) Gain(server, item.item_id(), item.item_num());
  role.vow.havest().Clear();
  role.vow.set_status(ProtoBuf::WishStatus::NOT_WISH);
  TellVow(client, role, 0);
}

// --- Reservations.

ANSWER(PlayerActOrderInfoReq) {
  SandboxWelfarePages& role = RoleOf(server);
  Prune(role);
  ProtoBuf::PlayerActOrderInfoRsp reply;
  reply.mutable_order() = role.orders;
  client.Send(reply);
}

ANSWER(PlayerActOrderReq) {
  SandboxWelfarePages& role = RoleOf(server);
  Prune(role);
  ProtoBuf::PlayerActOrderRsp reply;
  const auto row = ConfigMgr::GetActivityDailyCfg(static_cast<int>(request.act_id()));
  // The state is not looked at, so an activity collected today counts as well: collecting sets its
  // time to now, and it cannot be reserved again before tomorrow.
  const bool already = role.orders.info().Exists([&](const ProtoBuf::ActOrderProto& order) {
    return order.act_id() == request.act_id() && DayOf(order.order_time()) == Today();
  });
  // The activity must open on tomorrow's weekday, since a reservation is collected on a later day.
  if (!row || row->open != 1 || !Opening(*row, Clock::UtcNow().AddDays(1))) {
    reply.set_retcode(Code(ERetCode::RET_ACTIVITY_NOT_EXISTS));
  } else if (already) {
    reply.set_retcode(Code(ERetCode::RET_HUOYUEDU_HAVE_REWARD));
  } else {
    ProtoBuf::ActOrderProto& order = role.orders.info().Emplace();
    order.set_act_id(request.act_id());
    order.set_order_time(Now());
    order.set_order_state(kReserved);
    reply.set_retcode(0);
  }
  reply.mutable_order() = role.orders;
  client.Send(reply);
}

// A reservation of an earlier day is collected while its activity runs; it then counts as collected today.
ANSWER(PlayerFetchActOrderReq) {
  SandboxWelfarePages& role = RoleOf(server);
  Prune(role);
  ProtoBuf::PlayerFetchActOrderRsp reply;
  const auto row = ConfigMgr::GetActivityDailyCfg(static_cast<int>(request.act_id()));
  auto& orders = role.orders.info();
  // Prune has dropped what is older than yesterday, so in effect this finds a reservation made
  // yesterday.
  const int index = orders.FindIndex([&](const ProtoBuf::ActOrderProto& order) {
    return order.act_id() == request.act_id() && order.order_state() == kReserved &&
           DayOf(order.order_time()) < Today();
  });
  if (!row || index < 0 || !Running(*row)) {
    reply.set_retcode(Code(ERetCode::RET_ACTIVITY_NOT_EXISTS));
  } else {
    orders[index].set_order_state(kCollected);
    // The new time keeps the entry from being pruned until the day after tomorrow, so the client
    // goes on seeing it as collected.
    orders[index].set_order_time(Now());
    Add(server, PlayerAttr::P_DIAMOND_BIND, row->tomorroItem);
    reply.set_retcode(0);
  }
  reply.mutable_order() = role.orders;
  client.Send(reply);
}

// --- Entering, and the day's turn.

struct WelfarePagesClock {
  // Set with the first entry and not cleared here, so later logins do not start a second chain of
  // ticks beside the first.
  bool ticking = false;
  // No real day is -1, so the first day compared always counts as new.
  int64_t toldDay = -1;
  int levelGiftsReady = 0;  // as last told, so that a level that earns one is told too
};

int LevelGiftsReady(SandboxServer& server) {
  const auto gifts = LevelGifts(server);
  int ready = 0;
  for (const ProtoBuf::WelfareItemInfo& gift : gifts.act_info().item_info()) {
    // Taken from the same page that the client gets, so the count cannot differ from what the
    // window shows.
    if (gift.is_finish() && !gift.is_receive_reward()) ++ready;
  }
  return ready;
}

void TellLevelGift(SandboxPeer& client) {
  ProtoBuf::NotifyPlayerOperateActFinish notice;
  notice.set_act_id(PageId(kLevelGifts));
  client.Send(notice);
}

// Tells the client of the pages that have a reward to take.
void PushReady(SandboxServer& server, SandboxPeer& client) {
  SandboxWelfarePages& role = RoleOf(server);
  List<uint32_t> ready;
  const auto daily = DailySignIn(server);
  // Only today's entry is ever marked finished, so missed days that could be repaired cause no
  // notice.
  if (daily.act_info().item_info().Exists(
          [](const ProtoBuf::WelfareItemInfo& day) { return day.is_finish() && !day.is_receive_reward(); })) {
    ready.Add(PageId(kDailySignIn));
  }
  if (role.sevenLastDay != Today() && role.sevenDays < kSevenDays) ready.Add(PageId(kSevenDaySignIn));
  const auto online = OnlineGifts(server);
  if (online.act_info().item_info().Exists(
          [](const ProtoBuf::WelfareItemInfo& gift) { return gift.is_finish() && !gift.is_receive_reward(); })) {
    ready.Add(PageId(kOnlineGifts));
  }
  for (const uint32_t id : ready) {
    ProtoBuf::NotifyPlayerOperateActFinish notice;
    notice.set_act_id(id);
    client.Send(notice);
  }
  WelfarePagesClock& clock = server.State<WelfarePagesClock>();
  // The count is noted here so that the next tick does not tell the same gifts again.
  clock.levelGiftsReady = LevelGiftsReady(server);
  if (clock.levelGiftsReady > 0) TellLevelGift(client);
}

void Tick(SandboxServer& server) {
  // The next tick is ordered before anything else, so that the early returns below, with no role
  // playing or no client, do not end the chain.
  server.Later(kTickSeconds, [&server] { Tick(server); });
  WelfarePagesClock& clock = server.State<WelfarePagesClock>();
  const Ptr<SandboxPeer> client = server.Peer();
  if (!IsPlaying(server) || !client) return;
  const int levelGifts = LevelGiftsReady(server);
  // Only a rise is told. With two gifts ready, a claim brings the count to 1 without a word, and a
  // level that earns another brings it back to 2 and sends the notice.
  if (levelGifts > clock.levelGiftsReady) TellLevelGift(*client);
  clock.levelGiftsReady = levelGifts;
  // What follows runs once a day for a role that plays on through midnight.
  if (clock.toldDay == Today()) return;
  clock.toldDay = Today();
  SandboxWelfarePages& role = RoleOf(server);
  // The vow is turned before it is told, and PushReady turns the sign-in month and the online day
  // on its way.
  TurnVowDay(role);
  GainEntryPoints(role);
  TellVow(*client, role, 0);
  PushReady(server, *client);
}

AFTER(EnterGame) {
  const Ptr<SandboxRole>& playing = server.State<Accounts>().playing;
  // An entry that did not bring the requested character into play is passed over.
  if (!playing || playing->info.playerId() != request.charId()) return;
  SandboxWelfarePages& role = RoleOf(server);
  TurnOnlineDay(role);
  TurnVowDay(role);
  GainEntryPoints(role);
  TellVow(client, role, 0);
  PushReady(server, client);
  WelfarePagesClock& clock = server.State<WelfarePagesClock>();
  // Marks today as told, or the first tick would send all of this a second time.
  clock.toldDay = Today();
  if (!clock.ticking) {
    clock.ticking = true;
    server.Later(kTickSeconds, [&server] { Tick(server); });
  }
}

uint32_t Bad() { return Code(ERetCode::RET_GM_PRAMA_COUNT_ERROR); }

GM_VERB(signday, "days: the role's welfare pages began that many days ago") {
  const auto days = ParseUInt(args.GetOr(0));
  if (!days) return Bad();
  // Both the sign-in month and the world master's week move with it: 31 days back is day 1 of
  // month 1, and week number 2 with 4 days left.
  RoleOf(server).firstDay = Today() - *days;
  return 0;
}

GM_VERB(onlinetime, "minutes: the role has been online that many minutes longer today") {
  const auto minutes = ParseUInt(args.GetOr(0));
  if (!minutes) return Bad();
  SandboxWelfarePages& role = RoleOf(server);
  TurnOnlineDay(role);
  // The start is moved back instead of keeping extra minutes, so every reading of the online time
  // follows by itself. It stops at 0, as the unsigned time would otherwise wrap round.
  role.onlineSince -= std::min<uint64_t>(role.onlineSince, uint64_t{*minutes} * 60);
  client.Send(OnlineGifts(server));
  return 0;
}

GM_VERB(lotterypoints, "points: the role earns that many lottery points") {
  const auto points = ParseUInt(args.GetOr(0));
  if (!points) return Bad();
  // The draws follow from the total when they are next asked for, and no message is sent here.
  RoleOf(server).points += *points;
  return 0;
}

}  // namespace

// Only the fields named here are kept across logins, so a new field of the role's state has to be
// added to this list to last.
KEEP_ROLE_STATE(SandboxWelfarePages, &SandboxWelfarePages::firstDay, &SandboxWelfarePages::signedDays,
                &SandboxWelfarePages::signMonth, &SandboxWelfarePages::sevenDays, &SandboxWelfarePages::sevenLastDay,
                &SandboxWelfarePages::onlineDay, &SandboxWelfarePages::onlineSince, &SandboxWelfarePages::onlineTaken,
                &SandboxWelfarePages::diamondsSpent, &SandboxWelfarePages::vowDay, &SandboxWelfarePages::vow,
                &SandboxWelfarePages::points, &SandboxWelfarePages::drawsTaken, &SandboxWelfarePages::lotteryDiamonds,
                &SandboxWelfarePages::pointsDay, &SandboxWelfarePages::codesUsed, &SandboxWelfarePages::expBackDay,
                &SandboxWelfarePages::orders, &SandboxWelfarePages::fundsBought, &SandboxWelfarePages::fundPayouts,
                &SandboxWelfarePages::signInDays, &SandboxWelfarePages::signInLastDay)
KEEP_WORLD_STATE(SandboxLotteryWins, &SandboxLotteryWins::wins)

}  // namespace kelm
