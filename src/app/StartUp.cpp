// Game: from the version check to the login scene, and the shut-down.
#include "app/Game.h"
#include "app/ModuleList.h"
#include "config/ConfigMgr.h"
#include "core/GlobalSettings.h"
#include "core/GlobalStatic.h"
#include "engine/platform/Application.h"
#include "features/guides/NewGuideManager.h"
#include "features/instances/UIGlobalEventLsn.h"
#include "features/settings/PerformanceSet.h"
#include "hud/loading/LoadingMgr.h"
#include "login/LoginMgr.h"
#include "login/sdk/SDKService.h"
#include "login/wwwLoad.h"
#include "resources/ABResMgr.h"
#include "resources/bundles/ShippedBundles.h"
#include "update/DynUpdate.h"
#include "update/SubPackageMgr.h"
#include "update/preload/DefaultLogic.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/materials/ActorBR.h"
#include "world/presentation/materials/SEIce.h"
#include "world/presentation/rendering/QuadShadowRender.h"
#include "world/scene/SceneJsonMgr.h"

namespace kelm {
namespace {

constexpr char kEventListenerNode[] = "uiGlobalEventLsn";
constexpr float kUpdateDelaySeconds = 0.1f;
constexpr float kLoginDelaySeconds = 0.5f;
// The tables fill the bar this far, and the placement files the rest.
constexpr float kTablesShare = 0.5f;

bool ShowsNotices() {
  return Application::IsMobile() || GlobalSettings::platformType != GlobalSettings::kDefaultChannel;
}

}  // namespace

void Game::UseOfficialService() { ChooseService(false); }

void Game::UseLocalService() { ChooseService(true); }

void Game::ChooseService(bool local) {
  m_serviceSwitch->SetActive(false);
  GlobalSettings::resIsLocal = local;
  ABResMgr::inst->shift_res_url(DynUpdate::msWebURL());
  InitUrl();
}

void Game::InitUrl() { StartRoutine(ABResMgr::inst->read_res_urls({this, &Game::OnUrlsRead})); }

void Game::OnUrlsRead(errcode err) {
  if (err == errcode::none) return LoadLoginVer();
  if (err != errcode::pkg_need_update) return InitUrlErr(err);
  // Only the channel knows where its players get a new package.
  isPkgNeedUpdate = true;
  SDKService::Instance().Init();
}

void Game::InitUrlErr(errcode err) {
  DynUpdate::msInst->OfferRetry(DynUpdate::msInst->ErrorText(err), {this, &Game::InitUrl});
}

void Game::LoadLoginVer() {
  isPkgNeedUpdate = false;
  wwwLoad::msInst->LoadLoginVer([this](bool loaded) {
    if (!loaded) return DynUpdate::msInst->OfferFetchRetry({this, &Game::LoadLoginVer});
    CallAfter(kUpdateDelaySeconds, {this, &Game::BeginUpdate});
  });
}

void Game::BeginUpdate() {
  DynUpdate::msInst->FinishRetn = {this, &Game::DynUpdateFinish};
  DynUpdate::msInst->CheckVersion(true);
  SDKService::Instance().Init();
}

void Game::DynUpdateFinish() {
  if (m_startContent) std::exchange(m_startContent, nullptr)->ForgetOutdatedAssets();
  if (!ShowsNotices()) return InitConfig();
  wwwLoad::msInst->LoadNoticeText([this](bool loaded) {
    loaded ? InitConfig() : DynUpdate::msInst->OfferFetchRetry({this, &Game::DynUpdateFinish});
  });
}

void Game::InitConfig() {
  LoadingMgr::Inst().SetDesc(DynUpdate::msInst->StateText(UpdateState::InitConfig));
  LoadingMgr::Inst().SetFileSizeDesc("");
  SubPackageMgr::Inst().InitData();
  ConfigMgr::Inst().InitConfigMgr([this](bool done, float progress) {
    LoadingMgr::Inst().SetProgress(kTablesShare * progress);
    if (!done) return;
    // A game without some of its tables goes wrong in ways that nobody could trace back to the file.
    if (!ConfigMgr::Inst().IsWhole()) {
      return DynUpdate::msInst->OfferRetry(DynUpdate::msInst->ErrorText(errcode::read_ab_failed),
                                           {this, &Game::InitConfig});
    }
    InitJson();
  });
}

void Game::InitJson() {
  SceneJsonMgr::Inst().execScenes([this](bool done, float progress) {
    LoadingMgr::Inst().SetProgress(std::lerp(kTablesShare, 1.0f, progress));
    if (done) LoadScriptPackage();
  });
}

void Game::Init() {
  DefaultLogic::Inst().init();
  QuadShadowRender::Init([this] { ActorBR::Init({this, &Game::InitModules}); });
}

void Game::InitModules() {
  PerformanceSet::Init();
  SEIce::Init();
  ModuleList::Init();
  ModuleList::DelayInit();
  NewGuideManager::Instance();
  isInited = true;
  AudioMgr::Inst().OnGetDataAndPlay(GlobalStatic::bgSound);
  Node::Create(kEventListenerNode, GetNode())->AddComponent<UIGlobalEventLsn>();
  CallAfter(kLoginDelaySeconds, {this, &Game::ResUpdated});
}

void Game::ResUpdated() {
  isStartedUp = true;
  LoginMgr::Inst().ToLoginScene();
}

void Game::UnInit() {
  if (!std::exchange(isInited, false)) return;
  if (const Ref<Node> listener = FindChild(kEventListenerNode)) listener->Destroy();
  ModuleList::UnInit();
}

}  // namespace kelm
