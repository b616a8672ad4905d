/*
 * Ties together the parts of a scene actor: record, model holder, skills, logic flags, state
 * machine, name plate and minimap mark. Assemble builds the parts, Init registers the actor with
 * its record, ReSet and UnInit stop movement and strip combat leftovers, and ReUse reconnects what
 * the pool has emptied. Update drives the state machine before the SceneSprite base. Some parts
 * can be absent, and several getters then fall back on the actor itself. Selection goes out as
 * events, while the switch for automatic fighting also writes the shared Pk flag and FightHelper.
 */
#include "world/actors/Actor.h"

#include "combat/ActorSkill.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/autofight/FightHelper.h"
#include "combat/buffs/BuffMgr.h"
#include "combat/effects/SkillBall.h"
#include "combat/effects/VisionField.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "core/events/GameEvent.h"
#include "engine/animation/Animator.h"
#include "features/instances/InstanceMgr.h"
#include "features/settings/SettingData.h"
#include "world/actors/ActorAnimatorScript.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/Player.h"
#include "world/actors/states/FSMdisplay.h"
#include "world/actors/states/IFSM.h"
#include "world/presentation/AnimatorScript.h"
#include "world/presentation/Effect.h"
#include "world/presentation/materials/MaterialEffect.h"
#include "world/presentation/model/ActorRes.h"
#include "world/presentation/plates/sp2dMinimapActor.h"
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr float kFirstPlateHeight = 1.8f;
// The radius of everything but monsters, and of a monster that has no config row.
constexpr float kStandardRadius = 0.6f;
constexpr int kTurnsPerSecond = 10;
// BBUFF is made of 64-bit words.
constexpr int kEffectsPerWord = 64;

}  // namespace

void Actor::Assemble() {
  ME = New<MaterialEffect>();
  SceneSprite::Assemble();
  updateTopInfoPos(kFirstPlateHeight);
  isLoadQueue = true;
  if (IsCreature()) {
    m_pRes = New<ActorRes>(*this);
    m_pActorSkill = New<ActorSkill>(*this);
    m_logic = New<ActorLogicState>();
  }
  ratioRotate = kTurnsPerSecond;
  animatorScript = gameObject()->AddComponent<ActorAnimatorScript>();
  animatorScript->actor = this;
  // The script stays off until something has to wait for the animator, since it polls at every
  // fixed step while enabled.
  animatorScript->SetEnabled(false);
  // An actor is animated by its own machine.
  fsm->enabled = false;
}

// Assemble asks this before it makes the model holder, skills and logic state, so an override that
// returns false leaves those three pointers null.
bool Actor::IsCreature() const { return true; }

void Actor::Init() {
  SceneSprite::Init();
  DropCombatTraces();
  if (m_logic) m_logic->Init();
  if (m_pActorSkill) m_pActorSkill->Init();
  // The record keeps a list of the actors that show it; UnInit takes this one out again.
  if (m_property) m_property->AddActor(this);
  isSkillVisible = true;
  m_attackuse = 0;
}

// The pool has emptied every Ref to this actor, also those in its own parts.
void Actor::ReUse() {
  // The script's Ref back to its actor was emptied too, and FixedStep does nothing without it.
  animatorScript->actor = this;
  if (m_property) {
    // The emptied entry of this actor's earlier use is still in the list, so it goes before the
    // actor is added again. Otherwise dead entries would pile up with each reuse.
    m_property->m_actors.RemoveIf([](const Ref<Actor>& actor) { return !actor; });
    m_property->AddActor(this);
  }
  SceneSprite::ReUse();
}

void Actor::ReSet() {
  ActorMoveMgr::Inst().StopMove(this, false, false, true);
  LeaveCombat();
  ResetTargeting();
  if (m_pActorSkill) m_pActorSkill->ReSet();
  // A static record keeps its contents, here and in UnInit.
  if (m_property && !m_property->isStatic) m_property->Reset();
  if (iFSM) iFSM->ReSet();
  if (m_logic) m_logic->Init();
  isSkillVisible = true;
  if (m_pRes) m_pRes->Reset();
  isRide = true;
  StopAwaitingAnimator();
  SceneSprite::ReSet();
}

