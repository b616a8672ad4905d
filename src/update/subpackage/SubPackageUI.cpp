/*
 * Shows either one alert or the reward view, and turns the player's answers into calls on
 * SubPackageMgr. Open picks the view from the param; alerts can lead to one another until one of
 * them resumes, gives up or exits. The param keeps the caller's delegate until AnswerAndClose uses
 * it, so moving between views leaves the question open. The reward view is redrawn on the
 * SubPackage event, and its progress comes through dlProgressLsn.
 */
#include "update/subpackage/SubPackageUI.h"

#include "app/Game.h"
#include "base/Checked.h"
#include "config/lookups/Texts.h"
#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "features/bag/BagItem.h"
#include "net/NetX.h"
#include "ui/framework/alerts/AlertCommonUi.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "update/DynUpdate.h"
#include "update/SubPackageMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using Answer = AlertReturnType;

constexpr int kMsgOffer = 100852;
constexpr int kMsgCarrierData = 100853;
constexpr int kMsgLeaveScene = 100884;
constexpr int kMsgRetry = 100004;

bool IsOnCarrierData() {
  DynUpdate::msInst->ob_netstat(true);
  return DynUpdate::msInst->isIn3G();
}

// True while a scene load is held up by the pause, when closing the window means giving up the
// scene.
bool SceneWaitsForPausedDownload() { return SubPackageMgr::Inst().isPause() && !SceneMgr::Inst().IsLoadComplete(); }

}  // namespace

COMPONENT(SubPackageUI, IWin,
          FIELDS(alertCommonObj, rewardObj, itemContainer, continueBtn, pauseBtn, recvBtn, labelObj, jinduObj),
          HANDLERS(OnClose, OnContinue, OnPause, OnReceive));
COMPONENT(SubPackageRewardItemUI, BaseItem, FIELDS(rewardItem, checkObj));

void SubPackageUI::Open(const Ptr<IWinParam>& winParam) {
  Log::Info(">>>>>>>>>>>>open subPackage");
  SetActive(true);
  // A scene change that still waits for its answer will get none, so it may be asked for again.
  if (param && param->subPackageLsn) NetX::send_cb(NetX::c_mapchange);
  param = As<SubPackageParam>(winParam);
  SubPackageMgr::Inst().dlProgressLsn = {this, &SubPackageUI::ShowProgress};
  if (!param) return;

  if (param->type == SubPackageParam::Type::Reward) return ShowRewardView();
  rewardObj->SetActive(false);
  param->type == SubPackageParam::Type::Offer ? Offer() : AskToRetry();
}

void SubPackageUI::Close() {
  SetActive(false);
  // Cleared so that the next Open does not take this question for one that still waits.
  param = nullptr;
  // Still paused at this point means that the player has not resumed, so the pending bundle is
  // given up. After ResumeAndClose this test fails and nothing is aborted.
  if (SubPackageMgr::Inst().isPause()) SubPackageMgr::Inst().AbortCur();
  if (!SceneWaitsForPausedDownload()) return;
  PlayerAction::Reset(false);
  // The scene cannot finish without its bundle, so the player's action is reset and SceneMgr takes
  // over.
  SceneMgr::Inst().loadByUnAsset();
}

void SubPackageUI::Register() { Listen(enumGameEvent::SubPackage, {this, &SubPackageUI::ShowReward}); }

void SubPackageUI::ShowReward() {
  // The event also comes while an alert is shown or the window is closed, when there is nothing to
  // redraw.
  if (!rewardObj->IsActiveSelf()) return;
  SubPackageMgr& package = SubPackageMgr::Inst();
  const bool complete = package.isDownLoaded();
  // At most one of the three buttons shows: continue or pause while the download is incomplete,
  // receive once it is complete, and none after the reward.
  continueBtn->SetActive(!complete && package.isPause());
  pauseBtn->SetActive(!complete && !package.isPause());
  recvBtn->SetActive(complete && !package.isRecvReward);
  itemContainer->ShowItems(package.RewardList());
  ShowProgress(package.CurPrg, package.CurSpeed, package.CurLeftDownloadSize, package.allDownloadSize);
}

