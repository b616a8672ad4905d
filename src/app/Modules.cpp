// Which managers are started, reset, shut down and ticked, and in which order: the one list of them. A manager joins
// the reset, shut-down and per-frame lists only for a hook that it overrides. The start-up list also makes its modules
// in their turn, so it may hold one without an Init of its own, for the order of the constructors. A new one goes at
// the end of its group unless a reason below says otherwise. What a manager does at a new login, a reconnection, a
// scene load or a level up is a STEP of app/FanOuts.cpp, whose order is written there.
#include "app/ModuleGroup.h"
#include "app/ModuleList.h"
#include "combat/buffs/BuffMgr.h"
#include "combat/numbers/DamageNumMgr.h"
#include "combat/skills/SkillMgr.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "core/time/TimerMgr.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/GeneralActivityMgr.h"
#include "features/activities/SevenDaysActivityMgr.h"
#include "features/bag/BagMgr.h"
#include "features/bag/BagOperateDataMgr.h"
#include "features/bag/warehouse/WarehouseMgr.h"
#include "features/camp/CampMgr.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/broadcast/HornMgr.h"
#include "features/chat/broadcast/RumorMgr.h"
#include "features/emblems/StrengthenTipMgr.h"
#include "features/emblems/TitleMgr.h"
#include "features/emblems/UIAchievementMgr.h"
#include "features/emblems/UIGodshipMgr.h"
#include "features/guild/GuildMgr.h"
#include "features/guild/escort/EscortMgr.h"
#include "features/guild/totems/GuildTotemMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/WildReliveMgr.h"
#include "features/instances/bosses/WorldBossMgr.h"
#include "features/instances/pk/UIPkMgr.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/mounts/RideMgr.h"
#include "features/mounts/compass/CompassMgr.h"
#include "features/mounts/fashion/DressPropertiesMgr.h"
#include "features/mounts/treasure/TreasureMgr.h"
#include "features/settings/SettingMgr.h"
#include "features/social/SocialMgr.h"
#include "features/social/marry/MarryMgr.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/team/TeamFollowMgr.h"
#include "features/team/UITeamMgr.h"
#include "features/trade/TradeRoadMgr.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/shops/NpcShopMgr.h"
#include "hud/GainTipsMgr.h"
#include "hud/minimap/MapPoint.h"
#include "hud/prompts/MainTipsMgr.h"
#include "login/LogicProcessor.h"
#include "login/LoginProcessor.h"
#include "login/ZoneProcessor.h"
#include "net/GameNetWork.h"
#include "resources/ResMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/effects/UIAutoEffectMgr.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/framework/windows/UIState.h"
#include "ui/widgets/richtext/RichTextManager.h"
#include "ui/widgets/richtext/RichTextMgr.h"
#include "update/SubPackageMgr.h"
#include "update/preload/PreLoad.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/presentation/GameSpriteModule.h"
#include "world/presentation/blocks/BlockMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/teleport/circle/TeleportCircleMgr.h"