void Actor::UnInit() {
  ActorMoveMgr::Inst().StopMove(this, false, false, false);
  LeaveCombat();
  if (m_pActorSkill) m_pActorSkill->UnInit();
  // The actor leaves the record's list before the record itself is ended below.
  if (m_property) m_property->removeActor(this);
  if (m_pRes) m_pRes->UnInit();
  if (m_property && !m_property->isStatic) m_property->UnInit();
  if (iFSM) iFSM->UnInit();
  iFSM = nullptr;
  if (m_logic) m_logic->UnInit();
  StopAwaitingAnimator();
  SceneSprite::UnInit();
}

// Drops the waiting callback as well as the polling, so that nothing registered for this use of
// the actor is called in the next.
void Actor::StopAwaitingAnimator() {
  loadCompleteAnimator = nullptr;
  if (animatorScript) animatorScript->SetEnabled(false);
}

void Actor::LeaveCombat() {
  InstanceMgr::Inst().RemoveEnterMonster(id());
  BuffMgr::Inst().RemoveActorBuff(this);
  DropCombatTraces();
  BreakedInvisible = false;
  // ToInvisible, ToVisible and BreakInvisible do nothing when VState already has their value.
  // Going back to Untouched makes the first of them work again in the next use.
  VState = Visibility::Untouched;
  IsFightState = false;
}

void Actor::DropCombatTraces() {
  ShowGuildBadge = false;
  BBUFF = {};
  BUFFBagDict.Clear();
  // The member is emptied before UnInit runs, so code that UnInit reaches no longer finds the
  // field on the actor. The ball below is treated alike.
  if (const Ref<VisionField> field = std::exchange(VField, nullptr)) field->UnInit();
  if (const Ref<SkillBall> ball = std::exchange(SBall, nullptr)) ball->UnInit();
}

void Actor::ResetTargeting() {
  CurrentSelectedActorId = 0;
  CurrentSelectedPoint = kZero;
  CurrentSelectedDirection = kZero;
  // Has an effect on the main player alone, where it also clears the helper's monsters and its
  // bottle timer.
  set_AutoFight(false);
  FixedPointFight = false;
  FixedPoint = kZero;
  Approach = false;
  AllowApproach = false;
  NeedAutoSearch = false;
  SearchScope = AutoFightSetMgr::Inst().fightArea();
  InContinuedSkill = false;
  BreakSkill = true;
  NoMixSkillMove = false;
}

bool Actor::Update() {
  // A state may remove the actor, or end it and its machine with it.
  if (const Ptr<IFSM> machine = iFSM) machine->Execute();
  SceneSprite::Update();
  return true;
}

// Runs the state machine alone, without the SceneSprite update. The local copy keeps the machine
// alive while it executes, as in Update.
void Actor::updateUI() {
  if (const Ptr<IFSM> machine = iFSM) machine->Execute();
}

void Actor::newCreateToScene() {}

// Identity.

void Actor::SetActorId(uint64_t actorId) {
  // Both ids are written because GetActorId prefers the record's, while IsSelectedByPlayer
  // compares the sprite's own.
  set_id(actorId);
  if (m_property) m_property->id = actorId;
}

uint64_t Actor::GetActorId() const { return m_property ? m_property->id : id(); }
int Actor::GetInstanceID() const { return instanceID(); }
std::string Actor::GetActorName() const { return m_property ? m_property->name : std::string(); }
enumSceneSpriteType Actor::GetEnumActorType() const { return m_enumSceneType; }
bool Actor::IsMain() const { return false; }
bool Actor::IsPlayerPet() const { return false; }
bool Actor::IsPlayerOwner() const { return IsMain() || IsPlayerPet(); }
// An actor without a record counts as released, as does one whose record has id 0.
bool Actor::isRelease() const { return !m_property || m_property->id == 0; }
// Needs a record; things and drops must not come here.
void Actor::SetProperty(PlayerAttr key, uint32_t value) { m_property->SetAttr(key, value); }

