/*
 * Keeps the battle's heads-up panel current while it is shown. A repeating call rewrites the
 * countdown, and the per-frame update compares the score label with the last score held by
 * GuildActivity. The badge is drawn when the panel is set up and again when UpdateBadgeAction is
 * called, which is bound only between OnShown and OnHidden. The main screen's show and hide events
 * switch the child node rather than the panel itself.
 */
#include "features/guild/windows/UIGuildBattleMain.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "core/events/GameEvent.h"
#include "core/time/ServerClock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/activities/ActivityMgr.h"
#include "features/guild/GuildActivity.h"
#include "features/guild/GuildBadge.h"
#include "features/guild/GuildData.h"
#include "features/instances/UIGlobalEventLsn.h"
#include "protocol/Activities.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(UIGuildBattleMain, SBasePanel, FIELDS(LTime, LScore, Badge), HANDLERS(OnClick));

namespace {
constexpr uint32_t kLastSeconds = 29;  // from here on the panel says the battle is ending
constexpr int kMsgEnding = 100524;
}  // namespace

void UIGuildBattleMain::OnCreated() {
  SBasePanel::OnCreated();
  GetNode()->KeepAcrossScenes();
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_Scene, {this, &UIGuildBattleMain::OnMainScreen});
  // Applies the state held now, so the panel need not wait for the next event to match the main
  // screen.
  OnMainScreen(UIGlobalEventLsn::uiSceneShow);
}

void UIGuildBattleMain::OnDestroyed() {
  GameEvent::Inst().RemoveEventListener(enumGameEvent::UI_Scene, {this, &UIGuildBattleMain::OnMainScreen});
  SBasePanel::OnDestroyed();
}

// The panel is a part of the main screen and goes aside with it. Its own node stays for death and relive; what it
// shows is its one child.
void UIGuildBattleMain::OnMainScreen(const Any& shown) {
  // A payload that is not a bool leaves the child as it was.
  const auto mainShown = As<bool>(shown);
  if (mainShown) GetNode()->Child(0)->SetActive(*mainShown);
}

void UIGuildBattleMain::Initialize() {
  // The template's text is the format for the time, so it has to be read before CountDownTime
  // first writes over the label.
  StrTime = LTime->GetText();
  CountDownTime();
}

void UIGuildBattleMain::InitComponent() { UpdateBadge(); }

void UIGuildBattleMain::OnShown() {
  SBasePanel::OnShown();
  WhileShown::Of(this).Repeat(1, 1, {this, &UIGuildBattleMain::CountDownTime});
  UpdateBadgeAction = {this, &UIGuildBattleMain::UpdateBadge};
}

void UIGuildBattleMain::OnHidden() {
  SBasePanel::OnHidden();
  UpdateBadgeAction = nullptr;
}

void UIGuildBattleMain::Visible() { SetActive(true); }

void UIGuildBattleMain::UpdateBadge() {
  const List<GuildData::BadgeData>& badges = GuildData::Inst().GuildBadgeList;
  // An index outside the list, as while the list is empty, leaves the badge untouched.
  if (badges.HasIndex(GuildBadgeId)) Badge->Init(badges[GuildBadgeId]);
}

void UIGuildBattleMain::CountDownTime() {
  const auto data = ActivityMgr::Inst().GetActivityData(static_cast<int>(GuildActivity::LostCityActivityId));
  uint32_t left = 0;
  std::string text = "00:00:00";
  if (data && data->info) text = GuildData::Inst().GetLeftTimeHMS(data->info->leftTime(), data->InitTime, left, true);
  // With 30 seconds left the clock is still written through StrTime; at 29 the ending text takes
  // its place and the repeat is cancelled, to be started again by the next OnShown.
  if (left > kLastSeconds) {
    LTime->SetText(Format(StrTime, text));
    return;
  }
  WhileShown::Of(this).CancelCall({this, &UIGuildBattleMain::CountDownTime});
  LTime->SetText(Utility::getMsgContentFromId(kMsgEnding));
}

void UIGuildBattleMain::Update() {
  const Ptr<ActivityLostCityScoreChange>& score = GuildActivity::Inst().LostCityScore;
  // Until a score has come the label keeps the text it has.
  if (!score) return;
  // Written only when it changes: the label would lay its text out again every frame.
  const std::string text = ToText(score->our_score());
  if (LScore->GetText() != text) LScore->SetText(text);
}

void UIGuildBattleMain::OnClick() { GuildActivity::Inst().ActivityLostCityInfoReq(); }

}  // namespace kelm
