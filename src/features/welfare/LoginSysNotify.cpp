/*
 * Decides which notices and posters greet the player after login and opens their windows one after
 * another. The greeting needs both the server's answer and a finished scene; Greet then puts codes
 * on mSysStack and starts a timer. The timer calls Notify until the main window is free, and a
 * routine then empties the stack. As it is a stack, what is pushed last opens first.
 */
#include "features/welfare/LoginSysNotify.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Festival.h"
#include "config/tables/Poster.h"
#include "config/tables/Posters.h"
#include "core/time/GameTimer.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Registration.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/notices/UIPoster.h"
#include "net/GameNetWork.h"
#include "protocol/Welfare.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(LoginSysNotify, Component);

namespace {

constexpr int kFestivalNotice = 2;
constexpr int kOperateNotice = 1;

// While either runs, no greeting may open; both Notify and StartNotify ask this.
bool GuideOrPlotRuns() { return NewGuideManager::Instance().IsRun || PlotTimeLine::IsRun; }

// Monday 1 to Sunday 7.
int WeekdayNumber(const DateTime& day) {
  const int weekday = static_cast<int>(day.DayOfWeek());
  // DayOfWeek counts from Sunday as 0, while openCycle writes Sunday as 7.
  return weekday == 0 ? 7 : weekday;
}

std::optional<DateTime> FestivalTime(const std::string& text) {
  return DateTime::Parse(LoginSysNotify::ParseToDefault(text));
}

// A poster of every day with no period of its own, as the welcome of a new hero: it has nothing new to say on a later
// day, so it greets a role once.
bool GreetsOnce(const PosterPosterConfig& poster) {
  // The cycle must name all seven digits, in whatever order; a poster with "123456" is not a
  // greeting and may return.
  return poster.startDay.empty() && std::ranges::all_of(std::string_view("1234567"), [&](char day) {
           return poster.openCycle.find(day) != std::string::npos;
         });
}

// Role 7 and poster 3 give "Poster_7_3", which stays apart from the daily key "Poster_7" in
// AddPoster.
std::string GreetedKey(uint64_t roleId, int posterId) { return Format("Poster_{0}_{1}", roleId, posterId); }

bool InPeriod(const PosterPosterConfig& poster, const DateTime& now) {
  // No start day means no limit. Otherwise both ends must parse, or the poster stays hidden; the
  // end itself still counts.
  if (poster.startDay.empty()) return true;
  const auto start = DateTime::Parse(poster.startDay);
  const auto end = DateTime::Parse(poster.endDay);
  return start && end && *start <= now && now <= *end;
}

}  // namespace

LoginSysNotify& LoginSysNotify::Inst() {
  if (!mInst) {
    const Ref<Node> node = Node::Create("LoginSysNotify");
    // The node has to outlive scene changes, because the answer and the end of loading may fall in
    // different scenes.
    node->KeepAcrossScenes();
    mInst = node->AddComponent<LoginSysNotify>();
  }
  return *mInst;
}

void LoginSysNotify::SysNotifyReq() {
  IsReady = false;
  GameNetWork::Inst().SendDataToCenterServer(ProtoBuf::PlayerGetHasSignReq());
}

void LoginSysNotify::SysNotifyRsp(const ProtoBuf::PlayerGetHasSignRep&) {
  mGreetingDue = true;
  Greet();
}

void LoginSysNotify::LoadSceneFinished() {
  IsReady = true;
  Greet();
}

void LoginSysNotify::Greet() {
  // Called from both SysNotifyRsp and LoadSceneFinished; whichever comes second gets past this
  // line.
  if (!mGreetingDue || !IsReady) return;
  // Cleared at once, so that later scene loads do not greet again until the server answers anew.
  mGreetingDue = false;
  AddNotice();
  AddPoster();
  if (mSysStack.empty()) return;
  // Notify frees the timer once it starts a run.
  GameTimer::Inst().FreeTimer(mTimeUnit);
  mTimeUnit = GameTimer::Inst().CreateTimer({this, &LoginSysNotify::Notify}, 0, 1);
}

void LoginSysNotify::AddNotice() {
  m_noticeDatas.Clear();
  const DateTime now = GameData::Inst().CurDateTime();
  for (const auto& row : ConfigMgr::Inst().PostersPosters.configs()) {
    if (row->huoDongId == 0) {
      m_noticeDatas.Add(row);
    } else if (row->huoDongType == kFestivalNotice) {
      const auto festival = ConfigMgr::GetFestivalFestivalCfg(row->huoDongId);
      if (!festival) continue;
      const auto start = FestivalTime(festival->timeA);
      const auto end = FestivalTime(festival->timeB);
      // A festival is announced one day ahead: with a start of 10 May 10:00, its notice shows from
      // 9 May 10:00 to the end. A time that does not parse keeps it out.
      if (start && end && start->AddDays(-1) <= now && now <= *end) m_noticeDatas.Add(row);
    } else if (row->huoDongType == kOperateNotice) {
      if (WelfareData::Instance().operateInTime(row->huoDongId)) m_noticeDatas.Add(row);
    }
  }
  // One code stands for the whole list, since a single window shows all the notices. Pushed before
  // the posters, it opens after them.
  if (!m_noticeDatas.IsEmpty()) mSysStack.push(kAdvanceNotice);
}

