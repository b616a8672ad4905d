/*
 * Runs the user's own actor: what it does each frame, which state changes it accepts, and how it
 * dies, revives and rides. Each frame handles automatic fighting first, then the revealing of
 * invisible actors, then the base actor. `Approach` links the parts: the frame walks toward a
 * target while it is set, and idling, walking back, rolling and dying clear it. Death stores in
 * FightHelper whether automatic fighting outlasts it, and revival takes back the grey screen and
 * the window. A death screen that comes due during loading is made up for when the scene is
 * complete.
 */
#include "world/actors/Player.h"

#include "combat/ActorSkill.h"
#include "combat/AttackLib.h"
#include "combat/GameHelper.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/autofight/FightHelper.h"
#include "combat/buffs/BuffMgr.h"
#include "combat/skills/SkillData.h"
#include "combat/targets/TargetSearch.h"
#include "config/tables/Skill.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "engine/render/ShaderValues.h"
#include "features/activities/ActivityMgr.h"
#include "features/guides/NewGuideManager.h"
#include "features/guild/GuildMgr.h"
#include "features/instances/pk/UIPkMgr.h"
#include "features/instances/windows/WildReliveUIMgr.h"
#include "features/mounts/RideMgr.h"
#include "features/settings/SettingData.h"
#include "hud/prompts/MainTipsMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/states/PlayerFSM.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/model/ActorRes.h"
#include "world/presentation/plates/sp2dMinimapActor.h"
#include "world/presentation/plates/sp2dTopInfoPlayer.h"
#include "world/presentation/rendering/QuadShadowRender.h"
#include "world/presentation/screen/ae_blackwhite.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

// The stored position may be from another map, so the ground is sought far above and below.
constexpr float kArrivalGroundSearch = 500;
constexpr float kReviveEffectSeconds = 3;
constexpr float kGreyFadeSeconds = 1;
constexpr int kFreeRelive = 2;
// As a mount's id: the last one ridden, or the automatic one.
constexpr int kUsualMount = -1;

// An actor that has left meanwhile is skipped. One that still has the invisibility buff goes back
// to being invisible; any other becomes visible, since its buff may have ended while it was
// revealed.
void StopRevealing(uint64_t actorId) {
  const Ref<Actor> actor = ActorMgr::Inst().FindActor(actorId);
  if (!actor) return;
  actor->BreakedInvisible = false;
  if (actor->HasBuffEffect(BuffMgr::Invisible)) {
    actor->ToInvisible();
  } else {
    actor->ToVisible();
  }
}

}  // namespace

Player::Player() : attackList(New<AttackLib>()) { audioRatio = 1; }

void Player::Assemble() {
  Actor::Assemble();
  isLoadQueue = false;
}

void Player::OnInit() {
  m_enumSceneType = enumSceneSpriteType::PLAYER;
  // The record belongs to GameData and is shared, not created here.
  m_property = GameData::playerProperty();
  iFSM = New<PlayerFSM>(*this);
}

Ptr<sp2dTopInfo> Player::creatTopInfo() { return New<sp2dTopInfoPlayer>(); }

void Player::UnInit() {
  Actor::UnInit();
  Log::Info("uninit");
}

bool Player::IsMain() const { return true; }

void Player::Selected(bool) {}

// The base takes the position by reference and may change it, so the shaders get the value as it
// stands afterwards.
void Player::OnSetMapPosition(Vec3& position) {
  Actor::OnSetMapPosition(position);
  static const ShaderName kPlayerPosition("gLocalPlayerPos");
  ShaderValues::Global().SetVector(kPlayerPosition, Vec4(position, 0));
}

void Player::onSceneLoadComplete(const Ref<SpriteL>& root) {
  SetShowType(enumActorShowType::SceneMap);
  m_minimap->Update(this);
  Vec3 position = m_pos;
  SetPositionMap(position, kArrivalGroundSearch, false, kArrivalGroundSearch);
  set_visible(true);
  if (root) root->AddChild(this);
  SetMoveUpdate(false, true);
  m_pRes->SetModelVisible(true);
  // Shows the death screen for a player who is dead on arrival, because showDeadUI does nothing
  // while a scene is loading.
  showDeadUI();
}

