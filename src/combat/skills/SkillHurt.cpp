/*
 * Covers both directions of a hit: HurtBalance tells the server whom a hit struck, and
 * NetHurtBalance plays out the result that the server sends. For each target it shows the impact,
 * takes over the new attributes, then handles death or flinching, knock-back and numbers. Once all
 * targets are done, it may choose a target for the main player and start or stop her normal
 * attacks. The object holds just the skill's data, so nothing carries over from one result to the
 * next.
 */
#include "combat/skills/SkillHurt.h"

#include "combat/AttackLib.h"
#include "combat/autofight/FightHelper.h"
#include "combat/buffs/BuffMgr.h"
#include "combat/numbers/DamageNumMgr.h"
#include "combat/skills/SkillDB.h"
#include "combat/skills/SkillMgr.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "features/instances/pk/UIPkMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Combat.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/Player.h"
#include "world/actors/Property.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/model/ActorRes.h"
#include "world/scene/navigation/MapMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

namespace {

constexpr float kImpactTime = 3;
constexpr float kKnockBackDistance = 8;
constexpr float kKnockBackSpeed = 20;
// The parts of a split number spread over this many seconds.
constexpr float kSplitTime = 0.6f;
// Skills of a higher type, such as those for friends, never start the normal attacks.
constexpr int kLastAttackType = 3;

// How one kind of number is shown.
struct NumberStyle {
  DigPerfor::Type kind;
  enumDamageType onPlayer;
  enumDamageType byPlayer;
  // A log format that takes the target's name and the value; null logs nothing.
  const char* warning = nullptr;
  // Without it the number is shown as 0 and in one part, whatever value was sent.
  bool hasValue = false;
  bool isAttack = false;  // It marks the caster as one who attacks the player.
  bool isDamage = false;
};

const NumberStyle* StyleOf(uint32_t kind) {
  using enum enumDamageType;
  using Kind = DigPerfor::Type;
  static constexpr char kWarded[] = "{0} Be immune hp: {1}";
  static constexpr NumberStyle kStyles[] = {
      {Kind::addHp, hure, hure, "{0} Add hp: {1}", true},
      {Kind::reduceHp, selfDamaged, damage, nullptr, true, true, true},
      {Kind::cirit, selfCirtDamaged, cirtDamage, nullptr, true, true, true},
      {Kind::doge, selfNoHited, noHit, "{0} Be doge hp: {1}", true, true},
      {Kind::absorb, selfShief, Shief, "{0} Be absorb hp: {1}"},
      {Kind::immune, selfImmune, immune, kWarded},
      {Kind::rallhurt, selfrallhurt, rallhurt, kWarded},
      {Kind::invincible, invincible, invincible, kWarded},
      {Kind::effectivearea, block, block, kWarded},
  };
  // A kind that is not in the table gives null, and ShowNumbers passes over it.
  for (const NumberStyle& style : kStyles) {
    if (static_cast<uint32_t>(style.kind) == kind) return &style;
  }
  return nullptr;
}

// Needs at least one part. The first shows at once and the rest by timer: 100 in three parts shows
// 33 at 0, 0.2 and 0.4 s, as the division drops the remainder.
void ShowInParts(enumDamageType type, int value, int parts, const Ref<Actor>& target, bool ofBuff) {
  const auto show = [=] { DamageNumMgr::Inst().ShowDamage(type, value / parts, target, ofBuff); };
  show();
  for (int part = 1; part < parts; ++part) GameTimer::Inst().AddCallBack({target, show}, kSplitTime / parts * part);
}

bool IsRemotePlayer(const Ref<Actor>& actor) {
  return actor && actor->GetEnumActorType() == enumSceneSpriteType::REMOTEPLAYER;
}

// Accepts an empty reference, so callers can pass on the outcome of a lookup as it is.
void SelectIfAlive(const Ref<Actor>& actor) {
  if (actor && !actor->IsDead()) actor->SelectedEvent();
}

void KnockBack(const Ref<Actor>& target, Vec3 direction) {
  const Vec3 from = target->GetPosition();
  // The direction is flattened and brought to length 1, so its height and size don't affect the
  // distance; the map's ray cast settles the end point.
  const Vec3 to = MapMgr::Inst().RayCastNearestEndPos(from, from + Normalized(Flat(direction)) * kKnockBackDistance);
  ActorMoveMgr::Inst().Skill_SetMoveData(target, to, kKnockBackSpeed);
}

// The player turns on an attacker when nothing is selected, and on an attacking player rather than on a monster.
void OnPlayerStruck(const Ref<Player>& player, const Ref<Actor>& attacker) {
  const bool byPlayer = IsRemotePlayer(attacker);
  if (byPlayer) {
    UIPkMgr::Inst().BeAttacked(attacker->GetActorId());
    player->InHitedState(true);
  }
  // Sent before the check for death, so that listeners also hear of the blow that kills.
  GameEvent::Inst().DispatchEvent(enumGameEvent::Player_Info_Update, player->GetProperty());

  // The blow that fells her turns her on nobody: she gets up out of the fight.
  if (player->IsDead()) return;
  const bool fightBack = byPlayer && !player->AutoFight();
  if (player->CurrentSelectedActorId == 0) {
    // With nothing selected, a monster is always answered, but a player only while auto-fight is
    // off.
    if (fightBack || !byPlayer) SelectIfAlive(attacker);
    return;
  }
  const Ref<Actor> selected = ActorMgr::Inst().FindActor(player->CurrentSelectedActorId);
  // If the selected actor has left the scene, the selection stays as it is.
  if (fightBack && selected && !IsRemotePlayer(selected)) SelectIfAlive(attacker);
}

void SelectNearest(const Ref<Actor>& player, const UseSkillResult& result) {
  List<Ref<Actor>> struck;
  for (const UseSkillResult::Target& entry : result.targets()) {
    if (const Ref<Actor> target = ActorMgr::Inst().FindActor(entry.targetCid())) struck.Add(target);
  }
  struck.Reverse();
  // Only the nearest is considered: if it is dead, nothing is selected, even if another target
  // lives.
  SelectIfAlive(ActorMgr::Inst().GetNearest(struck, player->GetPosition()));
}

}  // namespace

