// The actor manager's work of every frame, and its services for NPCs, bosses, plates and the selection.
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "engine/scene/Clock.h"
#include "features/guild/escort/EscortMgr.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/tasks/npc/TaskNPCsign.h"
#include "hud/prompts/MainTipsMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/NPC.h"
#include "world/actors/NPCProperty.h"
#include "world/actors/Player.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/model/ActorRes.h"
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

using Kind = enumSceneSpriteType;

// Counted in real time, as Update compares it with Clock::RealTime.
constexpr double kSlowPassSeconds = 0.3;
constexpr char effectLevelUp[] = "Effect/Sundry/shengji/Efx_Upgrade";
constexpr float kLevelUpSeconds = 3;
constexpr int kTaskNpcType = 1;
constexpr int kThousandths = 1000;

// A monster row's `parentType`.
constexpr int kEscortLikeMonster = 10;
constexpr int kTaskThingMonster = 14;

// Notes how far each actor is from the main player.
class ActorForEach : public M_foreach {
 public:
  // The position is taken once for the whole pass, so all the actors are measured from the same
  // point.
  explicit ActorForEach(Vec3 playerPosition) : m_playerPosition(playerPosition) {}

  void exec(const Ref<GameSprite>& sprite) override {
    Actor& actor = static_cast<Actor&>(*sprite);
    actor._dis_player = actor.distance(m_playerPosition, ActorMgr::kHeightTolerance);
    // Only NPCs have their plates refreshed here, right after their distance has been written.
    if (actor.m_enumSceneType == Kind::NPC) actor.GetTopInfo()->UpdateNPC();
  }

 private:
  Vec3 m_playerPosition;
};

Row<MonsterMonsterConfig> MonsterRow(const Ref<Actor>& actor) {
  // A monster without a record gives a null row. The helpers below test for that and answer false.
  const Ptr<MonsterProperty> record = actor->GetProperty<MonsterProperty>();
  return record ? record->config() : nullptr;
}

bool HasParentType(const Ref<Actor>& monster, int parentType) {
  const Row<MonsterMonsterConfig> row = MonsterRow(monster);
  return row && row->parentType == parentType;
}

bool NeedsHighCamera(const Ref<Actor>& monster) {
  const Row<MonsterMonsterConfig> row = MonsterRow(monster);
  // A dead monster no longer counts, so checkBossCamera lets go of a boss once it has died.
  return row && row->isHighCamera == 1 && !monster->IsDead();
}

bool HasBusiness(int npcId) {
  // Any one of the three is enough: a task status, a function of its own, or a part in an escort.
  return TaskMgr::Inst().GetStatusWithNPC(npcId, false) != enumTaskStatus::None ||
         NpcMultiFunction::getFuncCount(npcId) > 0 || EscortMgr::Inst().IsEscortNpc(npcId);
}

}  // namespace

void ActorMgr::Update() {
  // Past this line the main player is known to exist, so SortByDistance and UpdateNPCTaskActive
  // use it without a test. A refresh asked for during a load waits until the load is complete.
  if (!m_pPlayerMain || !SceneMgr::Inst().IsLoadComplete()) return;
  Guarded("the main player", [&] { m_pPlayerMain->Update(); });
  // The pools are updated before the sort, so the distances come from the positions that this
  // frame leaves behind.
  for (const Ptr<GameSpritePool>& pool : m_ss.Reversed()) pool->Update();
  // This refreshes the NPCs' plates as well, in every frame.
  SortByDistance();
  if (Clock::RealTime() > rTime) {
    // The next pass is counted from now, not from when this one was due. A pass at 10.0 sets 10.3,
    // and a long frame is followed by one pass, not by several to catch up.
    rTime = Clock::RealTime() + kSlowPassSeconds;
    updatePlayerModel();
  }
  // The flag is cleared before the call, so a request made during it is kept for the next frame.
  // Several requests within one frame cost a single pass.
  if (std::exchange(needupdateNpcVisible, false)) UpdateNPCTaskActive();
}

