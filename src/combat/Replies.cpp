// Buffs, charged skills, the combo's end, the main player's fight state and its pet.
#include "net/Replies.h"

#include <algorithm>

#include "combat/AttackLib.h"
#include "combat/GameHelper.h"
#include "combat/autofight/FightHelper.h"
#include "combat/buffs/BuffMgr.h"
#include "config/tables/Msg.h"
#include "core/Log.h"
#include "protocol/Combat.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"

namespace kelm::LogicNetHandle {
namespace {

constexpr int kMsgLeftCombat = 100841;
constexpr int kMsgEnteredCombat = 100842;
constexpr float kStateTipSeconds = 2;

// Shows no tip if the message has no row.
void ShowFightState(bool inCombat) {
  const auto message = ConfigMgr::GetMsgMsgCfg(inCombat ? kMsgEnteredCombat : kMsgLeftCombat);
  if (!message) return;
  // A copy, because the replacements below write in place and the row is to stay as configured.
  std::string text = message->content;
  if (inCombat) {
    // The row writes its colours in braces.
    std::ranges::replace(text, '{', '[');
    std::ranges::replace(text, '}', ']');
  }
  FightHelper::Inst().ShowStateTip(text, kStateTipSeconds);
}

}  // namespace

ON_REPLY(OnCreatureUpdateState, CreatureUpdateState) {
  const Ref<Player> player = ActorMgr::Inst().GetPlayerMain();
  // Any state but en_Not counts as fighting.
  player->IsFightState = reply.isFightState() != CreatureUpdateState::enState::en_Not;
  ShowFightState(player->IsFightState);
  // The attackers are remembered only for the length of a fight. Otherwise a search for the
  // nearest one could return an enemy from an earlier fight.
  if (!player->IsFightState) player->attackList->Clear();
}

ON_REPLY(LOGIC_TO_CLIENT_SKILL_STOP_USE, BroadcastUseSkillStop) {
  const Ref<Actor> actor = ActorMgr::Inst().FindActor(reply.userCid());
  // The reply may name an actor that is not in the scene. It is then dropped with a warning, and
  // no step is stored.
  if (!actor) return Log::Warning("An attack by actor {0}, who is not here", reply.userCid());
  actor->m_attackuse = static_cast<int>(reply.stopStep());
}

ON_REPLY(OnNotifySkillCharge, NotifySkillXuqiStart) {
  // Charging is only a matter of display, so a reply about an absent actor is dropped without a
  // warning. The same goes for the break below.
  if (const Ref<Actor> actor = ActorMgr::Inst().FindActor(reply.cid())) GameHelper::ChargePower(actor, reply);
}

ON_REPLY(OnNotifySkillChargeBreak, NotifySkillXuqiStop) {
  if (const Ref<Actor> actor = ActorMgr::Inst().FindActor(reply.cid())) GameHelper::ChargePowerBreak(actor, reply);
}

// The pet is known from the creature batches alone.
ON_COMMAND(LOGIC_TO_CLIENT_PET_INFO, PetInfoUpdate) {}

// Buffs.

ON_REPLY_TO(LOGIC_TO_CLIENT_START_BUFF_BAG, OnBuffStartBroadCast, BuffBagDetailInfo) {
  // The buff replies are passed on whole; finding the actors they concern is left to BuffMgr.
  BuffMgr::Inst().OnBeginBuffBroadCast(reply);
}

// The start and the end of a buff bag carry the same message type, so the command alone tells them
// apart, and each must keep its own handler.
ON_REPLY_TO(LOGIC_TO_CLIENT_END_BUFF_BAG, OnBuffEndBroadCast, BuffBagDetailInfo) {
  BuffMgr::Inst().OnEndBuffBroadCast(reply);
}

// Nothing shows a buff that failed to take hold.
ON_COMMAND(LOGIC_TO_CLIENT_MISS_BUFF_BAG, OnBuffMissBroadCast) {}

ON_REPLY(OnBuffListNotify, CreatureBuffListRsp) { BuffMgr::Inst().BuffListNotify(reply); }

ON_REPLY(OnBuffResultBroadCast, UseBuffResult) { BuffMgr::Inst().OnBuffResultBroadCast(reply); }

ON_REPLY(OnAiPlayIdleBroadCast, AiPlayIdleInfo) { BuffMgr::Inst().OnAiPlayIdleBroadCast(reply); }

ON_REPLY(OnBuffReplaceNormalSkills, BuffReplaceNormalSkills) { BuffMgr::Inst().OnBuffReplaceNormalSkills(reply); }

ON_REPLY(OnNotifyUseMagicBallSkill, NotifyUseMagicBallSkill) { BuffMgr::Inst().OnNotifyUseMagicBallSkill(reply); }

// Here too the start and the end share one message type, and swapping the two commands would still
// compile.
ON_REPLY_TO(LOGIC_TO_CLIENT_START_CHANGE_BODY, OnNotifyChangeBodyStart, NotifyChangeBody) {
  BuffMgr::Inst().OnNotifyChangeBodyStart(reply);
}

ON_REPLY_TO(LOGIC_TO_CLIENT_END_CHANGE_BODY, OnNotifyChangeBodyEnd, NotifyChangeBody) {
  BuffMgr::Inst().OnNotifyChangeBodyEnd(reply);
}

}  // namespace kelm::LogicNetHandle
