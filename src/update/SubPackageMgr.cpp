/*
 * Steers two download listeners by their schedule, one for the background package and one for
 * single bundles. The player's choices, the network state that Update polls and the listeners' own
 * callbacks set the schedules. Where a choice is needed, Ask opens the window, and PauseDownload
 * carries out what the player decides there. Changes of state go out as the SubPackage event,
 * while background progress goes straight to dlProgressLsn. InitLsn binds the delegates, so it has
 * to run before the first download begins.
 */
#include "update/SubPackageMgr.h"

#include "base/Checked.h"
#include "base/Text.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Constant.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Template.h"
#include "features/bag/BagMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Login.h"
#include "resources/ABResMgr.h"
#include "resources/ResMgr.h"
#include "ui/framework/models/UIModelModifyLayer.h"
#include "update/DynUpdate.h"
#include "update/subpackage/SubPackageUI.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using Schedule = download_listener::e_schedule;
using Question = SubPackageParam::Type;

constexpr char kWindowPath[] = "UI/Prefab/SubPackageUI";
constexpr char kDownloadPref[] = "kelm_downloadPref";
constexpr int kDownloaded = 1;
constexpr int kConstantOfferLevel = 130100230;
constexpr int kConstantReward = 130100227;  // "id,count;id,count"
constexpr int kNoOffer = -1;
constexpr double kSpeedSampleSeconds = 1;

bool IsInGameScene() { return SceneMgr::Inst().IsLoadComplete() && !SceneMgr::Inst().isInLoginScene(); }

PlayerProperty& MainPlayer() { return *GameData::Inst().m_playerProperty; }

}  // namespace

void SubPackageMgr::InitLsn() {
  onePackageDLLsn->beginLsn = {this, &SubPackageMgr::OneDlBegin};
  onePackageDLLsn->downloadRetryLsn = {this, &SubPackageMgr::DownloadRetry};
  // Single bundles start out paused until OneDlBegin decides about each one that needs a download.
  onePackageDLLsn->schedule = Schedule::pause;
  ResMgr::Inst().onePackageDLLsn = onePackageDLLsn;

  allPackageDLLsn->beginLsn = {this, &SubPackageMgr::AllDLBegin};
  allPackageDLLsn->prgLsn = {this, &SubPackageMgr::AllDLProgress};
  allPackageDLLsn->cmptLsn = {this, &SubPackageMgr::AllDLCmpt};
  allPackageDLLsn->downloadRetryLsn = {this, &SubPackageMgr::DownloadRetry};
  allPackageDLLsn->schedule = Schedule::download;
}

// Past ResMgr, whose downloads this window has to ask about.
void SubPackageMgr::InitData() {
  ABResMgr::inst->load_async(kWindowPath, false, [this](float, bool complete, const hres& result, errcode error) {
    if (!complete || error != errcode::none) return;
    const Ref<Node> window = Cast<Template>(result.obj)->Instantiate();
    window->SetActive(false);
    // packageUI is set just once, here, and questions also come up while scenes change, so the
    // window has to outlive them.
    window->KeepAcrossScenes();
    window->AddComponent<UIModelModifyLayer>();
    packageUI = window->GetComponent<SubPackageUI>();
  });
}

void SubPackageMgr::Update() {
  if (DynUpdate::msInst) FollowNetwork();
  // Makes up for a check that LevelUp put off, with the level the player has by now.
  if (isLevel30 && !isLevel30Tips && IsInGameScene()) LevelUp(MainPlayer().level(), m_levelCheckIsFirstEnter);
}

void SubPackageMgr::FollowNetwork() {
  const DynUpdate& network = *DynUpdate::msInst;
  // isLast3G stays false until a scene has been entered. Up to then each update on carrier data
  // pauses both downloads again, and the first update after the entry still counts as a change, so
  // a player who started on carrier data can get the offer.
  const bool leftWifi = network.isIn3G() && !isLast3G;
  if (leftWifi) ScheduleBoth(Schedule::pause);
  if (isInit) {
    // Asks only while a single bundle is pending; the background download alone is paused without
    // a question.
    if (leftWifi && isMiniPackage && !onePackageDLLsn->iscmpt) Ask(Question::Offer, onePackageDLLsn->is_scene);
    if (leftWifi) Announce(SubPackageRetnType::UpdateState);
    isLast3G = network.isIn3G();
  }

  if (network.isResPauseTest) {
    // With isResPauseTest set, the background download is held until a scene is entered, and the
    // resume on wifi below is skipped.
    if (!isInit) allPackageDLLsn->schedule = Schedule::pause;
  } else if (network.isInWifi() && isPause() && !isSelfStop) {
    // Lifts only a pause that the player did not choose: isSelfStop stays set until
    // PauseDownload(false).
    ScheduleBoth(Schedule::download);
    Announce(SubPackageRetnType::UpdateState);
  }
}

