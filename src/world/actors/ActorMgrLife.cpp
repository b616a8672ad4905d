// The actor manager's start, its end, and the start and end of a map's load.
#include <algorithm>

#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/autofight/BottleSetData.h"
#include "combat/autofight/FightHelper.h"
#include "combat/targets/TargetSearch.h"
#include "config/tables/Constant.h"
#include "config/tables/Map.h"
#include "features/guides/Unlocks.h"
#include "features/mounts/RideMgr.h"
#include "features/tasks/TaskMgr.h"
#include "protocol/Attributes.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/actors/RemotePlayer.h"
#include "world/actors/monsters/EscortActor.h"
#include "world/actors/monsters/Summon.h"
#include "world/actors/things/DropThings.h"
#include "world/actors/things/NormalThings.h"
#include "world/presentation/GameSpritePool.h"
#include "world/presentation/Stage.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using Kind = enumSceneSpriteType;

constexpr int kConstantAttackStanceMs = 130100142;
constexpr float kMillisecondsPerSecond = 1000;
constexpr int kSparesOfACrowd = 20;
// On maps of these types, no automatic fight goes on after the arrival.
constexpr int kMapTypesThatEndAutoFight[] = {8, 10};

}  // namespace

bool ActorMgr::Init() {
  if (root) return false;
  root = New<SpriteL>();
  Stage::inst()->AddChild(root);
  root->set_name("go_Actors");
  root->Init();

  m_pPlayerMain = New<Player>();
  m_pPlayerMain->Init();
  m_pPlayerMain->SetShowType(enumActorShowType::SceneMap);
  root->AddChild(m_pPlayerMain);
  m_pPlayerMain->SetLayer(LayerStatic::layerActor);

  AddActorType<Player>(Kind::PLAYER);
  AddActorType<RemotePlayer>(Kind::REMOTEPLAYER, kSparesOfACrowd);
  AddActorType<NPC>(Kind::NPC, kSparesOfACrowd);
  AddActorType<Monster>(Kind::MONSTER, kSparesOfACrowd);
  AddActorType<Summon>(Kind::SUMMON);
  AddActorType<EscortActor>(Kind::ESCORTActor);
  AddActorType<NormalThings>(Kind::NORMALTHINGS);
  AddActorType<DropThings>(Kind::DROPTHINGS);

  mTargetSearch = New<TargetSearch>();
  FightHelper::Inst().Init();
  Actor::ExitAttackStatusTime =
      ConfigMgr::GetConstantConstantCfg(kConstantAttackStanceMs)->constantdata / kMillisecondsPerSecond;
  return true;
}

template <class T>
void ActorMgr::AddActorType(enumSceneSpriteType type, int spares) {
  const Ptr<GameSpritePool> pool = m_ss.Add(New<GameSpritePoolMgr<T>>());
  pool->type = static_cast<int>(type);
  for (int i = 0; i < spares; ++i) pool->CreatUI();
  pool->RemoveAll();
}

bool ActorMgr::Reset() {
  BottleSetData::Inst().UnInit();
  return true;
}

bool ActorMgr::UnInit() {
  FightHelper::Inst().UnInit();
  BottleSetData::Inst().UnInit();
  if (m_pPlayerMain) m_pPlayerMain->UnInit();
  for (const Ptr<GameSpritePool>& pool : m_ss.Reversed()) pool->Clear(false);
  m_ss.Clear();
  return true;
}

void ActorMgr::ResSetMainPlayer() { m_pPlayerMain->ReSet(); }

// The fight that the player switched on outlives the load, so what it was must be known before the load's
// removals and time-outs can touch it.
void ActorMgr::LoadSceneStart() {
  if (m_pPlayerMain) m_pPlayerMain->InIntelligenceFight = FightHelper::Inst().InIntelligenceFight();
  RemoveAll(false);
}

void ActorMgr::LoadSceneFinished() {
  for (const Ptr<GameSpritePool>& pool : m_ss.Reversed()) {
    if (Kind(pool->type) != Kind::PLAYER) pool->standonMap();
  }
  m_pPlayerMain->onSceneLoadComplete(root);
  TaskMgr::Inst().GetAllTask(false);
  if (Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_TITLE, false)) {
    RideMgr::Inst().RequestRideList();
  }
  AutoFightSetMgr::Inst().StartTimer(true);
  UpdateWidthNPCSign();

  const Row<MapMapConfig> map = SceneMgr::Inst().mapConfig;
  Pk = map->mapPk != 0;
  const bool mapEndsIt = std::ranges::count(kMapTypesThatEndAutoFight, map->mapType) != 0;
  // A fight switched on in a dungeon stays there: leaving it, the player would otherwise fight on in the open,
  // held to a fight point that lies in the dungeon, while the story waits for him.
  const bool leftDungeon = SceneMgr::Inst().LastSceneIsDuplicate() && !SceneMgr::Inst().IsDuplicate();
  if (mapEndsIt || leftDungeon || !m_pPlayerMain->InIntelligenceFight) m_pPlayerMain->set_AutoFight(false);
}

}  // namespace kelm
