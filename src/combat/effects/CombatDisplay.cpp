// GameHelper's displays: charged skills, ground warnings and fields of view.
#include "combat/GameHelper.h"
#include "combat/autofight/FightHelper.h"
#include "combat/controls/SkillWarning.h"
#include "combat/effects/VisionField.h"
#include "combat/skills/SkillDB.h"
#include "combat/skills/SkillMgr.h"
#include "config/tables/Chat.h"
#include "config/tables/Skill.h"
#include "protocol/Combat.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorStatic.h"
#include "world/presentation/EffectMgr.h"

namespace kelm::GameHelper {
namespace {

// Places the charge effect in one of two ways. With contFollow at 1 or more and contRotate below
// 1, it is hung on the actor's anchor. Otherwise it is set down where the anchor is now, turned to
// where the actor looks, and given the actor to follow if contFollow asks for that.
void ShowChargeEffect(const Ref<Actor>& actor, const SkillDisplayConfig& display) {
  const Ref<Effect> effect = EffectMgr::Inst().CreateEffect(display.contFfect, Effect::kUntilRemoved);
  const bool follows = display.contFollow >= 1;
  if (follows && display.contRotate < 1) {
    actor->AddAnchor(effect, display.contChor);
  } else {
    effect->LookDirection(actor->GetForwad());
    effect->SetPosition(actor->GetAnchor(display.contChor));
    if (follows) effect->SetFollowTarget(actor);
  }
  effect->SetBreakLinkActor(actor);
}

void ShowChargeTip(int skillId) {
  const auto skill = ConfigMgr::GetSkillSkillCfg(skillId);
  if (!skill || skill->infomationId < 1 || skill->prepare < 1) return;
  const auto tip = ConfigMgr::GetChatInformationCfg(skill->infomationId);
  // The table's time is in thousandths of what the tip takes: 2500 becomes 2.5.
  if (tip) FightHelper::Inst().ShowSkillTip(tip->content, static_cast<float>(tip->time) / 1000);
}

}  // namespace

void ChargePower(const Ref<Actor>& self, const NotifySkillXuqiStart& data) {
  if (self->IsDead() || self->IsMain()) return;
  self->ChangeState(enumActorState::ATTACK_CHARGE);
  // The message holds a direction but SkillLookPoint takes a point, so the direction is added to
  // the actor's position.
  if (data.has_dir()) self->SkillLookPoint(self->GetPosition() + ActorStatic::ToVector3(data.dir()));

  const int skillId = static_cast<int>(data.skillid());
  if (const auto display = ConfigMgr::GetSkillDisplayCfg(skillId)) ShowChargeEffect(self, *display);
  ShowChargeTip(skillId);
}

void ChargePowerBreak(const Ref<Actor>& self, const NotifySkillXuqiStop&) {
  if (self->IsDead() || self->IsMain() || !self->GetLogicState()) return;
  // A stop may come when the actor has already left its charge, and must not push it out of what
  // it does now.
  if (self->GetLogicState()->GetLogicState(enumActorLogicState::Charge)) self->ChangeState(enumActorState::ATTACK_IDLE);
}

void SkillWarning(const Ref<Actor>& actor, Vec3 targetPos, uint32_t skillId, const List<Vector3PB>& netPoints) {
  const auto warn = [&](Vec3 point, float radius) {
    // The class needs its kelm:: here, because this function has the same name.
    Node::Create("SkillWarning")->AddComponent<kelm::SkillWarning>()->Init(actor, point, skillId, radius);
  };
  const Ptr<SkillDB> skill = SkillMgr::Inst().GetSkillDB(static_cast<int>(skillId));
  const List<float>& values = skill->rangetypevalues;

  if (skill->rangetype == SkillRange::ServerPoints) {
    for (const Vector3PB& point : netPoints) warn(ActorStatic::ToVector3(point), values.GetOr(0));
  } else if (skill->rangetype == SkillRange::SetPoints) {
    // Each point is an angle, a distance and a radius.
    const Vec3 ahead = Normalized(Flat(actor->GetForwad()));
    // The values {0, 5, 2, 90, 3, 1} give a mark of radius 2 five units ahead, and one of radius 1
    // three units away at 90 degrees. The bound i + 2 leaves out an unfinished group at the end:
    // of 7 values, 6 are used.
    for (int i = 0; i + 2 < values.Count(); i += 3) {
      warn(actor->GetPosition() + AngleAxis(values[i], kUp) * ahead * values[i + 1], values[i + 2]);
    }
  } else {
    warn(targetPos, 0);
  }
}

void ShowVision(const Ref<Actor>& actor) {
  // A monster that changes its body loads a model again.
  if (actor->VField) return;
  const Ref<Node> node = Node::Create("VisionField");
  node->KeepAcrossScenes();
  // InitData enters the field in actor->VField, which is what the check above finds on the next
  // call.
  node->AddComponent<VisionField>()->InitData(actor);
}

// The turn is added to the model's present one: two calls with 30 turn it by 60.
void SkillRotate(const Ref<Actor>& actor, float angle) {
  if (const Ref<Node> model = actor->GetTransform()) {
    model->SetLocalRotation(model->LocalRotation() * AngleAxis(angle, kUp));
  }
}

}  // namespace kelm::GameHelper