void LoginSysNotify::AddPoster() {
  const auto roleId = GameData::playerProperty()->id;
  const std::string key = Format("Poster_{0}", roleId);
  const DateTime now = GameData::Inst().CurDateTime();
  // At most one round of posters a day for each role. The default of -1 matches no day of the
  // year.
  if (Preferences::GetInt(key, -1) == now.DayOfYear()) return;
  const std::string weekday = ToText(WeekdayNumber(now));
  const int level = static_cast<int>(GameData::playerProperty()->level());
  List<Row<PosterPosterConfig>> posters;
  for (const auto& row : ConfigMgr::Inst().PosterPoster.configs()) {
    if (row->openCycle.find(weekday) == std::string::npos) continue;
    if (!InPeriod(*row, now) || level < row->advanceTime) continue;
    if (GreetsOnce(*row) && Preferences::Has(GreetedKey(roleId, row->posterId))) continue;
    posters.Add(row);
  }
  if (posters.IsEmpty()) return;
  // Ascending order, because the stack turns it round: priorities 1, 2, 3 open as 3, 2, 1.
  posters.Sort(
      [](const Row<PosterPosterConfig>& a, const Row<PosterPosterConfig>& b) { return a->priority < b->priority; });
  for (const auto& poster : posters) {
    // The poster's id travels inside the code; ImmediateNotify subtracts kPosterBase to get it
    // back.
    mSysStack.push(kPosterBase + poster->posterId);
    if (GreetsOnce(*poster)) Preferences::SetInt(GreetedKey(roleId, poster->posterId), now.DayOfYear());
  }
  // Reached only when a poster was queued, so a login without one leaves the day open for a later
  // try.
  Preferences::SetInt(key, now.DayOfYear());
}

void LoginSysNotify::Notify() {
  // Returning here leaves the timer alive, so the check is made again on its next call.
  if (!IsReady || !UIMgr::Inst().GetWinShow(WinID::Main) || GuideOrPlotRuns() || SceneMgr::Inst().IsDuplicate()) {
    return;
  }
  GameTimer::Inst().FreeTimer(mTimeUnit);
  // Stops a run still waiting, so that two routines do not work through the same stack.
  StopAllRoutines();
  StartRoutine(StartNotify());
}

Routine LoginSysNotify::StartNotify() {
  // A guide or plot may begin during this pause, which is why the loop after it asks again.
  co_await WaitSeconds(2);
  while (GuideOrPlotRuns()) co_await WaitSeconds(1);
  ImmediateNotify();
}

void LoginSysNotify::ImmediateNotify() {
  bool signInOpened = false;
  while (!mSysStack.empty()) {
    const int code = mSysStack.top();
    mSysStack.pop();
    if (code == kAdvanceNotice) {
      UIMgr::Inst().Open(WinID::AdvanceNotice);
    } else if (code >= kPosterBase) {
      // Set before the window opens, as Open itself is given only the window's id.
      UIPoster::CurrentId = code - kPosterBase;
      UIMgr::Inst().Open(WinID::Poster);
    } else if (code == kSevenDaySignIn || code == kDailySignIn) {
      WelfareData::Instance().JumpOpenWelfare(code == kSevenDaySignIn ? WelfareData::WelfareType::SEVENDAYSIGNIN
                                                                      : WelfareData::WelfareType::EVERYDAYSIGNIN);
      signInOpened = true;
    } else if (code == kFirstRecharge) {
      WelfareData::Instance().OpenFirstRechargeUI();
    } else if (code == kSevenDays) {
      // Depends on the order of the stack: the goals are held back only if a sign-in page was
      // popped before them in this run.
      if (signInOpened) {
        StartRoutine(OpenSevenDays());
      } else {
        UIMgr::Inst().Open(WinID::SevenDays);
      }
    }
  }
}

// The goals wait until the welfare window has put up its page opener, so that they open over it.
Routine LoginSysNotify::OpenSevenDays() {
  // Waits at least one frame, and then for as long as the action stays unset.
  do {
    co_await WaitFrame();
  } while (!WelfareData::Instance().OpenWelfareAction);
  UIMgr::Inst().Open(WinID::SevenDays);
}

// Turns "2024/5/1/10:30" into "2024-05-01 10:30:00". Text without exactly four parts, or with a
// month or day that is no number, comes back unchanged, so a time already in the usual form passes
// through.
std::string LoginSysNotify::ParseToDefault(std::string_view text) {
  const auto parts = Split(text, '/');
  if (parts.size() != 4) return std::string(text);
  const auto month = ParseInt(Trim(parts[1]));
  const auto day = ParseInt(Trim(parts[2]));
  if (!month || !day) return std::string(text);
  return Format("{0}-{1:D2}-{2:D2} {3}:00", parts[0], *month, *day, parts[3]);
}

std::string LoginSysNotify::ParseTime(const std::string& text) { return WelfareData::Instance().ParseTime(text); }

}  // namespace kelm