SkillHurt::SkillHurt(Ptr<SkillDB> skilldb) : mSkillDB(std::move(skilldb)) {}

// The report names the skill, the hit, the attacker and the targets, but no amount of damage; the
// numbers shown come from the server's result.
void SkillHurt::HurtBalance(const CSkillHurtData& hurtdata) const {
  SyncSkillTargetList report;
  report.set_skillId(hurtdata.skillid);
  report.set_skillDamageCount(hurtdata.index);
  report.targetCids() = hurtdata.allTargets;
  report.set_attackerCid(hurtdata.attackerId);
  GameNetWork::Inst().SendDataToLogicServer(report);
}

void SkillHurt::NetHurtBalance(const UseSkillResult& skillResult) const {
  const Ref<Actor> caster = ActorMgr::Inst().FindActor(skillResult.userCid());
  // The caster may have left the scene. The targets still react then, so each use of the caster
  // below has to allow for an empty reference.
  const bool byMainPlayer = caster && caster->IsMain();
  if (IsRemotePlayer(caster) && mSkillDB->processtype == SkillProcess::Hook) {
    SkillMgr::Inst().UpdateCasts(skillResult.userCid(), mSkillDB->id);
  }
  if (caster && caster->IsPlayerOwner()) UIPkMgr::Inst().AttackOthers(skillResult.targets());

  bool pickNearest = false;
  // The turn also counts entries that are skipped below, so a target's effect depends on its place
  // in the result and not on who is present.
  for (int turn = 0; turn < skillResult.targets().Count(); ++turn) {
    const UseSkillResult::Target& entry = skillResult.targets()[turn];
    const Ref<Actor> target = ActorMgr::Inst().FindActor(entry.targetCid());
    if (!target || !target->GetProperty()) continue;

    ShowImpact(target, turn);
    if (IsRemotePlayer(caster)) caster->CurrentSelectedActorId = entry.targetCid();
    // Must precede OnPlayerStruck, which hands these properties to the listeners of the update
    // event.
    target->GetProperty()->SetAttrs(entry.creatureAttr(), {});
    AudioMgr::Inst().PlayEffectId(caster, target, target->GetProperty()->audioAttacked(), target->GetTransform(), 1,
                                  target->audioRatio);

    bool flinches = false;
    if (!IsHelpful()) {
      // Comes before OnPlayerStruck, which asks whether the player is dead.
      flinches = React(target, entry.BeDead());
      if (target->IsMain()) OnPlayerStruck(Cast<Player>(target), caster);
      // The choice waits until after the loop, when all the targets have their new attributes and
      // can be compared. One struck target is enough to ask for it.
      pickNearest |= byMainPlayer && !target->IsMain() && caster->CurrentSelectedActorId == 0;
    }
    // After the death, which stops every move.
    if (entry.isDeadBeback() && entry.has_bebackDir()) KnockBack(target, ActorStatic::ToVector3(entry.bebackDir()));
    // ShowNumbers has to stay on the left: behind flinches, the numbers would be lost for targets
    // that die, are frozen or are hit by a buff.
    if (ShowNumbers(caster, target, entry.digPerfors()) && flinches) {
      target->ToHurt();
      target->GetRes()->Flash();
    }
  }
  // A blow of hers that lands after she has fallen chooses no target and starts no attacks: those would outlive the
  // fall, and she would get up in the fight.
  if (byMainPlayer && caster->IsDead()) return;
  // Comes before SteerAutoFight, which goes by the player's current selection.
  if (pickNearest) SelectNearest(caster, skillResult);
  if (byMainPlayer && mSkillDB->skilltype != 0) SteerAutoFight(caster, !skillResult.targets().IsEmpty());
}

