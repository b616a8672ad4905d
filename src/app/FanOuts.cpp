// Who hears of each change that concerns the whole game, and in which order.
#include "app/ModuleList.h"
#include "base/Fault.h"
#include "combat/ActorSkill.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/skills/SkillMgr.h"
#include "combat/skills/UISkillMgr.h"
#include "features/activities/GeneralActivityMgr.h"
#include "features/chat/ChatMgr.h"
#include "features/emblems/UIGodshipMgr.h"
#include "features/guides/GuideMgr.h"
#include "features/guides/NewDuplicateSkip.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/PlotAnimation.h"
#include "features/guides/SceneGuideMgr.h"
#include "features/guild/escort/EscortMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/UIGlobalEventLsn.h"
#include "features/instances/arena/ArenaMgr.h"
#include "features/instances/pk/UIPkMgr.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/mounts/RideMgr.h"
#include "features/mounts/treasure/TreasureMgr.h"
#include "features/settings/SettingData.h"
#include "features/shared/quickuse/UseItemTipsUI.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/tracker/ExileMgr.h"
#include "features/tasks/tracker/TrackerMgr.h"
#include "features/team/TeamFollowMgr.h"
#include "features/team/UITeamMgr.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/LoginSysNotify.h"
#include "features/welfare/WelfareData.h"
#include "hud/RedpointMgr.h"
#include "hud/loading/LoadingMgr.h"
#include "hud/minimap/MapPoint.h"
#include "hud/prompts/MainTipsMgr.h"
#include "login/LoginMgr.h"
#include "login/payment/ChargeMgr.h"
#include "login/sdk/Channel.h"
#include "login/sdk/VorskSDKManager.h"
#include "login/sharing/ShareMgr.h"
#include "login/windows/roles/CreateRoleCamera.h"
#include "protocol/Enums.h"
#include "resources/ResMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/alerts/AreaTipUIMgr.h"
#include "ui/framework/effects/UIAutoEffectMgr.h"
#include "ui/framework/effects/UIeffectState.h"
#include "ui/framework/overlays/UIprefab.h"
#include "ui/framework/overlays/UIprefabInst.h"
#include "update/SubPackageMgr.h"
#include "update/preload/DefaultLogic.h"
#include "update/preload/PreLoad.h"
#include "update/preload/ResLoadLsnMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/actors/sync/SceneProto.h"
#include "world/presentation/ambient/AL.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/blocks/BlockMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/routing/PlayerAction.h"
#include "world/scene/teleport/SceneTeleMgr.h"
#include "world/scene/triggers/EffectTrigger.h"

// One step of a fan-out. If it throws, that is logged under its own text and the next step runs.
#define STEP(...) Guarded(#__VA_ARGS__, [&] { __VA_ARGS__; })

