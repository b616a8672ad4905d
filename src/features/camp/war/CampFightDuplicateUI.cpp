/*
 * Draws the score panel from the values that ActivityMgr holds. On showing, it requests new
 * scores, writes those at hand and then listens for the pushes that make it write them again. The
 * timer is set apart from the scores, from the activity's row and the current day.
 */
#include "features/camp/war/CampFightDuplicateUI.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Activity.h"
#include "config/tables/Camp.h"
#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "features/activities/ActivityMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/parts/ShopTimerCount.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr int kRulesRow = 1;  // of the camp constants

}  // namespace

COMPONENT(CampFightDuplicateUI, Component, FIELDS(brightScore, darkScore, timer), HANDLERS(ShowScore));

void CampFightDuplicateUI::OnShown() {
  Component::OnShown();
  ActivityMgr::Inst().RequestCampScore();
  // Has to be read before WriteScores, which takes the winning score from it.
  config = ConfigMgr::GetCampConstantCfg(kRulesRow);
  WriteScores();
  ShowTime();
  WhileShown::Of(this).Listen(enumGameEvent::UI_Activity, {this, &CampFightDuplicateUI::FightInfoRefresh});
}

void CampFightDuplicateUI::FightInfoRefresh(const Any& obj) {
  const auto news = As<ActivityMgr::ActivityRetnObj>(obj);
  if (news && news->type == ActivityMgr::ActivityRetnType::CampWarNotify) WriteScores();
}

void CampFightDuplicateUI::WriteScores() {
  // Without the row the winning score reads 0, so a score of 350 appears as "350/0".
  const int victory = config ? config->VictoryScore : 0;
  const ActivityMgr& war = ActivityMgr::Inst();
  brightScore->SetText(Format("{0}/{1}", war.CampWarBrightScore, victory));
  darkScore->SetText(Format("{0}/{1}", war.CampWarDarkScore, victory));
}

std::optional<DateTime> CampFightDuplicateUI::WarEnd() {
  const auto activity = ConfigMgr::GetActivityDailyCfg(kCampFightID);
  if (!activity) return std::nullopt;
  // The row gives a time without a date, so today's date is put in front of it. An opening at
  // 20:00 lasting 30 minutes ends at 20:30; one at 23:50 ends at 0:20 on the following day.
  const DateTime today = GameData::Inst().CurDateTime().Date();
  const auto start =
      DateTime::Parse(Format("{0}-{1}-{2} {3}", today.Year(), today.Month(), today.Day(), activity->openTime));
  if (!start) {
    Log::Warning("the camp war's opening time \"{0}\" is no time of day", activity->openTime);
    return std::nullopt;
  }
  return start->AddMinutes(activity->openingTime);
}

void CampFightDuplicateUI::ShowTime() {
  // Without an end the timer is not initialised at all, and the scores still work.
  if (const auto end = WarEnd()) timer->Init(*end, {});
}

void CampFightDuplicateUI::ShowScore() {
  // The window opens before the request goes out, so it first shows the members already held and
  // is there to take the reply.
  UIMgr::Inst().Open(WinID::CampFightRanking);
  ActivityMgr::Inst().RequestCampWarInfo();
}

}  // namespace kelm