void SubPackageMgr::PlayerFirstEnterScene() {
  isInit = true;
  if (MainPlayer().id != 0) LevelUp(MainPlayer().level(), true);
}

void SubPackageMgr::LevelUp(uint32_t level, bool firstEnter) {
  if (isLevel30Tips) return;
  isLevel30 = true;
  // The player's data comes while the scene still loads, and the check that is put off is still that of the entry.
  m_levelCheckIsFirstEnter |= firstEnter;
  // isLevel30 is left set here, which makes Update repeat the check until the scene is ready.
  if (!IsInGameScene()) return;
  isLevel30 = false;
  // Taking the flag resets it, so later level-ups have to hit the offer level exactly.
  const bool mayBeAbove = std::exchange(m_levelCheckIsFirstEnter, false);

  const int64_t offerLevel = ConfigMgrEx::GetConstant(kConstantOfferLevel, kNoOffer);
  // With an offer level of 30, a rise to 30 counts and a rise to 31 does not, but an entry at 31
  // does, so a player who is already past the level is still asked.
  const bool reached = level == offerLevel || (level > offerLevel && mayBeAbove);
  // kNoOffer needs its own test, because on an entry every level would be above -1.
  if (offerLevel == kNoOffer || !reached || !isMiniPackage || isDownLoaded()) return;
  isLevel30Tips = true;
  Ask(Question::Offer, false);
}

void SubPackageMgr::SceneLoadFinish() { isLoadSceneAbort = false; }

void SubPackageMgr::Clear() {
  // Makes room for a new offer, which LevelUp otherwise holds back after the first.
  isLevel30Tips = false;
  isLevel30 = false;
  m_levelCheckIsFirstEnter = false;
}

void SubPackageMgr::Check3G(SubPackageLsn sysLsn) {
  if (onePackageDLLsn->schedule == Schedule::download) return sysLsn(true);
  // An abort left from an earlier download becomes a pause as well, so that the next bundle waits
  // for the answer.
  onePackageDLLsn->schedule = Schedule::pause;
  // When the answer is true, the window has already set both schedules to download through
  // PauseDownload(false). On a refusal the player's action is reset before the caller hears of it.
  Ask(Question::Offer, false, [sysLsn](bool isContinue) {
    if (!isContinue) PlayerAction::Reset(false);
    sysLsn(isContinue);
  });
}

void SubPackageMgr::OpenPackageUI(const Ptr<IWinParam>& winParam) {
  if (packageUI) packageUI->Open(winParam);
}

bool SubPackageMgr::IsOpenPackage() const { return packageUI && packageUI->IsActiveSelf(); }

bool SubPackageMgr::isShowDownOnMain() { return isMiniPackage && (!isDownLoaded() || !isRecvReward); }

bool SubPackageMgr::isDownLoaded() {
  // The preference is read once; after that the cached value answers, and SetDownLoaded keeps the
  // two in step.
  if (!downloadValue) downloadValue = Preferences::GetInt(kDownloadPref);
  return downloadValue == kDownloaded;
}

void SubPackageMgr::SetDownLoaded(bool downloaded) {
  downloadValue = downloaded ? kDownloaded : 0;
  Preferences::SetInt(kDownloadPref, *downloadValue);
}

bool SubPackageMgr::isPause() const { return allPackageDLLsn->IsPaused(); }

void SubPackageMgr::PauseDownload(bool pause) {
  isSelfStop = pause;
  if (pause) {
    allPackageDLLsn->schedule = Schedule::pause;
    AbortCur();
    // While a scene loads, the abort has to hold for all of its bundles. The listener's reset()
    // asks IsSceneLoadAborted and otherwise turns an abort back into a pause.
    isLoadSceneAbort |= !SceneMgr::Inst().IsLoadComplete();
  } else {
    ScheduleBoth(Schedule::download);
    isLoadSceneAbort = false;
  }
  Announce(SubPackageRetnType::UpdateState);
}

void SubPackageMgr::AbortCur() { onePackageDLLsn->schedule = Schedule::abort; }

// The second condition ends the abort together with the scene load, even if SceneLoadFinish has
// not cleared the flag yet.
bool SubPackageMgr::IsSceneLoadAborted() const { return isLoadSceneAbort && !SceneMgr::Inst().IsLoadComplete(); }