namespace kelm {

constexpr float kMusicFadeSeconds = 3;

// The guides are stopped first, then the shared Reset() empties the managers in its list. The
// steps after it cover managers that are not in that list, such as RedpointMgr and SubPackageMgr,
// and those that need a further call for a new login, such as UITeamMgr.
void ModuleList::ReLoginGame() {
  STEP(NewGuideManager::Instance().StopAllEffect());
  STEP(NewGuideManager::Instance().StopCoroutines());
  STEP(NewGuideManager::Instance().StopAll());
  STEP(GuideMgr::clearLogic());
  STEP(AutoFightSetMgr::Inst().logReloginGame());
  // A walk or a task run is the role's, and must not take the next role along.
  STEP(PlayerAction::Reset(true));
  // This is ModuleList::Reset, a whole group run as one step. Its members have guards of their
  // own, so one failing module does not cut the rest of the group short.
  STEP(Reset());
  STEP(SceneProto::Inst().sceneChange());
  // The `if` stands inside the STEP, so the lookup is guarded together with the call. Without a
  // main player nothing happens. It comes before ActorMgr's own step on the main player, so that
  // the cooldowns are dropped first.
  STEP(if (const Ref<Player> player = ActorMgr::Inst().GetPlayerMain()) player->GetActorSkill()->UnRegisterSkillCD());
  STEP(ActorMgr::Inst().ResSetMainPlayer());
  STEP(UIMgr::Inst().Destroy(WinID::Main));
  STEP(UIMgr::Inst().Destroy(WinID::DuplicateMain));
  STEP(UseItemTipsUI::TryClose(0));
  STEP(UIGlobalEventLsn::Clear());
  STEP(MainTipsMgr::Inst().CloseAll());
  STEP(RedpointMgr::Inst().ClearAll());
  STEP(UIAutoEffectMgr::Inst().RemoveAll());
  STEP(UIeffectState::Inst().reset());
  STEP(MapPoint::Inst().ClearPoints());
  STEP(SubPackageMgr::Inst().Clear());
  STEP(UITeamMgr::Inst().ReLogin());
  // EscortMgr has already been reset as a member of Reset() above, so its Reset must bear being
  // called twice in a row.
  STEP(EscortMgr::Inst().Reset());
  STEP(RideMgr::Inst().ClearData());
  STEP(GeneralActivityMgr::Inst().Clear());
  STEP(WelfareData::Instance().ResetPoint());
  STEP(FestivalMgr::Inst().Reset());
  STEP(SettingData::Inst().ReLoginGame());
  STEP(LoginMgr::Inst().ReLoginGame());
  STEP(ChargeMgr::Inst().Answered(""));
}

// Unlike ReLoginGame this does not call Reset(), because the same role goes on playing: only the
// managers named here are touched, and the bag or the chat, for example, gets no call. Adding the
// full Reset() would empty what the role still uses.
void ModuleList::ReConnect() {
  STEP(NewGuideManager::Instance().StopAllEffect());
  STEP(NewGuideManager::Instance().StopCoroutines());
  STEP(NewGuideManager::Instance().StopAll());
  // Done before RemoveAll below, while the main player can still be looked up; with none there is
  // nothing to clear.
  STEP(if (const Ref<Player> player = ActorMgr::Inst().GetPlayerMain()) player->IsFightState = false);
  STEP(ActorMgr::Inst().RemoveAll(false));
  STEP(BlockMgr::Inst().ReConnect());
  STEP(UseItemTipsUI::TryClose(0));
  STEP(UIeffectState::Inst().reset());
  // Zeroed before the request on the next line, so that GetAllTask starts from a status of 0 and
  // not from one left by the old connection.
  STEP(TaskMgr::reqStatus = 0);
  STEP(TaskMgr::Inst().GetAllTask(true));
  STEP(UITeamMgr::Inst().ReConnect());
  STEP(TeamFollowMgr::Inst().Reset());
  STEP(TreasureMgr::Inst().Reconnect());
  STEP(SettingData::Inst().ReConnect());
  STEP(LifeSkillMgr::Inst().Reset());
}

// Only the team is reset here. Closing the connection does not by itself empty the role's other
// data; that is left to Reset().
void ModuleList::LogicSocketClose() { STEP(UITeamMgr::Inst().Reset()); }

// Lets go of what belongs to the scene being left, then prepares the next one. The scene is not
// passed in: the last two steps read SceneMgr's m_sceneID, so it must already be set when this is
// called.
void ModuleList::LoadSceneStart() {
  STEP(SceneGuideMgr::Inst().DeleteAllSceneGuide());
  STEP(ActorMgr::Inst().LoadSceneStart());
  STEP(ResMgr::Inst().ClearCaches());
  // The music gets the three-second fade, while the sound effects on the next line are stopped
  // with no fade time given.
  STEP(AudioMgr::Inst().Stop(kMusicFadeSeconds));
  STEP(AudioMgr::Inst().StopEffects());
  STEP(UseItemTipsUI::TryClose(0));
  STEP(NpcLogic::Inst().SelectedNpc(nullptr, true));
  STEP(SkillMgr::Inst().GC());
  STEP(EffectTrigger::RemoveAll());
  // A plain assignment to a static flag cannot throw, so it needs no STEP.
  AreaTipUIMgr::intoNewMap = true;
  // The same call is made again in LoadSceneFinished with false, so the flag tells the start of a
  // load from its end.
  STEP(PlotAnimation::Inst().PreLoad(SceneMgr::Inst().m_sceneID, true));
  STEP(PlotAnimation::Inst().FilterOutEnterMap(SceneMgr::Inst().m_sceneID));
}

// The scene's own services come first, then the managers that work in it, then the interface.
// SettingData takes part twice: InitSettingData before the managers below it, and
// LoadSceneFinished once the interface steps are done.
void ModuleList::LoadSceneFinished() {
  STEP(SceneTeleMgr::Inst().InitScene(SceneMgr::Inst().json));
  STEP(SceneCameraMgr::Inst().LoadSceneFinished());
  STEP(AL::inst().init());
  STEP(BlockMgr::Inst().LoadSceneFinished());
  STEP(ResLoadLsnMgr::Inst().LoadSceneFinished());
  STEP(PreLoad::Inst().LoadSceneFinished());
  STEP(PlotAnimation::Inst().PreLoad(SceneMgr::Inst().m_sceneID, false));
  STEP(DefaultLogic::Inst().loadMemResCache());
  STEP(SettingData::Inst().InitSettingData());
  // The test stands outside the STEP, so the logged text is just the call. Inside a duplicate the
  // room flag is left as it is.
  if (!SceneMgr::Inst().IsDuplicate()) STEP(RoomMgr::Inst().set_isInRoom(false));
  STEP(UIMgr::Inst().ExitAllAlertExptMsg(WinID::AlertBegin, true));
  STEP(InstanceMgr::Inst().ClearSceneTran());
  STEP(TaskMgr::Inst().LoadSceneFinished());
  STEP(ActorMgr::Inst().LoadSceneFinished());
  // Runs after TaskMgr and ActorMgr have taken in the new scene, so it may rely on both; keep it
  // below them.
  STEP(TrackerMgr::Inst().LoadSceneFinished());
  STEP(ExileMgr::Inst().updateTask());
  STEP(UIPkMgr::Inst().LoadSceneFinished());
  STEP(ArenaMgr::Inst().LoadSceneFinished());
  STEP(ChatMgr::Inst().ChangeVoiceChannel());
  STEP(SubPackageMgr::Inst().SceneLoadFinish());
  STEP(UIprefab::LoadSceneFinished());
  STEP(UIprefabInst::Inst().ShowUI());
  STEP(SettingData::Inst().LoadSceneFinished());
  STEP(LoginSysNotify::Inst().LoadSceneFinished());
  // A log-out notice waits until here, when the steps for the scene and its windows have run. With
  // LOGOUT_FLAG_NULL there is none to show.
  if (LoginMgr::Inst().loginFlag != LOGOUT_FLAG::LOGOUT_FLAG_NULL) STEP(LoginMgr::Inst().ShowLoginOut());
  STEP(VorskSDKManager::Inst().track().NormalTrack("ChangeMap"));
  STEP(NewDuplicateSkip::show());
}

// A much shorter list than for a map, since no role is in play yet. LoadingMgr is told last, after
// the login manager, the preloads and the camera's cache have had their turn.
void ModuleList::LoginSceneLoadFinished() {
  STEP(LoginMgr::Inst().LoadSceneFinished());
  STEP(PreLoad::Inst().LoadSceneFinished());
  STEP(CreateRoleCamera::get()->loadCache());
  STEP(LoadingMgr::Inst().SceneLoadFinish());
}

// A rise of several levels runs the steps once: from 10 to 13 they see 13, and 11 and 12 are not
// announced. An equal or lower level, such as 12 after 12, returns at once. The old level serves
// only this test and reaches no step.
void ModuleList::LevelChange(uint32_t nowLevel, uint32_t lastLevel) {
  if (nowLevel <= lastLevel) return;
  STEP(NewGuideManager::Instance().CheckLevelTrigger());
  STEP(LoginMgr::Inst().SetLastSrvId(nowLevel));
  // The channel gets one report or the other for a level up, never both.
  STEP(Channel::WantsFullRoleReports() ? LoginMgr::Inst().ZUVUzuduvOzud_360("levelUp") : LoginMgr::Inst().SDKInfoChg());
  STEP(UISkillMgr::Announce(UISkillMgr::SkillReturnType::PlayerLevel));
  STEP(ShareMgr::Inst().ShareLevel(nowLevel));
  // Level 13 is tracked as "IncreaseLevel/13", so each level has an event name of its own.
  STEP(VorskSDKManager::Inst().track().NormalTrack("IncreaseLevel/" + std::to_string(nowLevel)));
  STEP(TrackerMgr::Inst().LevelUp());
  STEP(GeneralActivityMgr::Inst().LevelUp(nowLevel));
  STEP(WelfareData::Instance().LevUpCheckLegend());
  STEP(ActorMgr::Inst().OnLevelUp());
  STEP(UIPkMgr::Inst().UpdateAllPlayerPk());
  STEP(SubPackageMgr::Inst().LevelUp(nowLevel, false));
  STEP(UIGodshipMgr::Inst().OnLevelUp());
  // Last, so that the red points are worked out after the managers above have heard of the new
  // level.
  STEP(RedpointMgr::Inst().Refresh());
}

}  // namespace kelm
