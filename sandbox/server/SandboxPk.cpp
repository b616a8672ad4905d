/*
 * Settles kills between the playing role and other players, and drives a bot's repeated attack on
 * the role. RoleKilled and RoleDies both go through MarkRed, which keeps the red list and the
 * client's view of it in step. Hunt and Strike form a chain of delayed calls on the server's
 * clock. Of sets m_server each time, and the other members rely on it, so an instance has to be
 * reached through Of.
 */
#include "sandbox/server/SandboxPk.h"

#include "base/Math.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxCombat.h"
#include "sandbox/server/SandboxInstances.h"
#include "sandbox/server/SandboxServer.h"

namespace kelm {
namespace {

constexpr int kFireball = 290000220;
constexpr uint32_t kCharm = 180115034;
constexpr float kStrikeSeconds = 1.2f;
constexpr float kReach = 12;
constexpr int kNoticeKilled = 1;
constexpr int kNoticeKilledWanted = 3;

}  // namespace

void SandboxPk::TellMode(SandboxPeer& client, const SandboxRole& role) {
  ProtoBuf::PvpSetModeRespone change;
  change.set_cid(role.info.playerId());
  change.set_pk_mode(role.info.pk_mode());
  client.Send(ProtoBuf::PvpSetModeRespone::kReply, change);
}

SandboxPk& SandboxPk::Of(SandboxServer& server) {
  SandboxPk& pk = server.State<SandboxPk>();
  pk.m_server = &server;
  return pk;
}

SandboxWorld& SandboxPk::World() const { return SandboxWorld::Of(*m_server); }

void SandboxPk::MarkRed(uint64_t characterId, bool isAdd) {
  List<RedPlayerInfo>& red = m_server->State<Accounts>().Playing().info.red_player();
  // The old entry goes first, so a repeated killer has one entry, with the time of the latest
  // kill.
  red.RemoveIf([characterId](const RedPlayerInfo& entry) { return entry.cid() == characterId; });
  if (isAdd) {
    RedPlayerInfo& entry = red.Emplace();
    entry.set_cid(characterId);
    entry.set_time(static_cast<uint64_t>(m_server->Now()));
  }
  PvpRedPlayer change;
  change.set_is_add(isAdd);
  change.set_player_cid(characterId);
  if (const Ptr<SandboxPeer> client = m_server->Peer()) client->Send(PvpRedPlayer::kReply, change);
}

void SandboxPk::RoleKilled(const SandboxWorld::Creature& victim) {
  PlayerClientInfo& info = m_server->State<Accounts>().Playing().info;
  const bool wanted = victim->killValue != 0;
  const Ptr<SandboxPeer> client = m_server->Peer();
  if (!client) return;
  // In Kill mode, a value of 2 becomes 3 for a victim whose killValue is 0, and stays 2 for a
  // wanted one.
  if (info.pk_mode() == kKillMode && !wanted) {
    info.set_pk_killing_value(info.pk_killing_value() + 1);
    PvpKillingValueBroadCast value;
    value.set_charId(World().PlayerId());
    value.set_pk_killing_value(info.pk_killing_value());
    client->Send(PvpKillingValueBroadCast::kReply, value);
  }
  PkMessageNotify notice;
  notice.set_notifyType(wanted ? kNoticeKilledWanted : kNoticeKilled);
  notice.set_relatedCid(victim->id);
  notice.set_relatedName(victim->name);
  client->Send(PkMessageNotify::kReply, notice);
  if (wanted) MarkRed(victim->id, false);
}

void SandboxPk::RoleDies(uint64_t killerId) {
  SynAttrsAllClient death;
  const SandboxWorld::Creature killer = World().Find(killerId);
  if (killer && killer->kind == SandboxWorld::Kind::Player) {
    death.set_name(killer->name);
    MarkRed(killer->id, true);
  } else if (killer) {
    death.set_killerConfigid(static_cast<uint32_t>(killer->configId));
  }
  // Only a player's blow costs belongings.
  SandboxBag& bag = SandboxBag::Of(*m_server);
  const bool charmed =
      std::ranges::any_of(bag.items, [](const auto& place) { return place.second.item_id() == kCharm; });
  if (killer && killer->kind == SandboxWorld::Kind::Player) {
    if (charmed) {
      death.set_useDeadItem(1);
    } else if (!bag.items.empty()) {
      // A copy is changed and handed to Put, which does the storing. A stack of 5 goes in as 4,
      // and a stack of 1 goes in with a count of 0.
      ItemProtoInfo stack = bag.items.begin()->second;
      stDropInfo& lost = death.dropInfo().Emplace();
      lost.set_itemid(stack.item_id());
      lost.set_itemnum(1);
      stack.set_item_num(stack.item_num() - 1);
      bag.Put(*m_server, stack);
    }
  }
  // The loss has to be filled in before this, as the message goes along with the death.
  World().KillPlayer(death);
  // Inside an instance the role waits for the instance's relive.
  SandboxInstances::Of(*m_server).PlayerDied(*m_server);
}

void SandboxPk::Hunt(const SandboxWorld::Creature& bot) {
  // The handle is captured by value, because the caller's reference may be gone when the call
  // comes due.
  m_server->Later(kStrikeSeconds, [this, bot] { Strike(bot); });
}

// The chain ends when a check returns before the next call is booked, and only another Hunt starts
// it again. A role 12 away is still struck, one at 12.5 is not. Each Hunt starts a chain of its
// own, so two for one bot double its casts.
void SandboxPk::Strike(const SandboxWorld::Creature& bot) {
  if (!World().Find(bot->id) || bot->health == 0) return;
  if (World().PlayerAttribute(PlayerAttr::P_HP) == 0) return;
  if (Length(Flat(World().PlayerPosition() - bot->position)) > kReach) return;
  SandboxCombat::Of(*m_server).Cast(bot, kFireball, World().PlayerId());
  m_server->Later(kStrikeSeconds, [this, bot] { Strike(bot); });
}

}  // namespace kelm
