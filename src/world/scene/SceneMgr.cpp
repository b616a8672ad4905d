/*
 * Carries a change of map from the request to the moment it can be played. LoadScene takes over
 * the new map's row and placements, shuts the old scripts down and hands the scene names to
 * SceneLoadAndProgress, which calls back for the mesh, then for the start-up script, then for the
 * end. From the request until loadSceneCallBack, canLogic is false and Update does nothing. A
 * request that comes during a load is only remembered in m_localmap, and onLoadComplete starts it.
 * Init must run first, as it finds the nodes and ties these callbacks.
 */
#include "world/scene/SceneMgr.h"

#include "app/ModuleList.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Area.h"
#include "config/tables/Map.h"
#include "core/GlobalStatic.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "core/time/ServerClock.h"
#include "core/utility/Nodes.h"
#include "engine/animation/CameraShake.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "features/camp/CampFightComboInst.h"
#include "features/guides/NewGuideManager.h"
#include "features/settings/SettingData.h"
#include "hud/GainExpTipsInst.h"
#include "hud/GainItemTipsInst.h"
#include "hud/MouseIcon.h"
#include "hud/loading/LoadingMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Commands.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/layerCullDistances.h"
#include "world/scene/AreaUtils.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneLoadAndProgress.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/navigation/Map.h"
#include "world/scene/navigation/MapMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/scripts/SceneBase.h"
#include "world/scene/teleport/SceneTeleMgr.h"