// Every frame.

bool Player::Update() {
  AutoFightUpdate();
  BreakInvisibleUpdate();
  Actor::Update();
  // After the base update, so the shadows are centred on this frame's position.
  if (m_showtype == enumActorShowType::SceneMap) QuadShadowRender::SetViewPos(GetPosition());
  return true;
}

// Without automatic fighting only an approach can go on, and only if AllowApproach permits it.
void Player::AutoFightUpdate() {
  using Mode = FightHelper::AutoFightMode;
  if (!AutoFight()) {
    FixedPointFight = false;
    if (!AllowApproach) return;
  } else {
    const Mode mode = FightHelper::Inst().CurrentAFM;
    // In these two modes the fight is tied to the selected target. Once that is gone or dead,
    // automatic fighting ends, and this frame does no approach either.
    if (mode == Mode::Normal || mode == Mode::None) {
      const Ref<Actor> target = ActorMgr::Inst().FindActor(CurrentSelectedActorId);
      if (!target || target->IsDead()) return set_AutoFight(false);
    }
    // True in every mode but Mission, and only then is the fight held within its range.
    FixedPointFight = mode != Mode::Mission;
    if (FixedPointFight) GameHelper::ConstraintTraceScope(this);
    GameHelper::AutoFightLogic(this);
  }
  if (Approach) GameHelper::ApproachOneTarget(this);
}

// Compares the actors revealed last frame with those found now. If 7 and 8 were revealed and the
// search finds 8 and 9, then 8 and 9 are revealed and 7 is released. Without the buff the new list
// stays empty, so all are released.
void Player::BreakInvisibleUpdate() {
  const List<uint64_t> revealedBefore = std::exchange(BreakInvisibleLi, {});
  if (HasBuffEffect(BuffMgr::breakInvisible)) {
    TargetSearch& search = *ActorMgr::Inst().mTargetSearch;
    for (const Ref<Actor>& actor : search.SearchInvisible(ActorMgr::Pk, m_pos, BreakInvisibleScope, 0)) {
      actor->BreakedInvisible = true;
      actor->BreakInvisible();
      BreakInvisibleLi.Add(actor->GetActorId());
    }
  }
  for (const uint64_t actorId : revealedBefore) {
    if (!BreakInvisibleLi.Contains(actorId)) StopRevealing(actorId);
  }
}

// States.

bool Player::MayChangeGait() const { return !InRunHurt() && !InRoll() && !NoMixSkillMove; }

void Player::ToRun() {
  // During an attack the wish to run becomes a moving attack, without asking MayChangeGait.
  // Otherwise it is dropped while the player is hurt running, rolls or uses a skill that forbids
  // moving.
  if (InAttack()) {
    m_logic->ToMoveAttack();
  } else if (MayChangeGait()) {
    Actor::ToRun();
  }
}

void Player::ToWalkBack() {
  // Ends the approach even if the step back itself is refused below.
  Approach = false;
  if (InAttack()) {
    m_logic->ToMoveBackAttack();
  } else if (MayChangeGait()) {
    Actor::ToWalkBack();
  }
}

void Player::ToIdle() {
  Actor::ToIdle();
  Approach = false;
}

void Player::ToHurt() {
  // A hit doesn't break off a skill, a running attack or a roll.
  if (!InUseSkill() && !InRunAttack() && !InRoll()) Actor::ToHurt();
}

void Player::ToRoll() {
  Approach = false;
  Actor::ToRoll();
}

void Player::ToRollBack() {
  Approach = false;
  Actor::ToRollBack();
}

// Fighting and dying.

void Player::InHitedState(bool hit) {
  const Ptr<UIPkMgr::PkModeRetnObj>& notice = UIPkMgr::Inst().m_RetnOjb;
  notice->m_Type = UIPkMgr::PkModeRetnType::Hit;
  // Set only while the event is sent, since listeners ask isShowHitedState during the call. One
  // that asks later no longer sees the hit.
  isPlayerHit = hit;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Pk_Event, notice);
  isPlayerHit = false;
}

bool Player::isShowHitedState() const {
  return UIPkMgr::Inst().showHitEffect() || (isPlayerHit && UIMgr::Inst().isHaveUIOpened());
}