// Refills one member list at each call and returns a reference to it, so a result that is kept
// changes with the next call.
const List<Ptr<BagItem>>& SubPackageMgr::RewardList() {
  BagMgr::Inst().MoveToCache(rewardList);
  const auto constant = ConfigMgr::GetConstantConstantCfg(kConstantReward);
  if (!constant) return rewardList;
  // The text "1001,5;1002,1" gives 5 of item 1001 and 1 of item 1002. An entry with fewer than two
  // numbers is skipped, as is one that yields no item.
  for (const std::string& pair : Split(constant->stringdata, ';')) {
    const List<int> numbers = Utility::SplitToInts(pair);
    if (numbers.Count() < 2) continue;
    const Ptr<BagItem> item = BagMgr::Inst().NewBagItemFromId(numbers[0], numbers[1], ItemBindType::OutBind);
    if (item) rewardList.Add(item);
  }
  return rewardList;
}

void SubPackageMgr::SendRecvReward() {
  ClientToCenterLoadRewardReq request;
  request.set_cid(MainPlayer().id);
  // isRecvReward is not touched here; it changes in RecvRewardRsp, when the server has agreed.
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void SubPackageMgr::RecvRewardRsp() {
  isRecvReward = true;
  Announce(SubPackageRetnType::RecvedReward);
}

void SubPackageMgr::ScheduleBoth(Schedule schedule) {
  allPackageDLLsn->schedule = schedule;
  onePackageDLLsn->schedule = schedule;
}

void SubPackageMgr::Ask(Question type, bool isSceneLoad, SubPackageLsn answer) {
  const auto param = New<SubPackageParam>();
  param->type = type;
  param->isSceneLoad = isSceneLoad;
  param->subPackageLsn = std::move(answer);
  OpenPackageUI(param);
}

void SubPackageMgr::Announce(SubPackageRetnType type) {
  const auto news = New<SubPackageRetnObj>();
  news->type = type;
  GameEvent::Inst().DispatchEvent(enumGameEvent::SubPackage, news);
}

// While the background download runs, whatever play needs is fetched without a question.
void SubPackageMgr::OneDlBegin(int64_t /*size*/) {
  // Before the first scene is entered, bundles are fetched without a question too, whatever the
  // network.
  if (isDownLoaded() || !isInit || !isPause()) {
    onePackageDLLsn->schedule = Schedule::download;
  } else if (IsSceneLoadAborted()) {
    // The player has given up this scene load, so its further bundles are dropped without asking
    // again.
    AbortCur();
  } else {
    // The pause comes before the question, so the bundle waits while the window is open.
    onePackageDLLsn->schedule = Schedule::pause;
    Ask(Question::Offer, onePackageDLLsn->is_scene);
  }
}

void SubPackageMgr::DownloadRetry() {
  // Until the window has loaded nobody could answer there, so DynUpdate handles the retry.
  if (!packageUI) return DynUpdate::msInst->DownloadRetry();
  Ask(Question::Retry, onePackageDLLsn->is_scene);
}

void SubPackageMgr::AllDLBegin(int64_t size) {
  allDownloadSize = size;
  CurLeftDownloadSize = size;
  lastLeftDownloadSize = size;
  lastTime = Clock::RealTime();
  DynUpdate::msInst->ob_netstat(true);
  // Replaces the schedule from InitLsn. Without wifi the download waits until the player resumes
  // it or FollowNetwork finds wifi.
  allPackageDLLsn->schedule = DynUpdate::msInst->isInWifi() ? Schedule::download : Schedule::pause;
}

void SubPackageMgr::AllDLProgress(float prg) {
  CurPrg = prg;
  // At a progress of 0.25, a download of 1000 bytes has 750 left.
  CurLeftDownloadSize = TruncateTo<int64_t>((1.0 - prg) * allDownloadSize);
  if (const double seconds = Clock::RealTime() - lastTime; seconds > kSpeedSampleSeconds) {
    // A drop from 3,000,000 to 2,000,000 bytes left within 2 seconds gives 500,000 bytes a second.
    // The lower bound of 0 keeps the speed from going negative when progress falls back. Between
    // samples the last speed stays in use.
    CurSpeed = static_cast<float>(std::max<int64_t>(lastLeftDownloadSize - CurLeftDownloadSize, 0) / seconds);
    lastTime = Clock::RealTime();
    lastLeftDownloadSize = CurLeftDownloadSize;
  }
  dlProgressLsn(CurPrg, CurSpeed, CurLeftDownloadSize, allDownloadSize);
}

void SubPackageMgr::AllDLCmpt(errcode err) {
  // A failed download is neither recorded nor announced, so the package still counts as missing.
  if (err != errcode::none) return;
  SetDownLoaded(true);
  Announce(SubPackageRetnType::Cmpt);
}

}  // namespace kelm