// The model.

bool Actor::OnLoadComplete(const Ref<Node>& model) {
  const bool hasBody = model && m_pRes;
  // The model holder is told twice, before and after the base class takes the model in. The result
  // is the base's alone.
  if (hasBody) m_pRes->loadCBset(model);
  const bool loaded = SceneSprite::OnLoadComplete(model);
  if (hasBody) m_pRes->mainLoadComplete(model);
  return loaded;
}

bool Actor::_unload(const std::string& path, Any& obj, bool iscall) {
  // The model holder hears of the change only if the base has really unloaded something.
  if (!SceneSprite::_unload(path, obj, iscall)) return false;
  if (m_pRes) m_pRes->onChangeBody();
  return true;
}

void Actor::ResetAnimator(const Ref<Node>& model) { AnimatorScript::ResetAnimator(model); }

Vec3 Actor::GetAnchor(int index) const { return m_pRes ? m_pRes->GetAnchor(index) : GetPosition(); }

Ref<Node> Actor::GetAnchorTransForm(int index) const {
  return m_pRes ? m_pRes->GetAnchorTransForm(index) : GetTransform();
}

Ref<Node> Actor::GetAnchorTransformLoad0(const std::string& childName) const {
  return loadTransform() ? loadTransform()->FindChild(childName) : nullptr;
}

void Actor::AddAnchor(const Ref<DisplayObject>& child, int anchor) {
  AddChild(child, GetAnchorTransForm(anchor));
  // Any child is hung on the anchor, but only an effect is remembered with its anchor number for
  // the next body.
  const Ref<Effect> effect = As<Effect>(child);
  if (effect && m_pRes) m_pRes->cacheAdd(effect, anchor);
}

Ref<Animator> Actor::GetAnimator() const { return m_pRes ? m_pRes->getAnimator() : nullptr; }

float Actor::GetAnimatorNormalizeTime() const {
  const Ref<Animator> animator = GetAnimator();
  return animator ? animator->CurrentState().normalizedTime : 0;
}

void Actor::SetBodyScale(Vec3 bodyScale) { m_pRes->SetBodyScale(bodyScale.x, bodyScale.y, bodyScale.z); }
bool Actor::resDisabled() const { return m_pRes && !m_pRes->GetModelVisible(); }
float Actor::GetHeight() const { return SceneSprite::GetHeight() + (m_pRes ? m_pRes->getRideHeight() : 0); }

float Actor::GetRadius() const {
  if (GetEnumActorType() != enumSceneSpriteType::MONSTER) return kStandardRadius;
  // A monster must carry a MonsterProperty, since the cast gives null for any other record. Its
  // radius follows from the config row and the x scale.
  const Row<MonsterMonsterConfig>& row = GetProperty<MonsterProperty>()->config();
  return row ? ActorMgr::distanceMonster(*row, scale().x) : kStandardRadius;
}

void Actor::UpdateData() {
  if (m_pRes) m_pRes->UpdateData(true);
}

void Actor::UpdateProperty() {
  if (m_topInfo->visible()) {
    m_topInfo->UpdateHp();
    m_topInfo->UpdateTitle();
    m_topInfo->UpdateName();
    m_topInfo->ShowEfx();
  }
  // Sends the selection event again with the same id, so that its listeners hear of the changed
  // data.
  if (IsSelectedByPlayer()) SelectedEvent();
  m_minimap->Update(this);
}

void Actor::_updateTopVisible() {
  if (m_showtype != enumActorShowType::SceneMap) return;
  const SettingData& settings = SettingData::Inst();
  // A plate must not give away somebody invisible, nor stand over the empty place of a player that the limit on
  // players drawn leaves out.
  if (m_enumSceneType == enumSceneSpriteType::REMOTEPLAYER) {
    m_topInfo->set_visible(settings.showTopNameOtherPlayer && isSkillVisible && !resDisabled());
  } else if (m_enumSceneType == enumSceneSpriteType::MONSTER) {
    m_topInfo->set_visible(settings.showTopNameMonster && isSkillVisible);
  }
  // Kinds other than remote players and monsters keep their visibility and only have the plate's
  // contents updated.
  m_topInfo->updateAll();
}

