// BuffMgr's handling of what buffs do: their ticks, magic balls, and changes of body and of skill.
#include "combat/autofight/FightHelper.h"
#include "combat/buffs/BuffMgr.h"
#include "combat/effects/SkillBall.h"
#include "combat/numbers/DamageNumMgr.h"
#include "combat/skills/SkillDB.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/SkillMgr.h"
#include "config/tables/Monster.h"
#include "config/tables/Skill.h"
#include "core/Log.h"
#include "protocol/Combat.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/EffectMgr.h"

namespace kelm {
namespace {

// How one kind of tick is shown. onPlayer is used when the target is the main player, onOthers for
// other targets. Without a warning nothing is logged, and without hasValue the number passed on is
// 0.
struct TickStyle {
  DigPerfor::Type kind;
  enumDamageType onPlayer;
  enumDamageType onOthers;
  const char* warning = nullptr;
  bool hasValue = false;
  bool isBuff = false;
};

using enum enumDamageType;
constexpr char kWarded[] = "{0} Be immune hp: {1}";
// A kind that has no row here is neither logged nor shown. Short rows take the defaults: an absorb
// of 250 is logged as 250 but reaches ShowDamage as 0, while an addHp of 250 is passed on as 250.
constexpr TickStyle kTickStyles[] = {
    {DigPerfor::Type::addHp, hure, hure, "{0} Add hp: {1}", true, true},
    {DigPerfor::Type::reduceHp, selfDamaged, damage, nullptr, true, true},
    {DigPerfor::Type::cirit, selfCirtDamaged, cirtDamage, "{0} Be-cirit hp: {1}", true, true},
    {DigPerfor::Type::absorb, selfShief, Shief, "{0} Be absorb hp: {1}"},
    {DigPerfor::Type::immune, selfImmune, immune, kWarded},
    {DigPerfor::Type::rallhurt, selfrallhurt, rallhurt, kWarded, true},
    {DigPerfor::Type::invincible, invincible, invincible, kWarded},
    {DigPerfor::Type::effectivearea, block, block, kWarded},
};

void ShowTick(const Ref<Actor>& target, const DigPerfor& number, bool isPlayersDoing) {
  for (const TickStyle& style : kTickStyles) {
    if (static_cast<uint32_t>(style.kind) != number.type()) continue;
    if (style.warning) Log::Warning(style.warning, target->GetActorName(), number.value());
    // The log line above is written for all targets, but a number appears only if the player is
    // the target or the player's side caused the tick. A stranger healing another stranger is
    // logged and shows nothing.
    if (!target->IsMain() && !isPlayersDoing) return;
    const int value = style.hasValue ? static_cast<int>(number.value()) : 0;
    DamageNumMgr::Inst().ShowDamage(target->IsMain() ? style.onPlayer : style.onOthers, value, target, style.isBuff);
  }
}

// Nothing for a thing or a drop.
Ref<Actor> FindCreature(uint64_t id) {
  // The callers use GetProperty without testing it again, and rely on the check made here.
  const Ref<Actor> actor = ActorMgr::Inst().FindActor(id);
  return actor && actor->GetProperty() ? actor : nullptr;
}

}  // namespace

void BuffMgr::OnBuffResultBroadCast(const UseBuffResult& result) {
  const Ref<Actor> caster = FindCreature(result.userCid());
  // The caster may be unknown here. The results are still applied to the targets, but then only
  // ticks on the main player show numbers.
  const bool isPlayersDoing = caster && (caster->IsMain() || caster->IsPlayerOwner());
  for (const UseBuffResult::Target& entry : result.targets()) {
    const Ref<Actor> target = FindCreature(entry.targetCid());
    if (!target) continue;
    // The IsDead test keeps an actor that is already dead from being sent into death a second time
    // when later results still mark it as dead.
    if (entry.BeDead() && !target->IsDead()) target->ToDead();
    target->GetProperty()->SetAttrs(entry.creatureAttr(), {});
    // The numbers come after the attributes are set, so the target already has its new values when
    // they appear.
    for (const DigPerfor& number : entry.digPerfors()) ShowTick(target, number, isPlayersDoing);
  }
}

void BuffMgr::OnAiPlayIdleBroadCast(const AiPlayIdleInfo& info) {
  if (const Ref<Actor> actor = FindCreature(info.cid())) actor->ChangeState(enumActorState::LEISURE);
}

void BuffMgr::OnBuffReplaceNormalSkills(const BuffReplaceNormalSkills& notice) {
  // Only the main player's skill data is kept in m_playerSkillData, so a notice about another
  // character must not touch it.
  if (notice.cid() != GameData::playerProperty()->id) return;
  GameData::Inst().m_playerSkillData->ReplaceSkillCellData(notice.oldSkill(), notice.newSkill());
}

void BuffMgr::OnNotifyUseMagicBallSkill(const NotifyUseMagicBallSkill& notice) {
  const int skillId = static_cast<int>(notice.skillId());
  const Ref<Actor> actor = FindCreature(notice.charId());
  // The row is checked before GetSkillDB is asked, because the skill is used below without a
  // further test.
  if (!actor || !ConfigMgr::GetSkillSkillCfg(skillId)) return;

  const Ptr<SkillDB> skill = SkillMgr::Inst().GetSkillDB(skillId);
  const bool isHidden = FightHelper::Inst().ShieldingEffect(actor);
  // When the actor's effects are shielded, the skill's own effect path is not used, yet the ring
  // is still created: its node carries the SkillBall, which is told to stay hidden.
  const std::string path = isHidden ? "" : skill->prepeffect.GetOr(0);
  const Ref<Effect> ring = EffectMgr::Inst().CreateEffect(path, skill->prepeffecttime.GetOr(0));
  ring->LookDirection(actor->GetForwad());
  ring->SetPosition(actor->GetAnchor(skill->prepanchor.GetOr(0)));
  // The ring first gets the actor's facing and the anchor's position, and only then follows the
  // actor, so the SkillBall starts on a ring that is already in place.
  ring->SetFollowTarget(actor);
  ring->gameObject()->AddComponent<SkillBall>()->Init(actor, skill, isHidden);
}

void BuffMgr::OnNotifyChangeBodyStart(const NotifyChangeBody& notice) {
  const Ref<Actor> actor = FindCreature(notice.charId());
  const auto monster = ConfigMgr::GetMonsterMonsterCfg(static_cast<int>(notice.change_body_id()));
  // An id without a monster row leaves the actor's look as it is.
  if (!actor || !monster) return;
  // SetFacadeStr only describes the new look, with the monster's resource as its one filled part;
  // ExecFacadeUpdate then carries it out.
  actor->GetProperty()->SetFacadeStr(monster->monsterResource, "", "", "", "", "", "", "", "");
  actor->GetProperty()->ExecFacadeUpdate();
}

// Nothing is saved when a change of body starts, so the end relies on the actor's property alone
// and does not need to have seen the start.
void BuffMgr::OnNotifyChangeBodyEnd(const NotifyChangeBody& notice) {
  const Ref<Actor> actor = FindCreature(notice.charId());
  if (!actor) return;
  actor->GetProperty()->ExecFacadeWithId();
  actor->GetProperty()->ExecFacadeUpdate();
}

}  // namespace kelm
