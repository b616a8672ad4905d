// Player killing and getting up after a death in the open. The bots that fight the role are set on it by the game
// master's verbs: "@pkvale" takes the role where players fight, "@pkhunter,name" makes a bot attack the role, and
// "@pkvictim,name,value" puts a bot before it that it may kill, wanted with that killing value.
#include <algorithm>
#include <optional>

#include "base/Text.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/PackedContent.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxCampWar.h"
#include "sandbox/server/SandboxCompass.h"
#include "sandbox/server/SandboxInstances.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxPk.h"
#include "sandbox/server/SandboxProgress.h"
#include "sandbox/server/SandboxSpends.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr uint32_t kCamp = 1;
constexpr uint32_t kPeace = 5;
constexpr uint32_t kTrialExperience = 10;
constexpr uint32_t kFeather = 180115033;
constexpr uint32_t kInplaceDiamonds = 100;
constexpr uint32_t kHunterLevel = 30;
constexpr uint32_t kVictimHealth = 60;
constexpr uint32_t kVictimLevel = 22;
constexpr float kAhead = 4;
constexpr float kAside = 4;
constexpr int kVale = 100002;
constexpr uint32_t kPkLevel = 20;
constexpr Vec3 kValeClearing{36, 0, 61};

ANSWER(PvpSetModeRequest) {
  SandboxRole& role = server.State<Accounts>().Playing();
  PlayerClientInfo& info = role.info;
  const bool inCamp = role.Attribute(PlayerAttr::P_CAMP_ID) != 0;
  PvpSetModeRespone reply;
  reply.set_cid(info.playerId());
  reply.set_pk_mode(request.pk_mode());
  if (request.pk_mode() == info.pk_mode()) {
    reply.set_retcode(static_cast<int32_t>(ERetCode::RET_PK_SAME_PKMODE));
  } else if (request.pk_mode() == 0 || request.pk_mode() > kPeace || request.pk_mode() == (inCamp ? kPeace : kCamp)) {
    // Peace is for those without a camp, the camp's mode for those in one.
    reply.set_retcode(static_cast<int32_t>(ERetCode::RET_PK_CANNOT_CHANGE_PKMODE));
  } else {
    info.set_pk_mode(request.pk_mode());
    reply.set_retcode(0);
  }
  client.Send(PvpSetModeRespone::kReply, reply);
}

// The map's relive point: where those who come to it by the map stand first (on the camp war's field, her camp's
// side); none for a map without one.
std::optional<Vec3> RelivePoint(SandboxServer& server) {
  if (const auto field = SandboxCampWar::RelivePoint(server)) return field;
  const PackedContent::Map map =
      PackedContent::ReadMap(static_cast<int>(server.State<Accounts>().Playing().info.mapId()));
  if (map.births.IsEmpty() || map.births.First().points.IsEmpty()) return std::nullopt;
  return map.births.First().points.First();
}

// The free relive gets up at the map's relive point, and the compass's reborn mark keeps where the role fell, for the
// way back; the one in place costs a feather or diamonds, and the guide's is free where she fell. A role that is up
// already pays nothing, and is told of her health and standing once more, so that a client that holds her dead (as
// one may that entered with a role kept dead beside her health) sees her get up.
ANSWER(PlayerReliveRequest) {
  SandboxWorld& world = SandboxWorld::Of(server);
  SandboxRole& role = server.State<Accounts>().Playing();
  PlayerReliveResponse reply;
  reply.set_retcode(0);
  if (const uint32_t health = world.PlayerAttribute(PlayerAttr::P_HP); health != 0) {
    client.Send(PlayerReliveResponse::kReply, reply);
    return world.SetPlayerHealth(health);
  }
  if (request.reliveType() == PlayerReliveRequest::Type::enRelive_inplace) {
    SandboxBag& bag = SandboxBag::Of(server);
    const auto feather =
        std::ranges::find_if(bag.items, [](const auto& place) { return place.second.item_id() == kFeather; });
    if (feather != bag.items.end()) {
      ItemProtoInfo stack = feather->second;
      stack.set_item_num(stack.item_num() - 1);
      bag.Put(server, stack);
    } else if (world.PlayerAttribute(PlayerAttr::P_DIAMOND) >= kInplaceDiamonds) {
      world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, world.PlayerAttribute(PlayerAttr::P_DIAMOND) - kInplaceDiamonds);
      SandboxSpends::Diamonds(server, kInplaceDiamonds);
    } else {
      reply.set_retcode(static_cast<int32_t>(ERetCode::RET_RELIVE_NOT_ENOUGH_DIAMOND));
      return client.Send(PlayerReliveResponse::kReply, reply);
    }
  }
  const bool free = request.reliveType() == PlayerReliveRequest::Type::enRelive_free;
  if (free) SandboxCompass::MarkReborn(server, client);
  client.Send(PlayerReliveResponse::kReply, reply);
  world.SetPlayerHealth(role.Attribute(PlayerAttr::P_MAX_HP));
  if (const auto point = free ? RelivePoint(server) : std::nullopt) world.CorrectPlayer(*point);
}

