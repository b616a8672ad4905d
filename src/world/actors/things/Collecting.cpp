// Gathering: choosing what to offer on the main button, and following the button and the server from there.
#include "config/tables/Thing.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "hud/prompts/MainTipsMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/things/NormalThings.h"
#include "world/actors/things/ThingsResourceMgr.h"
#include "world/presentation/EffectMgr.h"
#include "world/scene/routing/PlayerAction.h"
#include "world/scene/triggers/TlocalCollect_114.h"

namespace kelm {

// A collectable's button is this plus its CollectSkillType.
constexpr int kCollectButtons = 570120000;
constexpr float kMiningEffectSeconds = 20;

// The states of the server's notice.
constexpr int kOneCollected = 2;
constexpr int kCollectingOver = 4;

// The offer.

bool ThingsResourceMgr::NormalThingsUpdate() {
  // Returns true if a target is now on offer. Without a target in range, the button of the last
  // one is withdrawn.
  const Ref<NormalThings> target = ChooseTarget();
  if (!target) {
    ClearNormalCollect();
    return false;
  }
  if (GameData::player()->IsDead()) return false;
  // normalCollectID is the thing chosen now, normalTempID the one whose button is shown. They may
  // differ until StartNormalCollect brings them together, which is how it notices that an old
  // button must go.
  normalCollectID = target->GetActorId();
  if (!VerifyCollect()) return false;
  StartNormalCollect();
  return true;
}

// What a task wants comes before a resource, however much nearer that is.
Ref<NormalThings> ThingsResourceMgr::ChooseTarget() const {
  Ref<NormalThings> forTask;
  Ref<NormalThings> resource;
  for (const Ref<NormalThings>& thing : NormalThingsList()) {
    // Height does not count: with a range of 3, a thing 2 away on the ground passes even if it
    // lies far above. The loop runs to its end so that the distance of each thing is brought up to
    // date, also of those out of range.
    thing->toDistance = Length(Flat(thing->GetPosition() - GameData::player()->GetPosition()));
    const Row<ThingCollectConfig> row = thing->GetConfig();
    if (!row || thing->toDistance > static_cast<float>(row->collectRange)) continue;
    // The first match in the list wins, without comparing distances. SkillClicked clears
    // serverRefresh, so a thing already requested is not picked for a task again while that stays
    // false.
    if (!forTask && thing->serverRefresh && thing->IsWantedByTask()) forTask = thing;
    if (!resource && thing->IsLifeSkillResource()) resource = thing;
  }
  return forTask ? forTask : resource;
}

bool ThingsResourceMgr::VerifyCollect() const {
  const Ref<NormalThings> target = FindNormalThings(normalCollectID);
  // A thing without a config row and one that belongs to a task need no life skill. A thing that
  // has gone fails.
  return target && (!target->GetConfig() || target->IsTaskObject() || LifeSkillMgr::Inst().VerifyLifeSkill());
}

bool ThingsResourceMgr::VerifyStart() const {
  const Ref<NormalThings> target = FindNormalThings(normalCollectID);
  if (!target) return false;
  const Row<ThingCollectConfig> row = target->GetConfig();
  // A level equal to the one needed is enough, and without a config row no level is asked for.
  return !row || LifeSkillMgr::Inst().GetCollectSkillLevel(target->m_enumThingsType) >= row->needLevel;
}

void ThingsResourceMgr::StartNormalCollect() {
  const Ref<NormalThings> target = FindNormalThings(normalCollectID);
  if (!target || !target->GetConfig()) return;
  // The old button must be closed before normalTempID is overwritten, since that holds the only id
  // by which it can be closed.
  if (normalTempID != normalCollectID) ClearNormalCollect();
  normalTempID = normalCollectID;

  const int milliseconds = target->GetConfig()->readTime;
  fastEnd = milliseconds == 0;
  // For Mining, whose value is 2, the button is 570120002. A readTime of 3000 is passed as 3
  // seconds.
  MainTipsMgr::Inst().AddButtonId(kCollectButtons + static_cast<int>(target->m_enumThingsType), normalTempID, Any(),
                                  {this, &ThingsResourceMgr::MainBtnCallback}, static_cast<float>(milliseconds) / 1000);
}

void ThingsResourceMgr::ClearNormalCollect() {
  // Forgotten first, because closing a running button calls back with Break.
  if (const uint64_t offered = std::exchange(normalTempID, 0)) MainTipsMgr::Inst().TryClose(offered);
}

// The button.

void ThingsResourceMgr::MainBtnCallback(const Any&, MainBtnState state) {
  // The thing may have been removed while its button was up; then there is nothing to report and
  // the gathering simply ends.
  const Ref<NormalThings> target = FindNormalThings(normalCollectID);
  if (!target) {
    StopNormalCollect();
  } else if (target->collectTaskType == CollectTaskType::Collect) {
    OnServerObjectButton(*target, state);
  } else {
    OnTaskObjectButton(*target, state);
  }
}

void ThingsResourceMgr::OnServerObjectButton(NormalThings& target, MainBtnState state) {
  if (state == MainBtnState::Break) LifeSkillMgr::Inst().RequestBreakOperate(target.serverID);
  // Break, Complete and a click on a thing with no reading time all end the gathering here. For
  // such a thing it is CDing that begins it.
  const bool begins = state == MainBtnState::CDing || (state == MainBtnState::Click && !fastEnd);
  if (!begins) return StopNormalCollect();
  // Tested before the request, so that the server is not asked for something that the player
  // cannot start.
  if (!PlayerAction::CanCollect()) return;
  SkillClicked(target);
  ChangeState(target);
}

void ThingsResourceMgr::OnTaskObjectButton(NormalThings& target, MainBtnState state) {
  // Nothing is requested from the server for these: the work is started here, and its completion
  // is reported to TlocalCollect_114.
  if (state == MainBtnState::Click || state == MainBtnState::CDing) {
    StartNormalCollect();
    ChangeState(target);
    return;
  }
  StopNormalCollect();
  // StopNormalCollect clears normalTempID but not normalCollectID, so the id is still valid here.
  if (state == MainBtnState::Complete) TlocalCollect_114::CollectionFinish(normalCollectID);
}

void ThingsResourceMgr::SkillClicked(NormalThings& target) {
  target.serverRefresh = false;
  LifeSkillMgr::Inst().RequestCollectSkill(target.serverID);
}

// Sets the player to work.
void ThingsResourceMgr::ChangeState(NormalThings& target) {
  const Ref<Player> player = GameData::player();
  player->LookPoint(target.GetPosition());
  // Fishing returns before the thing's collect effect is created.
  if (target.m_enumThingsType == CollectSkillType::Fishing) return player->ToFish();

  target.CreateCollectEffect();
  if (target.m_enumThingsType != CollectSkillType::Mining) return player->ToCollect(Actor::kOwnSound);
  // The previous effect is removed before the field is overwritten, or it could no longer be
  // reached and would run out its 20 seconds.
  ClearEffect();
  effect = EffectMgr::Inst().CreateEffect("Effect/Player/Common/exf110013", kMiningEffectSeconds, player);
  player->ToDig();
}

// The end.

void ThingsResourceMgr::NotifyByServer(int state) {
  if (state != kOneCollected && state != kCollectingOver) return;
  if (state == kCollectingOver || !FindNormalThings(normalCollectID)) return StopNormalCollect();
  ClearEffect();
  if (!VerifyCollect()) return;
  // Stopping first sets normalTempID to 0 and takes the finished button away, so that the same
  // thing is then offered afresh.
  StopNormalCollect();
  StartNormalCollect();
}

// Can be entered a second time from within: closing a running button calls back with Break, which
// leads here again. By then normalTempID is 0, so the inner call closes nothing and the nesting
// ends.
void ThingsResourceMgr::StopNormalCollect() {
  if (UIMgr::Inst().GetWinShow(WinID::Qte)) UIMgr::Inst().Close(WinID::Qte);
  ClearEffect();
  GameData::player()->ToIdle();
  ClearNormalCollect();
  if (const Ref<NormalThings> target = FindNormalThings(normalCollectID)) target->ClearCollectEffect();
}

// The field is emptied before the effect is removed, so it does not keep pointing to a removed
// one. Without an effect, null is passed on.
void ThingsResourceMgr::ClearEffect() { EffectMgr::Inst().RemoveEffect(std::exchange(effect, nullptr)); }

}  // namespace kelm
