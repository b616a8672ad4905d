#include "features/instances/windows/InstanceResultUI.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Duplicate.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/activities/ActivityMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/InstanceResultData.h"
#include "features/instances/ladder/SingleChallengeMgr.h"
#include "protocol/Instances.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgLeavingIn = 100104;  // the win panel's count-down: "({0}s)"
constexpr int kMsgFailLeavingIn = 100112;
constexpr int kMsgLeaveArena = 100419;
constexpr int kMsgLeaveInstance = 100273;
constexpr float kDelayShowSeconds = 0.1f;
constexpr int kDropsBeforeTheEnd = 5;  // the drop window opens this long before the win panel's end

// Where a won instance goes on to, or 0 when it ends there: a ladder stage to the ladder's next stage, a tower floor to
// the floor above. The server tells the climb a moment after the result: until then the ladder's next stage is the
// one just won, and what follows is the stage after it. The panel's title, its button and the end of its count-down
// all go by this.
int GoesOnTo() {
  InstanceMgr& instances = InstanceMgr::Inst();
  if (!instances.IsLadderInstance()) return instances.isTowerInstance() ? instances.NextTowerInstanceId() : 0;
  SingleChallengeMgr& ladder = SingleChallengeMgr::Inst();
  const int won = instances.curInstanceId;
  if (ladder.NextStage() != won) return ladder.GoNext() ? ladder.NextStage() : 0;
  const auto& stages = ladder.TotalStages();
  const int at = stages.FindIndex([won](const Row<DuplicateDuplicateConfig>& row) { return row->duplicateID == won; });
  const auto self = GameData::playerProperty();
  if (at < 0 || at + 1 >= stages.Count() || !self) return 0;
  const auto& next = stages[at + 1];
  return self->level() >= static_cast<uint32_t>(next->levelLimit) ? next->duplicateID : 0;
}

bool ShowsEnd() {
  const auto row = ConfigMgr::GetDuplicateDuplicateCfg(InstanceMgr::Inst().curInstanceId);
  return row && row->isShowEnd == 1;
}

// `stay` runs when the player chooses to stay.
void AskToLeave(int message, Delegate<void()> stay = {}) {
  AlertMgr::Inst().Show(AlertType::CANCELEXIT, message, [stay](AlertReturnType answer) {
    if (answer == AlertReturnType::EXIT) return InstanceMgr::Inst().RequestInstanceLeave();
    if (stay) stay();
  });
}

}  // namespace

COMPONENT(InstanceCountDown, Component);
COMPONENT(InstanceWinUI, InstanceCountDown,
          FIELDS(descObj, normalTitleObj, towerContinueTitleObj, continueTitleObj, continueBtnText, closeBtn),
          OPTIONAL(clearedObj), HANDLERS(closeBtn_OnClick));
COMPONENT(InstanceFailUI, InstanceCountDown, FIELDS(descObj));
COMPONENT(InstanceResultUI, IWin, FIELDS(winObj, failObj, hurtObj),
          HANDLERS(bgBtn_OnClick, towerContinueBtn, hurtBtn_OnClick));

// The count-down of both panels.

void InstanceCountDown::Count(float delay) {
  if (!Counting()) WhileShown::Of(this).Repeat(delay, 1, {this, &InstanceCountDown::TimeShow});
}

bool InstanceCountDown::Counting() { return WhileShown::Of(this).IsCallPending({this, &InstanceCountDown::TimeShow}); }

void InstanceCountDown::CancelInvoke() { WhileShown::Of(this).CancelCall({this, &InstanceCountDown::TimeShow}); }

// The win panel.

void InstanceWinUI::SetData(const Ptr<InstanceResultData>& data) {
  mData = data;
  TimeBegin();
  Count(1);
  InstanceMgr& instances = InstanceMgr::Inst();
  const bool goesOn = GoesOnTo() != 0;
  towerContinueTitleObj->SetActive(goesOn);
  normalTitleObj->SetActive(!goesOn);
  // The ladder climbs stages, the tower floors.
  const bool stage = instances.IsLadderInstance();
  continueTitleObj->SetText(stage ? "Stage cleared" : "Floor cleared");
  continueBtnText->SetText(stage ? "Next stage" : "Next floor");
  if (clearedObj) {
    clearedObj->SetText(!goesOn ? "The instance is cleared."
                        : stage ? "The stage is cleared."
                                : "The floor is cleared.");
  }
}

void InstanceWinUI::TimeBegin() {
  timeBeginRes();
  TimeShow();
}

void InstanceWinUI::TimeShow() {
  if (!mData) return;
  const int left = mData->leftTime();
  if (left < 1) {
    CancelInvoke();
    timeRes();
    return;
  }
  const auto row = mData->config();
  const bool early = !row || left > row->timesChange;
  // The count says what its end brings: the next floor or stage, which the server may tell a moment after the result,
  // or the way out. The row of the seconds is shared with the line choice, whose text takes its number as {0}.
  const char* end = GoesOnTo() == 0 ? "Leaving" : InstanceMgr::Inst().IsLadderInstance() ? "Next stage" : "Next floor";
  descObj->SetText(
      UIUtility::setTextColor(std::string(end) + " " + Format(Utility::getMsgContentFromId(kMsgLeavingIn), left),
                              early ? TextType::LittleTitle : TextType::NoCondition));
}

void InstanceWinUI::Reshow() {
  if (mData) mData->Resume();
  TimeShow();
  if (mData && mData->leftTime() >= 1) Count(1);
}