void ActorMgr::SortByDistance() {
  ActorForEach measure(m_pPlayerMain->GetPosition());
  for (const Ptr<GameSpritePool>& pool : m_ss) {
    // Other players keep the order of their coming, so that the limit on models does not make them flicker.
    if (Kind(pool->type) != Kind::REMOTEPLAYER) pool->forItem(&measure, true);
  }
}

void ActorMgr::cameraComplete() {
  if (m_pPlayerMain) m_pPlayerMain->cameraUpdate();
  for (const Ptr<GameSpritePool>& pool : m_ss.Reversed()) pool->cameraUpdate();
}

// Models and plates.

void ActorMgr::updatePlayerModel() {
  int shown = 0;
  for (const Ref<Actor>& player : GetActorList(Kind::REMOTEPLAYER)) {
    // Each player is told how many before it in the list have a model, and takes a place only if
    // UpdateModel returns true. If the first returns true and the second false, the third is told
    // 1. Earlier arrivals thus come first when places are short.
    if (player->GetRes()->UpdateModel(shown)) ++shown;
  }
}

int ActorMgr::getPlayerModelCount() const {
  return GetActorList(Kind::REMOTEPLAYER)
      .Where([](const Ref<Actor>& player) { return !player->resDisabled(); })
      .Count();
}

void ActorMgr::updatePlayerTopInfo(enumSceneSpriteType type) {
  for (const Ref<Actor>& actor : GetActorList(type)) actor->_updateTopVisible();
}

void ActorMgr::OnLevelUp() {
  EffectMgr::Inst().CreateEffect(effectLevelUp, kLevelUpSeconds, m_pPlayerMain);
  UpdateMonsterName();
}

void ActorMgr::UpdateMonsterName() {
  for (const Ref<Actor>& monster : GetActorList(Kind::MONSTER)) monster->GetTopInfo()->UpdateName();
}

void ActorMgr::UpdateMonsterThingTaskSign() {
  for (const Ref<Actor>& monster : GetActorList(Kind::MONSTER)) {
    // Monsters of other parent types, or without a row, keep their plates as they are.
    if (HasParentType(monster, kTaskThingMonster)) monster->GetTopInfo()->updateAll();
  }
}

// NPCs.

void ActorMgr::UpdateWidthNPCSign() { needupdateNpcVisible = true; }

void ActorMgr::UpdateNPCTaskActive() {
  // While `plane_id` is not 0, task NPCs are shown without asking the task signs.
  const bool inPlane = GameData::playerProperty()->plane_id != 0;
  bool hidAny = false;
  for (const Ref<Actor>& npc : GetActorList(Kind::NPC)) {
    const Ptr<NPCProperty> record = npc->GetProperty<NPCProperty>();
    // Only NPCs of the task type are switched here; the visibility of the others, and of those
    // without a row, is left alone.
    if (!record->config() || record->config()->npcType != kTaskNpcType) continue;
    if (inPlane || TaskMgr::Inst()._nsign.visiNPC(record->configId)) {
      npc->set_visible(true);
    } else if (npc->visible()) {
      // Deselected before it is hidden, so that the player is not left with a selected NPC that
      // cannot be seen.
      if (npc->IsSelectedByPlayer()) npc->UnSelected();
      npc->set_visible(false);
      // Set only when an NPC goes from visible to hidden, so a pass that changes nothing does not
      // start the search for a talk button again.
      hidAny = true;
    }
  }
  // The talk button may belong to one that has gone. A moving player looks again by itself.
  if (hidAny && !m_pPlayerMain->IsMove()) m_pPlayerMain->SetMoveUpdate(false, false);
}

