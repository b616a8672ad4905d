/*
 * Keeps one Buff per server instance id in mBuffInstId2Buff, and beside it a stack count per bag
 * in each receiver's BUFFBagDict. Begin notices and full lists go through OnBeginBuffBroadCast and
 * AddBuffStateBag to AddBuff; end notices go through RemoveBuffStateBag to DropStack. The effect
 * bits belong to the bag and not to the instance, so they are cleared only when its last stack
 * goes. Invisibility is switched by comparing the bits before a change with those after it, which
 * is why they are read first.
 */
#include "combat/buffs/BuffMgr.h"

#include "combat/GameHelper.h"
#include "combat/autofight/FightHelper.h"
#include "combat/buffs/Buff.h"
#include "config/tables/Skill.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Clock.h"
#include "features/settings/SettingData.h"
#include "protocol/Combat.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using Change = BuffAction::BuffActionType;

// Silence is not in this list, so a bag that only silences does not stop its receiver's movement
// in AddBuff.
bool IsControlled(const Actor& actor) {
  for (const int effect : {BuffMgr::dizzy, BuffMgr::frozen, BuffMgr::Winding, BuffMgr::paralysis, BuffMgr::chaos}) {
    if (actor.HasBuffEffect(effect)) return true;
  }
  return false;
}

void Announce(Change change, uint32_t bagId, uint64_t actorId) {
  GameEvent::Inst().DispatchEvent(enumGameEvent::Player_Buff_Update, BuffAction{change, bagId, actorId});
}

// Stores a fresh entry over the earlier one and carries only the count on: the first instance of a
// bag gets Num 1, a second one finds 1 and stores 2. A Num set by the caller is overwritten.
void CountStack(Actor& receiver, BuffInstData entry) {
  const Ptr<BuffInstData> earlier = receiver.BUFFBagDict.GetOr(entry.BuffStateBagId);
  entry.Num = earlier ? earlier->Num + 1 : 1;
  receiver.BUFFBagDict.Set(entry.BuffStateBagId, New<BuffInstData>(entry));
}

}  // namespace

bool BuffMgr::UnInit() {
  // The dictionary is emptied before the loop, which walks the old contents, so nothing that
  // StopEffect sets off can find or change the entries being walked.
  for (const auto& [instId, buff] : std::exchange(mBuffInstId2Buff, {})) buff->StopEffect();
  return true;
}

Row<SkillBuffConfig> BuffMgr::GetBuffCfg(uint32_t buffStateBagId) const {
  // For an unknown id this logs and returns an empty row. AddBuffStateBag asks ConfigMgr itself,
  // so a bag it turns away does not reach this log.
  const auto row = ConfigMgr::GetSkillBuffCfg(static_cast<int>(buffStateBagId));
  if (!row) Log::Error("Not-existed buffStateBagId: {0}", buffStateBagId);
  return row;
}

void BuffMgr::OnBeginBuffBroadCast(const BuffBagDetailInfo& info) {
  const Ref<Actor> receiver = ActorMgr::Inst().FindActor(info.recver_cid());
  AddBuffStateBag(info.buff_bag_inst_id(), info.buff_bag_id(), info.continuance_time(), info.delayed_time(), receiver);
}

void BuffMgr::OnEndBuffBroadCast(const BuffBagDetailInfo& info) {
  RemoveBuffStateBag(info.buff_bag_inst_id(), info.buff_bag_id(), info.recver_cid());
}

void BuffMgr::BuffListNotify(const CreatureBuffListRsp& reply) {
  for (const msgBuffList& creature : reply.list()) {
    for (BuffBagDetailInfo info : creature.info()) {
      // The receiver's id is taken from the enclosing list and written into a copy of the entry,
      // which can then be handled just like a begin notice.
      info.set_recver_cid(creature.cid());
      OnBeginBuffBroadCast(info);
    }
  }
}

void BuffMgr::AddBuffStateBag(uint32_t instId, uint32_t bagId, uint64_t continuance, uint32_t delay,
                              const Ref<Actor>& receiver) {
  // Things and drops have no model holder, and take no buffs.
  if (!receiver || !receiver->GetRes() || !ConfigMgr::GetSkillBuffCfg(static_cast<int>(bagId))) return;
  AddBuff(instId, bagId, continuance, delay, receiver);
}