void InstanceWinUI::closeBtn_OnClick() {
  InstanceMgr& instances = InstanceMgr::Inst();
  if (ActivityMgr::Inst().IsInCampWarScene()) {
    ActivityMgr::Inst().RequestLeaveCampWar();
  } else if (instances.IsArenaInstance()) {
    AskToLeave(kMsgLeaveArena);
  } else if (ShowsEnd() && instances.ResultData() && instances.ResultData()->iswin()) {
    UIMgr::Inst().Open(WinID::InstanceDrop);
  } else {
    // The count-down would carry the player on to the next floor or stage, or out, while the question is open: it
    // stops where it is and waits for the answer, and goes on from there if the player stays.
    CancelInvoke();
    if (mData) mData->Hold();
    AskToLeave(kMsgLeaveInstance, {this, &InstanceWinUI::Reshow});
  }
}

// The fail panel.

void InstanceFailUI::SetData(const Ptr<InstanceResultData>& data) {
  mData = data;
  descObj->GetNode()->SetActive(false);
  TimeBegin();
}

void InstanceFailUI::TimeBegin() {
  Count(0);
  timeBeginRes();
}

void InstanceFailUI::TimeShow() {
  // Without a result there is nothing to count from but the ten seconds themselves.
  const int left = mData ? mData->leftFailTime() : 0;
  descObj->GetNode()->SetActive(true);
  descObj->SetText(Utility::getMsgContentFromId(kMsgFailLeavingIn, std::max(left, 0)));
  if (left < 1) {
    CancelInvoke();
    timeRes();
  }
}

// The window.

bool InstanceResultUI::Init() {
  winObj->timeBeginRes = {this, &InstanceResultUI::TimeBegin};
  failObj->timeBeginRes = {this, &InstanceResultUI::TimeBegin};
  winObj->timeRes = {this, &InstanceResultUI::TimeEnd};
  failObj->timeRes = {this, &InstanceResultUI::TimeEnd1};
  return IWin::Init();
}

void InstanceResultUI::Open(const Ptr<IWinParam>& winParam) {
  isBegin = false;
  IWin::Open(winParam);
  hurtObj->SetActive(false);
  const auto result = InstanceMgr::Inst().ResultData();
  if (!result || !result->iswin()) {
    isBegin = true;
    winObj->GetNode()->SetActive(false);
    failObj->GetNode()->SetActive(true);
    failObj->SetData(result);
    return;
  }
  isBegin = true;
  const auto param = As<InstanceResultParam>(winParam);
  if (param && param->isShowDrop) return;
  if (ShowsEnd()) {
    GameTimer::Inst().DelCallBack({this, &InstanceResultUI::ShowDropData});
    GameTimer::Inst().AddCallBack({this, &InstanceResultUI::ShowDropData},
                                  static_cast<float>(result->leftTime() - kDropsBeforeTheEnd));
  }
  GameTimer::Inst().DelCallBack({this, &InstanceResultUI::DelayShow});
  GameTimer::Inst().AddCallBack({this, &InstanceResultUI::DelayShow}, kDelayShowSeconds);
  winObj->GetNode()->SetActive(false);
  failObj->GetNode()->SetActive(false);
  winObj->SetData(result);
}

void InstanceResultUI::ReShow() {
  IWin::ReShow();
  const auto result = InstanceMgr::Inst().ResultData();
  if (result && result->iswin()) winObj->Reshow();
}

void InstanceResultUI::Close() {
  GameTimer::Inst().DelCallBack({this, &InstanceResultUI::DelayShow});
  IWin::Close();
}

void InstanceResultUI::Register() { Listen(enumGameEvent::Instance, {this, &InstanceResultUI::LeaveCallback}); }

void InstanceResultUI::UnRegister() { GameTimer::Inst().DelCallBack({this, &InstanceResultUI::ShowDropData}); }

void InstanceResultUI::LeaveCallback(const Any& change) {
  const auto notice = As<InstanceMgr::InstanceRetnObj>(change);
  if (!notice) return;
  if (notice->type == InstanceMgr::InstanceRetnType::InstanceLeave) GetNode()->SetActive(false);
  // A new instance entered without leaving, as the next floor of a tower on the same map, ends this result too:
  // left up, its count-down would enter the floor after again.
  if (notice->type == InstanceMgr::InstanceRetnType::EnterRetn) UIMgr::Inst().Close(WinID::InstanceResult);
}

void InstanceResultUI::ShowDropData() {
  if (InstanceMgr::Inst().ResultData() && !UIMgr::Inst().GetWinShow(WinID::InstanceDrop)) {
    UIMgr::Inst().Open(WinID::InstanceDrop);
  }
}

void InstanceResultUI::DelayShow() {
  GameTimer::Inst().DelCallBack({this, &InstanceResultUI::DelayShow});
  winObj->GetNode()->SetActive(true);
}

void InstanceResultUI::bgBtn_OnClick() {
  if (!isBegin) return;
  InstanceMgr::Inst().RequestInstanceLeave();
  winObj->CancelInvoke();
  failObj->CancelInvoke();
}

void InstanceResultUI::towerContinueBtn() {
  if (!isBegin) return;
  if (const int next = GoesOnTo(); next != 0) InstanceMgr::Inst().RequestEnterInstance(next, 0, 1);
}

void InstanceResultUI::TimeBegin() { isBegin = true; }

void InstanceResultUI::TimeEnd() {
  if (isBegin && GoesOnTo() != 0) return towerContinueBtn();
  bgBtn_OnClick();
}

void InstanceResultUI::TimeEnd1() { bgBtn_OnClick(); }

void InstanceResultUI::hurtBtn_OnClick() { hurtObj->SetActive(!hurtObj->IsActiveSelf()); }

}  // namespace kelm