bool ActorMgr::UpdateNPCactionMenu() {
  nearNPC = nullptr;
  const int camp = m_pPlayerMain->GetProperty()->campID();
  for (const Ref<NPC>& npc : GetActorList<NPC>(Kind::NPC)) {
    // Measured afresh, because the player may have moved since the last SortByDistance.
    npc->_dis_player = distanceTalk(m_pPlayerMain, npc, kHeightTolerance);
    npc->jingli(camp);
    // Hidden NPCs cannot be the nearest. At equal distances the one that comes first in the list
    // stays.
    if (npc->visible() && (!nearNPC || npc->_dis_player < nearNPC->_dis_player)) nearNPC = npc;
  }
  // Cleared before the early returns, so that a click on a button offered earlier does nothing
  // once no NPC qualifies. `nearNPC` keeps the nearest visible NPC even when it is refused below.
  _actionnpc = nullptr;
  if (!nearNPC) return false;
  const Ptr<NPCProperty> record = nearNPC->GetProperty<NPCProperty>();
  // One of the other camp will not talk to the player: offering its talk would only end in that refusal.
  if (nearNPC->_dis_player > record->_dis_near_pos || !canTalkNPC(record) ||
      !_campOK(static_cast<int>(record->campID()), camp) || !HasBusiness(record->configId))
    return false;
  _actionnpc = nearNPC;
  const uint64_t id = nearNPC->GetActorId();
  // The click comes back through _onMintipsAction, which acts on `_actionnpc` and not on the id
  // given here.
  MainTipsMgr::Inst().AddButtonId(talkButtonId, id, id, {this, &ActorMgr::_onMintipsAction}, 0);
  return true;
}

void ActorMgr::_onMintipsAction(const Any&, MainBtnState state) {
  if (state == MainBtnState::Click && _actionnpc) _actionnpc->selectByTips();
}

bool ActorMgr::canTalkNPC(const Ptr<NPCProperty>& npc) {
  // An NPC whose union is 0 talks to everyone; any other talks only to players of the same union.
  return npc->unionID() == 0 || npc->unionID() == GameData::playerProperty()->unionID();
}

// The test reads the same from both sides: camps 1 and 2 refuse each other, while 0 on either side
// is accepted.
bool ActorMgr::_campOK(int camp, int chk) { return chk == 0 || camp == 0 || camp == chk; }
bool ActorMgr::_campOKPlayer(int camp) { return _campOK(camp, GameData::playerProperty()->campID()); }

// The boss and the selection.

void ActorMgr::checkBossCamera() {
  // The list is sorted by distance, so of several bosses the nearest one gets the camera.
  const Ref<Actor> boss = GetActorList(Kind::MONSTER).Find(NeedsHighCamera);
  if (!boss) {
    SceneCameraMgr::Inst().setBoss(nullptr, 0);
    // Forgetting the id matters: if the same boss qualifies again later, it differs from 0 and is
    // handed to the camera anew.
    m_id = 0;
  } else if (boss->GetActorId() != m_id) {
    m_id = boss->GetActorId();
    // Reached only when the boss changes. The row cannot be null here, as NeedsHighCamera has
    // already required it. A radius of 2000 gives 2000 / 1000 + 1 = 3.
    SceneCameraMgr::Inst().setBoss(boss, MonsterRow(boss)->modelRadius / kThousandths + 1);
  }
}

Ref<Actor> ActorMgr::SelectedActor() const {
  const uint64_t id = m_pPlayerMain->CurrentSelectedActorId;
  // Null means either that nothing is selected or that the selected id is no longer found, so
  // callers need only one test.
  return id != 0 ? FindActor(id) : nullptr;
}

void ActorMgr::unSelect(uint64_t id) {
  const Ref<Actor> selected = Inst().SelectedActor();
  if (selected && (id == 0 || id == selected->GetActorId())) selected->UnSelected();
}

void ActorMgr::UnSelEscMst() {
  const Ref<Actor> selected = SelectedActor();
  if (!selected) return;
  // An escort is known by its kind or, if it is a monster, by its row's parent type. Any other
  // selection stays.
  if (selected->m_enumSceneType == Kind::ESCORTActor || HasParentType(selected, kEscortLikeMonster)) {
    selected->UnSelected();
  }
}

}  // namespace kelm