// Types 4 to 7 and 9 count as helpful; 8, dead enemies, lies between them and does not.
// SkillDB::IsSkillHurt draws the line elsewhere and leaves out type 4 alone.
bool SkillHurt::IsHelpful() const {
  const int type = mSkillDB->type;
  return (type >= SkillType::SelfAndFriends && type <= SkillType::FriendsDeadOrAlive) || type == SkillType::Team;
}

void SkillHurt::ShowImpact(const Ref<Actor>& target, int turn) const {
  const List<std::string>& paths = mSkillDB->behiteffect;
  if (paths.IsEmpty() || FightHelper::Inst().ShieldingEffect(target)) return;
  if (mSkillDB->behitType == 1) {
    // With two paths, the targets at 0, 1 and 2 get effects 0, 1 and 0. The slot is the turn's own
    // even where the first path stands in for a blank one, so anchor and scale still come from
    // that slot.
    return ShowImpactEffect(target, SkillDB::EffectInTurn(paths, turn), turn % paths.Count());
  }
  for (int slot = paths.Count() - 1; slot >= 0; --slot) ShowImpactEffect(target, paths[slot], slot);
}

// The slot also indexes the anchors and scales, so the display row needs one of each for every
// path that isn't blank.
void SkillHurt::ShowImpactEffect(const Ref<Actor>& target, const std::string& path, int slot) const {
  if (path.empty()) return;
  const Vec3 feet = target->GetPosition();
  const Vec3 anchor = target->GetAnchor(mSkillDB->behitanchor[slot]);
  // The value 1 leaves the effect where the blow landed; with others it moves along with the
  // target.
  const bool staysBehind = mSkillDB->behitFollow == 1;
  const Ref<Effect> effect = EffectMgr::Inst().CreateEffect(path, kImpactTime);
  effect->LookDirection(target->GetForwad());
  effect->SetPosition(staysBehind ? anchor : feet);
  // The offset is the anchor's height above the feet: an anchor at 3 over feet at 1 gives 2.
  if (!staysBehind) effect->SetFollowTarget(target, anchor.y - feet.y);
  if (mSkillDB->behitScale[slot] == 0) effect->SetScale(Vec3(target->GetRadius()));
}

// Tells whether the target may flinch; the caller still waits for ShowNumbers to report damage. A
// frozen target flashes here but does not flinch.
bool SkillHurt::React(const Ref<Actor>& target, bool dies) const {
  if (dies) {
    target->ToDead();
    return false;
  }
  if (mSkillDB->buffblood != 0) return false;
  if (!target->HasBuffEffect(BuffMgr::frozen)) return true;
  target->GetRes()->Flash();
  return false;
}

bool SkillHurt::ShowNumbers(const Ref<Actor>& caster, const Ref<Actor>& target, const List<DigPerfor>& numbers) const {
  const bool onPlayer = target->IsMain();
  const bool isShown = onPlayer || (caster && caster->IsPlayerOwner());
  bool damageSeen = false;
  for (const DigPerfor& number : numbers) {
    const NumberStyle* style = StyleOf(number.type());
    if (!style) continue;
    // Noted before the test for display, so that targets in other players' fights flinch too,
    // though their numbers stay hidden.
    damageSeen |= style->isDamage;
    if (style->warning) Log::Warning(style->warning, target->GetActorName(), number.value());
    if (!isShown) continue;

    const int value = style->hasValue ? static_cast<int>(number.value()) : 0;
    // A count of 0 in the row means one part; passed on as it is, it would divide by zero.
    const int parts = style->hasValue ? std::max(mSkillDB->bloodCount, 1) : 1;
    const bool ofBuff = style->isDamage && mSkillDB->buffblood == 1;
    ShowInParts(onPlayer ? style->onPlayer : style->byPlayer, value, parts, target, ofBuff);
    // A dodged attack counts here too, although it does no damage.
    if (onPlayer && caster && style->isAttack && mSkillDB->isSkillHurt()) {
      Cast<Player>(target)->attackList->Add(caster->GetActorId());
    }
  }
  return damageSeen;
}

// A blow on a living target starts the normal attacks, and its death ends them. A blow that lands after the player
// has set out on a route does not: it was struck before the order to go, and the attacks would end the walk.
void SkillHurt::SteerAutoFight(const Ref<Actor>& player, bool hitSomething) const {
  FightHelper& fight = FightHelper::Inst();
  const Ref<Actor> selected = ActorMgr::Inst().FindActor(player->CurrentSelectedActorId);
  // An id of 0 or of an actor that has left is treated like a dead target.
  if (!selected || selected->IsDead()) {
    // Ends only the normal attacks; another mode of auto-fight carries on.
    if (fight.InAutoFightNormal()) player->set_AutoFight(false);
  } else if (fight.CurrentAFM == FightHelper::AutoFightMode::None && hitSomething &&
             mSkillDB->type <= kLastAttackType && !PlayerAction::Has(PlayerAction::enum_mapfind)) {
    fight.AutoFightNormal();
  }
}

}  // namespace kelm
