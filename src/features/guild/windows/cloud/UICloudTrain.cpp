/*
 * Shows the state of the timed activity and lets the player board while it runs. InitView rebuilds
 * the whole window, on opening and again whenever a notice about this activity arrives, while
 * CountDownTime refreshes just the clock in between. The clock's remaining seconds are kept in
 * realLeftTime, which also decides which time captions show and whether boarding is still
 * possible.
 */
#include "features/guild/windows/cloud/UICloudTrain.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/activities/ActivityMgr.h"
#include "features/guild/GuildActivity.h"
#include "features/guild/GuildData.h"
#include "features/guild/windows/cloud/CloudTrainReward.h"
#include "protocol/Activities.h"
#include "protocol/Guild.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(UICloudTrain, IWin,
          FIELDS(BEnter, LOpenTime, LDownTime, LTimeEndDes, LTimeOpenDes, LOverDes, LEnter, LClear, LBoxLevel, LBoxExp,
                 ProgressBar, PReward),
          HANDLERS(CloseUI, RankEvent, EnterEvent, GetRewardEvent));

namespace {

// The bound is included: 179 seconds left is too late, 180 still gets in.
constexpr uint32_t kNoEntryFrom = 179;   // seconds left at which the train can no longer be boarded
// The bound is excluded, so exactly 3600 seconds, one hour, already counts as soon.
constexpr uint32_t kSoonOpening = 3601;  // below this, the closed window counts down to the opening
constexpr int kBoxCount = 10;            // the ladder's boxes, as the window names them
constexpr int kMsgTooLate = 100510;

Ptr<ActivityMgr::ActivityData> CloudState() { return ActivityMgr::Inst().GetActivityData(UICloudTrain::activityId); }

bool Running() {
  const auto data = CloudState();
  return data && data->info && data->info->state() != 0;
}

}  // namespace

void UICloudTrain::Open(const Ptr<IWinParam>& winParam) {
  InitView();
  IWin::Open(winParam);
}

void UICloudTrain::Register() {
  Listen(enumGameEvent::UI_Activity, {this, &UICloudTrain::UIEvent});
  // The callback points at this window, so UnRegister has to clear it again.
  GuildActivity::Inst().CloudTrainReFresh = {this, &UICloudTrain::ReFresh};
}

void UICloudTrain::UnRegister() {
  WhileShown::Of(this).CancelCall({this, &UICloudTrain::CountDownTime});
  GuildActivity::Inst().CloudTrainReFresh = nullptr;
}

void UICloudTrain::CloseUI() { UIMgr::Inst().Close(WinID::CloudTrain); }

void UICloudTrain::InitView() {
  PReward->Hide();
  const auto guide = ConfigMgr::GetGuildGuildanceCfg(guidanceId);
  LOpenTime->SetText(guide ? guide->openTime : std::string());
  SetBoxProgress();
  InitTimeView();
  const auto membership = GuildData::Inst().UnionSyncData();
  const bool cleared = membership && membership->cloud_state() != 0;
  const bool open = Running() && !cleared;
  if (open) {
    EnableEnter();
  } else {
    DisableEnter();
  }
  // One of the two captions shows at a time. The clear mark needs a running activity, so while the
  // train is closed the enter caption stays, over a disabled button.
  LEnter->SetActive(!Running() || !cleared);
  LClear->SetActive(Running() && cleared);
}

void UICloudTrain::SetBoxProgress() {
  // The first text of each label is its format pattern, saved before SetText replaces it. InitView
  // can run many times, so a pattern already held is kept.
  if (LBoxLevelStr.empty()) LBoxLevelStr = LBoxLevel->GetText();
  if (LBoxExpStr.empty()) LBoxExpStr = LBoxExp->GetText();
  const auto box = GuildActivity::Inst().FindBoxConfig();
  const auto& scores = GuildActivity::Inst().GuildScoreData;
  const uint64_t score = scores ? scores->self_union_score() : 0;
  const int most = box ? box->max_score : 0;
  // Without a box the maximum and the level are 0. With a score of 750 and a maximum of 1000 the
  // bar stands at 0.75.
  LBoxExp->SetText(Format(LBoxExpStr, score, most));
  // A box of no maximum shows an empty bar.
  ProgressBar->SetValue(most > 0 ? static_cast<float>(score) / static_cast<float>(most) : 0.f);
  LBoxLevel->SetText(Format(LBoxLevelStr, box ? box->level : 0, kBoxCount));
}

void UICloudTrain::InitTimeView() {
  WhileShown& shown = WhileShown::Of(this);
  // InitView may come while an earlier count-down is still running, so that one is cancelled
  // before the new one starts.
  shown.CancelCall({this, &UICloudTrain::CountDownTime});
  const auto data = CloudState();
  initTime = data ? data->InitTime : 0;
  initLeftTime = data && data->info ? data->info->leftTime() : 0;
  // This call must come before the captions are chosen, because it brings realLeftTime up to date
  // and the test for soon reads it.
  CountDownTime();
  shown.Repeat(1, 1, {this, &UICloudTrain::CountDownTime});
  const bool running = Running();
  const bool soon = !running && realLeftTime < kSoonOpening;
  LDownTime->GetNode()->SetActive(running || soon);
  LTimeEndDes->SetActive(running);
  LTimeOpenDes->SetActive(soon);
  // The over caption is left for a closed train whose opening is more than an hour away. The
  // captions are chosen here and not on each tick, so they hold until the next InitView.
  LOverDes->SetActive(!running && !soon);
}

void UICloudTrain::CountDownTime() {
  LDownTime->SetText(GuildData::Inst().GetLeftTimeHMS(initLeftTime, initTime, realLeftTime, true));
  // At zero only the ticking ends; the window stays open as it is.
  if (realLeftTime == 0) WhileShown::Of(this).CancelCall({this, &UICloudTrain::CountDownTime});
}

void UICloudTrain::EnableEnter() {
  BEnter->SetClickable(true);
  UIUtility::SetSpriteGray(BEnter->GetNode()->GetComponent<Sprite>(), false);
}

void UICloudTrain::DisableEnter() {
  BEnter->SetClickable(false);
  UIUtility::SetSpriteGray(BEnter->GetNode()->GetComponent<Sprite>(), true);
}

void UICloudTrain::UIEvent(const Any& data) {
  const auto notice = As<ActivityMgr::ActivityRetnObj>(data);
  // Other kinds of notice, and notices about other activities, leave the window untouched.
  if (!notice || notice->type != ActivityMgr::ActivityRetnType::ActivityNotify) return;
  const auto id = As<uint32_t>(notice->obj);
  if (id && *id == static_cast<uint32_t>(activityId)) InitView();
}

void UICloudTrain::ReFresh() { PReward->ReFresh(); }

void UICloudTrain::RankEvent() {
  CloseUI();
  UIMgr::Inst().Open(WinID::CloudRank);
}

void UICloudTrain::EnterEvent() {
  if (!BEnter->IsClickable()) return;
  // The button stays enabled during the last seconds of a run, so the time is checked at the click
  // and answered with a message.
  if (realLeftTime <= kNoEntryFrom) {
    AlertMgr::Inst().Show(AlertType::MSG, kMsgTooLate);
    return;
  }
  CloseUI();
  ActivityMgr::Inst().RequestEnterActivity(activityId, 0);
}

void UICloudTrain::GetRewardEvent() { PReward->InitView(); }

}  // namespace kelm