void SubPackageUI::ShowProgress(float prg, float speed, int64_t left, int64_t all) {
  // With a total of 0 the bar is shown full, whatever the progress says.
  jinduObj->SetValue(all == 0 ? 1 : prg);
  // The speed is left out once no bytes remain, and only the total size is shown.
  const std::string pace = left == 0 ? "" : DynUpdate::GetDLSizeDesc(TruncateTo<int64_t>(speed)) + "b/s/";
  labelObj->SetText(pace + DynUpdate::GetDLSizeDesc(all));
}

void SubPackageUI::OnClose() { SceneWaitsForPausedDownload() ? AskToLeaveScene() : AnswerAndClose(false); }

void SubPackageUI::OnContinue() {
  // On carrier data the download resumes only after the player has agreed in the next alert.
  IsOnCarrierData() ? AskForCarrierData() : SubPackageMgr::Inst().PauseDownload(false);
}

void SubPackageUI::OnPause() { SubPackageMgr::Inst().PauseDownload(true); }

void SubPackageUI::OnReceive() { SubPackageMgr::Inst().SendRecvReward(); }

void SubPackageUI::Ask(int message, Answer left, Answer right, bool closable, AlertCallback answered) {
  alertCommonObj->SetActive(true);
  alertCommonObj->Show(left, right, closable, Utility::getMsgTitleFromId(message),
                       Utility::getMsgContentFromId(message), [this, answered](Answer answer) {
                         // Hidden before the answer is handled, because the handler may show the
                         // next alert in the same object, and hiding it afterwards would close
                         // that one.
                         alertCommonObj->SetActive(false);
                         answered(answer);
                       });
}

void SubPackageUI::Offer() {
  Ask(kMsgOffer, Answer::BgDownload, Answer::GotoLook, true, [this](Answer answer) {
    // Looking at the reward does not answer the caller; that happens when the window closes or the
    // download resumes from an alert.
    if (answer == Answer::GotoLook) return ShowRewardView();
    IsOnCarrierData() ? AskForCarrierData() : ResumeAndClose();
  });
}

void SubPackageUI::AskForCarrierData() {
  Ask(kMsgCarrierData, Answer::CANCEL, Answer::OK, false, [this](Answer answer) {
    if (answer == Answer::OK) return ResumeAndClose();
    // Refusing carrier data during a scene load means giving up the scene, so that is asked first.
    // Otherwise the player returns to the reward view or the offer.
    if (param->isSceneLoad) return AskToLeaveScene();
    param->type == SubPackageParam::Type::Reward ? ShowRewardView() : Offer();
  });
}

void SubPackageUI::AskToLeaveScene() {
  Ask(kMsgLeaveScene, Answer::ThinkLater, Answer::CancelDownload, false, [this](Answer answer) {
    if (answer == Answer::ThinkLater) return DynUpdate::msInst->is3G ? AskForCarrierData() : Offer();
    // While the scene is still loading this also marks its load as aborted, so further bundles
    // bring no new question. The pause is what lets Close go on to leave the scene.
    SubPackageMgr::Inst().PauseDownload(true);
    AnswerAndClose(false);
  });
}

void SubPackageUI::AskToRetry() {
  Ask(kMsgRetry, Answer::ExitGame, Answer::RETRY, false,
      [this](Answer answer) { answer == Answer::RETRY ? ResumeAndClose() : Game::ExitApplication(true); });
}

void SubPackageUI::ShowRewardView() {
  alertCommonObj->SetActive(false);
  rewardObj->SetActive(true);
  // Comes after the view is switched on, since ShowReward returns at once while it is hidden.
  ShowReward();
}

void SubPackageUI::ResumeAndClose() {
  // Resuming comes first: with the pause still in place, Close would abort the bundle and could
  // leave the scene.
  SubPackageMgr::Inst().PauseDownload(false);
  AnswerAndClose(true);
}

void SubPackageUI::AnswerAndClose(bool isContinue) {
  // The answer goes out before Close, which drops the param.
  if (param) param->subPackageLsn(isContinue);
  Close();
}

void SubPackageRewardItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  rewardItem->BindData(data, index);
  // The mark depends on the reward as a whole, so all items show it together.
  checkObj->SetActive(SubPackageMgr::Inst().isRecvReward);
}

}  // namespace kelm