void BuffMgr::AddBuff(uint32_t instId, uint32_t bagId, uint64_t continuance, uint32_t delay,
                      const Ref<Actor>& receiver) {
  const Ptr<Buff> buff = New<Buff>();
  // An instance that is already known is ignored as a whole. A list that repeats a live buff
  // therefore neither adds a stack nor restarts its time.
  if (!mBuffInstId2Buff.TryAdd(instId, buff)) return;

  const bool wasInvisible = receiver->HasBuffEffect(Invisible);
  GameHelper::AddBuff(receiver, static_cast<int>(bagId));
  CountStack(*receiver, {bagId, instId, continuance, Clock::RealTime(), delay});
  buff->Init(instId, GetBuffCfg(bagId), continuance, delay, receiver);
  Announce(Change::Add, bagId, receiver->GetActorId());

  // This looks at the receiver's state after the bag is added, not at what the bag itself does, so
  // a harmless bag on an actor that is already dizzy stops it again.
  if (IsControlled(*receiver)) {
    if (receiver->IsMain()) PlayerAction::Stop_mapfind(true, true);
    ActorMoveMgr::Inst().StopMove(receiver, true, true, true);
  }
  if (!wasInvisible && receiver->HasBuffEffect(Invisible)) receiver->ToInvisible();
  if (receiver->IsMain()) FightHelper::Inst().CheckPlayerBuffNotRide();
}

void BuffMgr::RemoveBuffStateBag(uint32_t instId, uint32_t bagId, uint64_t receiverId) {
  const Ptr<Buff> buff = mBuffInstId2Buff.GetOr(instId);
  if (!buff) return;
  // The entry goes first, so a second end notice for the same instance returns above and cannot
  // take another stack off the bag.
  mBuffInstId2Buff.Remove(instId);
  buff->StopEffect();

  const Ref<Actor> receiver = ActorMgr::Inst().FindActor(receiverId);
  // With the receiver gone there is no stack to count, and listeners are told that the bag was
  // removed.
  const bool isGone = !receiver || DropStack(receiver, bagId);
  Announce(isGone ? Change::Remove : Change::Add, bagId, receiverId);
}

bool BuffMgr::DropStack(const Ref<Actor>& receiver, uint32_t bagId) {
  // The count is lowered in place: of 3 stacks 2 are left, and the bits stay. A bag with one
  // stack, or with no entry, goes on to the full removal.
  if (const Ptr<BuffInstData> entry = receiver->BUFFBagDict.GetOr(bagId); entry && entry->Num > 1) {
    --entry->Num;
    return false;
  }

  const bool wasInvisible = receiver->HasBuffEffect(Invisible);
  const bool wasControlled = IsControlled(*receiver);
  GameHelper::RemoveBuff(receiver, static_cast<int>(bagId));
  // This must come before the loop below, which would otherwise give the removed bag's own effects
  // back.
  receiver->BUFFBagDict.Remove(bagId);
  // Other bags may give the same effects.
  for (const auto& [otherId, entry] : receiver->BUFFBagDict) GameHelper::AddBuff(receiver, static_cast<int>(otherId));

  if (wasInvisible && !receiver->HasBuffEffect(Invisible)) receiver->ToVisible();
  FightHelper& fight = FightHelper::Inst();
  // Control counts as ended only if no remaining bag still gives it, which is known only after the
  // loop has put the other bags' effects back.
  if (receiver->IsMain() && wasControlled && !IsControlled(*receiver) && fight.InIntelligenceFight()) {
    fight.ReliveToAutoFight = SettingData::Inst().reliveToAutoFight;
  }
  return true;
}

void BuffMgr::RemoveActorBuff(const Ref<Actor>& receiver) {
  // The actor's ice, if any, ends with its model's reset, which follows.
  for (const auto& [instId, buff] : mBuffInstId2Buff) {
    if (buff->GetRecver() != receiver) continue;
    buff->StopEffect();
    mBuffInstId2Buff.Remove(instId);
  }
}

// Looks through the live instances, since each tracks its own ice. RemoveBuffStateBag takes a buff
// out before stopping it, so a buff that ends that way is not counted here during its own
// StopEffect.
bool BuffMgr::IceHeld(const Ref<Actor>& receiver) const {
  return mBuffInstId2Buff.Values().Exists(
      [&](const Ptr<Buff>& buff) { return buff->GetRecver() == receiver && buff->HoldsIce(); });
}

}  // namespace kelm