// Skipping the trial gives the little it would have taught, so a role that skipped it is not offered it again, and
// takes a role that stands in it to the town.
ANSWER(SkipGuideDupReq) {
  SkipGuideDupRsp reply;
  reply.set_retcode(0);
  client.Send(SkipGuideDupRsp::kReply, reply);
  if (server.State<Accounts>().Playing().Attribute(PlayerAttr::P_EXP) == 0) {
    SandboxProgress::GainExperience(server, kTrialExperience);
  }
  SandboxInstances& instances = SandboxInstances::Of(server);
  if (instances.InTrial()) instances.Leave(server);
}

// Before the role, a little to the north.
Vec3 InFront(SandboxWorld& world) { return world.PlayerPosition() + Vec3(0, 0, kAhead); }
// A few steps to the side of the spot in front, where a hunter bot stands, so that the names stay apart.
Vec3 AsideInFront(SandboxWorld& world) { return world.PlayerPosition() + Vec3(kAside, 0, kAhead); }

// Player killing opens to a role from the unlocking level: at entry, on the way to the vale, or as it rises to it.
void UnlockPk(SandboxServer& server) {
  SandboxRole& role = server.State<Accounts>().Playing();
  const auto pk = static_cast<uint32_t>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_PK);
  List<FunctionUnlockData>& unlocked = role.info.mutable_unlockInfo().unlockInfo();
  if (role.Attribute(PlayerAttr::P_LEVEL) < kPkLevel ||
      unlocked.Exists([&](const FunctionUnlockData& data) { return data.functionId() == pk && data.isUnlock(); })) {
    return;
  }
  FunctionUnlockNotify notice;
  notice.mutable_data().set_functionId(pk);
  notice.mutable_data().set_isUnlock(true);
  unlocked.Add(notice.data());
  if (const Ptr<SandboxPeer> client = server.Peer()) client->Send(FunctionUnlockNotify::kReply, notice);
}

// Only after an entry that went through: a refused one leaves no role playing.
AFTER(EnterGame) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  if (role && role->info.playerId() == request.charId()) UnlockPk(server);
}

GM_VERB(pkvale, "takes the role to the clearing of the vale, where players may fight one another") {
  UnlockPk(server);
  SandboxWorld::Of(server).Transfer(kVale, kValeClearing);
  return 0;
}

GM_VERB(pkhunter, "bot: that bot comes and attacks the role until one of them falls") {
  const SandboxPerson& person = SandboxPeople::Of(server).Get(args[0]);
  SandboxWorld& world = SandboxWorld::Of(server);
  const auto bot = world.AddPlayer(person.name, person.profession, person.sex, InFront(world), person.id,
                                   [](SandboxCreature& hunter) {
                                     hunter.level = kHunterLevel;
                                     hunter.pkMode = SandboxPk::kKillMode;
                                   });
  SandboxPk::Of(server).Hunt(bot);
  return 0;
}

GM_VERB(pkvictim,
        "bot, killing value: that bot stands a few steps before the role, wanted with that value, for it to kill") {
  const SandboxPerson& person = SandboxPeople::Of(server).Get(args[0]);
  SandboxWorld& world = SandboxWorld::Of(server);
  const uint32_t killValue = args.Count() > 1 ? ParseUInt(args[1]).value_or(0) : 0;
  world.AddPlayer(person.name, person.profession, person.sex, AsideInFront(world), person.id,
                  [killValue](SandboxCreature& victim) {
                    victim.level = kVictimLevel;
                    victim.health = victim.maxHealth = kVictimHealth;
                    victim.killValue = killValue;
                  });
  if (killValue != 0) SandboxPk::Of(server).MarkRed(person.id, true);
  return 0;
}

}  // namespace

void SandboxPk::OpenAtItsLevel(SandboxServer& server) { UnlockPk(server); }

}  // namespace kelm