namespace kelm {
namespace {

constexpr std::string_view kInstanceScript = "DuplicateScene";
constexpr std::string_view kLoginScript = "LoginScene";
constexpr int kGuidedReliveSeconds = 30;
constexpr int kFramesBehindLoadingScreen = 3;

// A missing row counts as no instance, which covers the login scene and a lastSceneID of -1.
bool IsInstance(const Row<MapMapConfig>& map) { return map && map->mapInitScript == kInstanceScript; }

const std::string& ScenesOf(const Row<MapMapConfig>& map) {
  return map ? map->mapResources : GlobalStatic::LoginSceneName;
}

}  // namespace

bool SceneMgr::Init() {
  m_curRunScene = Utility::GetGameObject2("scene_init_script");
  m_transform = Utility::GetGameObject2("go_secenMgr");
  sceneNav = m_transform->GetOrAddComponent<Map>();
  sceneLoad = m_transform->GetOrAddComponent<SceneLoadAndProgress>();
  sceneLoad->loadStart = {this, &SceneMgr::loadStartDelay};
  sceneLoad->sceneLoadedComplete = {this, &SceneMgr::onSceneLoadedComplete};
  sceneLoad->loadComplete = {this, &SceneMgr::onLoadComplete};
  MapFindCross::Inst().InitMapData();
  MapMgr::Inst().SetCurMap(sceneNav);
  return true;
}

bool SceneMgr::UnInit() {
  // The scripts go first, while the map data that they may still read is in place.
  loadSceneNew(true);
  mapConfig = nullptr;
  json = nullptr;
  areas.Clear();
  // Not 0, which is the login scene: LoadScene would take a request for that as already fulfilled.
  m_sceneID = -1;
  lastSceneID = -1;
  return true;
}

void SceneMgr::Update() {
  if (canLogic) SceneTeleMgr::Inst().Update();
}

// Loading.

bool SceneMgr::LoadScene(int sceneID, bool isclearAll) {
  // The login scene has no row by design. For other ids a missing row is refused before m_localmap
  // changes, so a bad request does not displace one that is waiting.
  const Row<MapMapConfig> row = sceneID == kLoginMap ? nullptr : ConfigMgr::GetMapMapCfg(sceneID);
  if (sceneID != kLoginMap && !row) {
    Log::Error("map {0} cannot be loaded: the map table has no such row", sceneID);
    return false;
  }
  // Noted before the request can be turned away. If B is asked for while A loads, this becomes B
  // and the call returns false; when A ends, onLoadComplete sees the difference and loads B.
  // Asking for A again in between cancels B.
  m_localmap = sceneID;
  if (sceneID == m_sceneID || IsLoading()) return false;

  canLogic = false;
  lastSceneID = std::exchange(m_sceneID, sceneID);
  areas.Clear();
  teleArea.Clear();
  if (row) {
    EnterMap(row);
  } else {
    EnterLoginScene();
  }
  // The old scripts are shut down when m_sceneID, mapConfig and json already belong to the new
  // map; lastSceneID is what still names theirs.
  loadSceneNew(isclearAll);

  LoadingMgr& loading = LoadingMgr::Inst();
  // Two maps may share one scene. If it is already active there is nothing to load, so the closing
  // steps run here at once, and the result is false because no load began.
  if (Scene::Active()->Name() == ScenesOf(row)) {
    loading.SetGameObjectActive(false);
    loadSceneCallBack();
    loadScript();
    Reveal();
    return false;
  }
  m_shown = false;
  loading.SetProgressParams(nullptr, LoadingMgr::UseBg::Bg1, LoadingMgr::DurType::Normal);
  loading.SetProgress(0);
  loading.SetGameObjectActive(true);
  sceneLoad->LoadScene(List<std::string>(Split(ScenesOf(row), ',')));
  return true;
}

void SceneMgr::EnterMap(const Row<MapMapConfig>& row) {
  SceneJsonMgr& placements = SceneJsonMgr::Inst();
  mapConfig = row;
  json = placements.getScene(m_sceneID);
  // Needs no check for null, since getScene always gives a record set. An area that has no binding
  // is left out.
  for (const Ptr<Jarea>& record : json->area) {
    if (const Ptr<PlacedArea> area = placements.GetArea(record->id)) areas.Add(area);
  }
  m_curRunScene->SetName(Format("{0}_{1}", m_sceneID, row->mapName));
  needSendSuccess = true;
  downHeight = row->donwheight;
  Log::Info("Loading {0}", row->mapName);
}

void SceneMgr::EnterLoginScene() {
  mapConfig = nullptr;
  json = nullptr;
  downHeight = 0;
  m_curRunScene->SetName(Format("{0}_loginScene", m_sceneID));
}

void SceneMgr::loadSceneNew(bool isclearAll) {
  if (m_curRunScene) {
    // Last added, first shut down. Each call is guarded so that a failing script does not keep the
    // others from being removed.
    for (const Ref<SceneBase>& script : m_curRunScene->GetComponents<SceneBase>().Reversed()) {
      Guarded("SceneBase::UnInit", [&] { script->UnInit(); });
      script->DestroyComponent();
    }
  }
  if (isclearAll) ModuleList::LoadSceneStart();
  // Ends the wait for a pending transfer.
  sendCMDTime = 0;
}

void SceneMgr::CancelSceneProgress() {
  // The callbacks run inside this call: loadScript if it is still owed, then onLoadComplete, which
  // may begin a newer request's load.
  if (sceneLoad) sceneLoad->StopScene();
}

// Every path must lead to a report of 1, or LoadMesh waits without end. When InitRecastNavigation
// returns false, the 1 is given here; otherwise the reporting is left to it.
void SceneMgr::loadStartDelay(Delegate<void(float)> progress) {
  if (isInLoginScene()) {
    progress(1);
    return;
  }
  GainItemTipsInst::TryClose();
  GainExpTipsInst::TryClose();
  CampFightComboInst::TryClose();
  const std::string mesh = Format("Config/scene_navgrid/{0}_c", mapConfig->mapResources);
  if (!MapMgr::Inst().InitRecastNavigation(mesh, progress)) progress(1);
}

void SceneMgr::onSceneLoadedComplete() { loadScript(); }

void SceneMgr::loadScript() {
  const std::string_view name = isInLoginScene() ? kLoginScript : mapConfig->mapInitScript;
  if (name.empty()) return;
  // The name comes from the map table, so it is looked up before it is added. A component that is
  // no SceneBase is taken off again, and the scene runs without a script.
  const Ref<Component> added = ComponentType::Named(name) ? m_curRunScene->AddComponent(name) : nullptr;
  if (const Ref<SceneBase> script = As<SceneBase>(added)) {
    script->Init();
    return;
  }
  if (added) added->DestroyComponent();
  Log::Error("The start-up script of scene {0} was not added", m_sceneID);
}

void SceneMgr::onLoadComplete() {
  // A newer request won. The map just loaded is neither reported to the server nor revealed, and
  // the loading screen stays up for the next one.
  if (m_localmap != m_sceneID) {
    LoadScene(m_localmap, false);
    return;
  }
  // Whatever is wrong with the camera, the server still has to hear that the map has loaded.
  Guarded("SceneMgr::AdoptCamera", [&] { AdoptCamera(); });
  if (isInLoginScene()) {
    AudioMgr::Inst().Play(GlobalStatic::bgSound, false);
    AudioMgr::Inst().CheckAudioListener(nullptr);
    HideLoadingScreen();
    ModuleList::LoginSceneLoadFinished();
  } else {
    AudioMgr::Inst().PlayId(mapConfig->music, false);
    loadSceneCallBack();
    // The server has been told by now; the screen stays for three more frames.
    GameTimer::Inst().AddCallBack({this, &SceneMgr::HideLoadingScreen}, kFramesBehindLoadingScreen);
  }
  SettingData::Inst().firstRun = true;
  GameEvent::Inst().DispatchEvent(enumGameEvent::SceneLoad, 0);
  GameEvent::Inst().DispatchEvent(enumGameEvent::UISelectedActorEvent, uint64_t{0});
  if (!Application::IsMobile()) MouseIcon::show();
  sceneLoadFinishTime = Clock::RealTime();
}

void SceneMgr::AdoptCamera() {
  const Ref<Node> node = Scene::FindNode("Camera");
  // Without the node, the camera manager and the audio listener stay as they were.
  if (!node) {
    Log::Error("{0} has no Camera{1}", m_sceneID, ScenesOf(mapConfig));
    return;
  }
  SceneCameraMgr::Inst().SetCamera(node->GetComponent<Camera>());
  node->GetOrAddComponent<CameraShake>();
  node->GetOrAddComponent<layerCullDistances>();
  const Ref<Player> player = ActorMgr::Inst().GetPlayerMain();
  AudioMgr::Inst().CheckAudioListener(player ? player->GetTransform() : nullptr);
}

void SceneMgr::loadSceneCallBack() {
  // EnterMap sets this, so the server hears of each entry once. The player's mapId is updated
  // before the message goes out.
  if (std::exchange(needSendSuccess, false)) {
    GameData::Inst().m_playerProperty->mapId = m_sceneID;
    GameNetWork::Inst().SendDataToLogicServer(ClientToServerCmd::CLIENT_TO_LOGIC_SCENE_LOAD_SUCCESS);
    Log::Info("send load map success{0} {1}", m_sceneID, hasSendCMD());
  }
  canLogic = true;
  // Reached for the login scene only through LoadScene's shortcut; after a real load,
  // onLoadComplete makes this call itself.
  if (isInLoginScene()) {
    ModuleList::LoginSceneLoadFinished();
  } else {
    ModuleList::LoadSceneFinished();
  }
}

void SceneMgr::HideLoadingScreen() {
  // The next load may have begun in the frames between.
  if (IsLoading()) return;
  LoadingMgr::Inst().SetGameObjectActive(false);
  Reveal();
}

// What the player was told nothing of behind the loading screen is said now, over the map.
void SceneMgr::Reveal() {
  m_shown = true;
  if (!isInLoginScene()) GameData::AnnounceSafety();
}

// Also true before the first load, because isEnd starts as true, but false until Init has run.
bool SceneMgr::IsLoadComplete() const { return sceneLoad && (canLogic || sceneLoad->isEnd); }
bool SceneMgr::IsLoading() const { return sceneLoad && !sceneLoad->isEnd; }

// The current map.

bool SceneMgr::isInLoginScene() const { return m_sceneID == kLoginMap; }
bool SceneMgr::IsPrison() const { return m_sceneID == kPrisonMap; }
bool SceneMgr::EnableTrans() const { return mapConfig && mapConfig->rndtrans == 1; }
// Without a row, as in the login scene, the answer is true.
bool SceneMgr::IsSafeMap() const { return !mapConfig || mapConfig->mapPk == 0; }
bool SceneMgr::IsDuplicate() const { return IsInstance(mapConfig); }
bool SceneMgr::isDuplicateMap(int mapId) { return IsInstance(ConfigMgr::GetMapMapCfg(mapId)); }
bool SceneMgr::LastSceneIsDuplicate() const { return isDuplicateMap(lastSceneID); }

bool SceneMgr::isThisScene(int areaConfigid) {
  const Row<AreaAreaConfig> area = ConfigMgr::GetAreaAreaCfg(areaConfigid);
  return !area || area->belongToSceneID == Inst().m_sceneID;
}

void SceneMgr::GetInArea(Vec3 position, List<Ptr<PlacedArea>>& found, uint64_t) const {
  found = areas.Where([&](const Ptr<PlacedArea>& area) { return AreaUtils::isInArea(area, position); });
}

int SceneMgr::reliveTime() {
  // A row without a revive time gives -1 even while a guide runs.
  if (!mapConfig || mapConfig->reviveTime < 1) return -1;
  const int wait = NewGuideManager::Instance().IsRun ? kGuidedReliveSeconds : mapConfig->reviveTime;
  if (deadTime == 0) return wait;
  // With a wait of 20, a death at 100 and the clock at 115, 5 seconds remain. At 130 the rest
  // would be -10, and the full 20 are given instead. As the death time is cleared here, a second
  // call also returns the full wait.
  const auto diedAt = static_cast<uint32_t>(std::exchange(deadTime, 0));
  const int remaining = wait - static_cast<int>(ServerClock::CurTime() - diedAt);
  return remaining >= 1 ? remaining : wait;
}

}  // namespace kelm