float Player::getAttackDis() const {
  const auto cell = GameData::Inst().m_playerSkillData->GetSkillCellDataByIndex(m_pActorSkill->AutoFightIndexSequence);
  const auto row = cell ? ConfigMgr::GetSkillSkillCfg(cell->skillId) : nullptr;
  // The table holds thousandths: 2500 gives 2.5. The cast comes before the division, which would
  // otherwise drop the fraction.
  return row ? static_cast<float>(row->attackMinDistance) / 1000 : 0;
}

void Player::OnDeadLogic(bool already) {
  Actor::OnDeadLogic(already);
  FightHelper& fight = FightHelper::Inst();
  // Automatic fighting outlasts death only if the intelligent fight was on and the setting allows
  // it; otherwise the next line turns it off.
  fight.ReliveToAutoFight = fight.InIntelligenceFight() && SettingData::Inst().reliveToAutoFight;
  set_AutoFight(fight.ReliveToAutoFight);

  Approach = false;
  attackList->Clear();
  // A fall ends the fight: the one that felled her is no longer her target, and the way to it that her attack set out
  // on ends here. Or, once she is up again, at the start as well, that way would take her back to it, and her attack
  // on what she meets there would begin by itself.
  if (const Ref<Actor> target = ActorMgr::Inst().FindActor(CurrentSelectedActorId)) target->UnSelected();
  // Cleared after the lookup above, which needs the id.
  CurrentSelectedActorId = 0;
  PlayerAction::Stop_mapfind(true, false);
  showDeadUI();
  NewGuideManager::Instance().StopAll();
  MainTipsMgr::Inst().CloseAll();
}

void Player::showDeadUI() {
  // Called at death and after loading, so whichever comes second gets past this check.
  if (!SceneMgr::Inst().IsLoadComplete() || !IsDead()) return;
  // The camp war counts as open field even where its scene is a duplicate.
  const bool revivesInField = ActivityMgr::Inst().IsInCampWarScene() || !SceneMgr::Inst().IsDuplicate();
  if (revivesInField && !UIMgr::Inst().GetWinShow(WinID::WildRelive)) WildReliveUIMgr::tryOPen();
  ae_blackwhite::enter(kGreyFadeSeconds);
  GameEvent::Inst().DispatchEvent(enumGameEvent::Player_Die);
  GuildMgr::Inst().HideGuildBattleMain();
}

void Player::ToReLive() {
  Actor::ToReLive();
  EffectMgr::Inst().CreateEffect2("Effect/stone/Skill/Efx_stoneskill_revive01", GetPosition(), kReviveEffectSeconds);
  if (!SceneMgr::Inst().IsDuplicate()) {
    if (UIMgr::Inst().GetWinShow(WinID::WildRelive)) UIMgr::Inst().Close(WinID::WildRelive);
    // GameData hears only of a free revival outside duplicates.
    if (WildReliveUIMgr::lastReliveType == kFreeRelive) GameData::Inst().OnPlayerRelive();
  }
  ae_blackwhite::exit(kGreyFadeSeconds);
  GuildMgr::Inst().ShowGuildBattleMain();
  SceneCameraMgr::Inst().renderNow();
  AutoFightSetMgr::Inst().IsReliveToAutofight();
  SetMoveUpdate(false, true);
}

// Riding.

void Player::sendRide(bool riding) {
  // Passes on dismounting only; a call to mount does nothing here.
  if (!riding && m_showtype == enumActorShowType::SceneMap) RideMgr::Inst().rideChange(kUsualMount, false);
}

void Player::rideDown() {
  if (m_showtype != enumActorShowType::SceneMap || !m_pRes->hasRideData()) return;
  // Cleared before UpdateData, so that the model is rebuilt without the mount.
  m_property->resRide.clear();
  m_pRes->UpdateData(false);
  RideMgr::Inst().rideDown(0);
}

void Player::rideUp(bool showmsg) {
  // Does nothing if the player already rides or canRideSet refuses.
  if (m_showtype != enumActorShowType::SceneMap || m_pRes->hasRideData() || !canRideSet(kNoState, false)) return;
  RideMgr::Inst().rideUp(kUsualMount, showmsg);
}

}  // namespace kelm