namespace kelm {
namespace {

// The services first, so that what a manager queues in its tick is dispatched in the same frame; then the connections,
// whose replies the scene and the features read; then the features; the effects, downloads and movers last, since
// they show what the frame decided.
ModuleGroup EveryFrame() {
  ModuleGroup modules;
  modules.Add<GameTimer>();
  modules.Add<ResMgr>();
  modules.Add<GameNetWork>();
  modules.Add<ActorMgr>();
  modules.Add<LoginProcessor>();
  modules.Add<LogicProcessor>();
  modules.Add<SceneMgr>();
  modules.Add<TaskMgr>();
  modules.Add<SocialMgr>();
  modules.Add<InstanceMgr>();
  modules.Add<GameSpriteModule>();
  modules.Add<TeamFollowMgr>();
  modules.Add<TimerMgr>();
  modules.Add<CampMgr>();
  modules.Add<RumorMgr>();
  modules.Add<GainTipsMgr>();
  modules.Add<MainTipsMgr>();
  modules.Add<GeneralActivityMgr>();
  modules.Add<EscortMgr>();
  modules.Add<HornMgr>();
  modules.Add<UIEffectMgr>();
  modules.Add<SubPackageMgr>();
  modules.Add<ActorMoveMgr>();
  modules.Add<MapPoint>();
  return modules;
}

}  // namespace

void ModuleList::Init() {
  ModuleGroup modules;
  // The connection and the loader: every later Init may register a reply handler or ask for a template.
  modules.Add<GameNetWork>();
  modules.Add<ResMgr>();
  // The services that managers and windows enlist with.
  modules.Add<GameEvent>();
  modules.Add<GameTimer>();
  modules.Add<UIState>();
  modules.Add<UIMgr>();
  modules.Add<RichTextMgr>();
  modules.Add<ActorMgr>();
  modules.Add<ActorMoveMgr>();
  // The three connections' processors, once the network and the actors they feed exist.
  modules.Add<LoginProcessor>();
  modules.Add<LogicProcessor>();
  modules.Add<ZoneProcessor>();
  modules.Add<RichTextManager>();
  // The alerts install the display of refusals, which every feature below may need from its first reply.
  modules.Add<AlertMgr>();
  // The features. Each enlists its handlers and listeners and reads its tables; among themselves they keep the order
  // in which they came.
  modules.Add<BagMgr>();
  modules.Add<SkillMgr>();
  modules.Add<BuffMgr>();
  modules.Add<DamageNumMgr>();
  modules.Add<BagOperateDataMgr>();
  modules.Add<TaskMgr>();
  modules.Add<ChatMgr>();
  modules.Add<UIPkMgr>();
  modules.Add<UIAchievementMgr>();
  modules.Add<UIMallMgr>();
  modules.Add<PreLoad>();
  modules.Add<UIEffectMgr>();
  modules.Add<UITeamMgr>();
  modules.Add<UIModelToTextureMgr>();
  modules.Add<UIAutoEffectMgr>();
  modules.Add<GuildMgr>();
  modules.Add<ActivityMgr>();
  modules.Add<GameSpriteModule>();
  modules.Add<RoomMgr>();
  modules.Add<TeamFollowMgr>();
  modules.Add<TeleportCircleMgr>();
  modules.Add<WarehouseMgr>();
  modules.Add<TitleMgr>();
  modules.Add<BlockMgr>();
  modules.Add<EscortMgr>();
  modules.Add<InstanceMgr>();
  modules.Add<UIGodshipMgr>();
  modules.Add<SettingMgr>();
  modules.Add<GeneralActivityMgr>();
  modules.Add<CompassMgr>();
  modules.Add<LifeSkillMgr>();
  modules.Add<WildReliveMgr>();
  modules.Add<StrengthenTipMgr>();
  modules.Add<WorldBossMgr>();
  modules.Init();
}

// The scene manager starts after all the others, whose listeners its first map load reaches.
void ModuleList::DelayInit() {
  ModuleGroup modules;
  modules.Add<SceneMgr>();
  modules.Init();
}

// What a log-out or another role must find empty. A manager that holds anything of a role is here. The room and the
// instance are left first, before the managers that their windows read are emptied; the
// others keep the order in which they came.
void ModuleList::Reset() {
  ModuleGroup modules;
  modules.Add<RoomMgr>();
  modules.Add<InstanceMgr>();
  modules.Add<UITeamMgr>();
  modules.Add<BagMgr>();
  modules.Add<BagOperateDataMgr>();
  modules.Add<WarehouseMgr>();
  modules.Add<GainTipsMgr>();
  modules.Add<TaskMgr>();
  modules.Add<ChatMgr>();
  modules.Add<SocialMgr>();
  modules.Add<MarryMgr>();
  modules.Add<MainTrackerMgr>();
  modules.Add<GuildMgr>();
  modules.Add<CampMgr>();
  modules.Add<EscortMgr>();
  modules.Add<TeamFollowMgr>();
  modules.Add<TreasureMgr>();
  modules.Add<GeneralActivityMgr>();
  // The activities' states and the killing hunt's flag are the role's; the server sends them anew at each entry.
  modules.Add<ActivityMgr>();
  modules.Add<UIAchievementMgr>();
  modules.Add<SevenDaysActivityMgr>();
  modules.Add<DressPropertiesMgr>();
  modules.Add<RideMgr>();
  modules.Add<TitleMgr>();
  modules.Add<GuildTotemMgr>();
  modules.Add<WildReliveMgr>();
  modules.Add<UIGodshipMgr>();
  modules.Add<CompassMgr>();
  modules.Add<StrengthenTipMgr>();
  // The trade road's run and the NPC shops' counts are a role's state too.
  modules.Add<TradeRoadMgr>();
  modules.Add<NpcShopMgr>();
  modules.Reset();
}

// The shut-down: the windows first, so that none outlives what it shows; then the actors and the connections, so that
// no reply arrives for a manager that is gone; then the services and the features.
void ModuleList::UnInit() {
  ModuleGroup modules;
  modules.Add<UIMgr>();
  modules.Add<ActorMgr>();
  modules.Add<GameNetWork>();
  modules.Add<ResMgr>();
  modules.Add<GameEvent>();
  modules.Add<GameTimer>();
  modules.Add<UIState>();
  modules.Add<SceneMgr>();
  modules.Add<SkillMgr>();
  modules.Add<BuffMgr>();
  modules.Add<DamageNumMgr>();
  modules.Add<BagOperateDataMgr>();
  modules.Add<TaskMgr>();
  modules.Add<UIPkMgr>();
  modules.Add<UIAchievementMgr>();
  modules.Add<ChatMgr>();
  modules.Add<UIEffectMgr>();
  modules.Add<UITeamMgr>();
  modules.Add<UIModelToTextureMgr>();
  modules.Add<GuildMgr>();
  modules.Add<ActivityMgr>();
  modules.Add<TitleMgr>();
  modules.Add<GameSpriteModule>();
  modules.Add<TeamFollowMgr>();
  modules.Add<EscortMgr>();
  modules.Add<LifeSkillMgr>();
  modules.Add<WorldBossMgr>();
  modules.UnInit();
}

void ModuleList::Update() {
  static const ModuleGroup modules = EveryFrame();
  modules.Update();
}

}  // namespace kelm