// Place and heading.

void Actor::OnSetMapPosition(Vec3& position) {
  // Actors shown outside the scene map, such as window copies, must not move the record's
  // position.
  if (m_showtype == enumActorShowType::SceneMap && m_property) m_property->SetPosition(position);
}

Ref<Node> Actor::GetTransform() const { return transform(); }
Vec3 Actor::GetPosition() const { return m_pos; }
Vec3 Actor::GetForwad() const { return forward(); }

void Actor::SetDirector() { SetDirector(kNoRotation); }
void Actor::SetDirector(Vec3 direction) { SetDirector(LookRotation(direction)); }

void Actor::SetDirector(Quat heading) {
  // In the scene the turn is eased with a ratio of 10. In a window, or while a skill forbids
  // moving and turning at once, the ratio is 0.
  const bool eases = m_showtype == enumActorShowType::SceneMap && !NoMixSkillMove;
  ratioRotate = eases ? kTurnsPerSecond : 0;
  set_rotation(heading);
}

void Actor::LookPoint(Vec3 point) { SkillLookPoint(point); }

void Actor::SkillLookPoint(Vec3 point) {
  // The base must be named here: an unqualified LookPoint would call the override above, which
  // calls this method again without end.
  SceneSprite::LookPoint(point);
  moveForward = forward();
}

// Selection and automatic fighting.

void Actor::Selected(bool) { SelectedEvent(); }
void Actor::UnSelected() { UnSelectedEvent(); }
void Actor::SelectedEvent() { GameEvent::Inst().DispatchEvent(enumGameEvent::UISelectedActorEvent, GetActorId()); }
// The same event with id 0 means that nobody is selected. The zero is typed to match what
// GetActorId sends.
void Actor::UnSelectedEvent() { GameEvent::Inst().DispatchEvent(enumGameEvent::UISelectedActorEvent, uint64_t{0}); }

bool Actor::IsSelectedByPlayer() const {
  const Ref<Player> player = ActorMgr::Inst().GetPlayerMain();
  // A CurrentSelectedActorId of 0 means no selection, so an actor without an id must not match it.
  return player && id() != 0 && player->CurrentSelectedActorId == id();
}

void Actor::set_AutoFight(bool on) {
  // A window's copy of the main player also calls itself main, and is reset whenever its window closes.
  if (!IsMain() || isui()) return;
  _AutoFight = on;
  FightHelper& helper = FightHelper::Inst();
  // Switching on in a mode other than Normal forces Pk off. Switching off, or on in Normal mode,
  // takes Pk from the map's row, and without a row Pk stays as it was.
  if (on && helper.CurrentAFM != FightHelper::AutoFightMode::Normal) {
    ActorMgr::Pk = false;
  } else if (const Row<MapMapConfig>& map = SceneMgr::Inst().mapConfig) {
    ActorMgr::Pk = map->mapPk != 0;
  }
  // What follows clears the helper's leftovers, which must survive while fighting goes on.
  if (on) return;
  helper.ClearMonsterDict();
  helper.ReliveToAutoFight = false;
  helper.RemoveBottleTimer();
}

bool Actor::HasBuffEffect(int effectType) const {
  // With two words the valid types are 1 to 128; others answer false instead of reading past the
  // array.
  if (effectType < 1 || effectType > kEffectsPerWord * std::ssize(BBUFF)) return false;
  const int bit = effectType - 1;
  // Type 65 gives bit 64, which is word 1, shift 0. Type 128 gives bit 127, which is word 1, shift
  // 63.
  return BBUFF[bit / kEffectsPerWord] >> (bit % kEffectsPerWord) & 1;
}

}  // namespace kelm
