// Duels: the role posts a challenge to the world channel, a bot takes it up, both get ready, and the challenger's
// confirmation takes them into the Circle, where they fight it out.
#include "base/Text.h"
#include "engine/scene/Clock.h"
#include "protocol/Arena.h"
#include "protocol/Chat.h"
#include "protocol/Instances.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxArena.h"
#include "sandbox/server/SandboxBout.h"
#include "sandbox/server/SandboxInstances.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

// Carries a duel from challenge to result through replies and timed callbacks, keeping its
// progress in the playing role's SandboxDuels. Ready records the opponent and sends the ready
// notice; Fight marks the duel as running and takes the role to the duel map. PlaceOpponent puts
// the recorded opponent on that map and notes its creature id, which the bout then needs. The
// opponent must therefore be recorded before the role enters the map, and the delayed steps test
// again what they rely on when they fire.
constexpr int kDuelInstance = 7400202;
constexpr int kDuelMap = 7400102;
constexpr Vec3 kOwnSide{16, 0, 10};
constexpr Vec3 kOtherSide{16, 0, 20};
constexpr double kAcceptSeconds = 2;
// Applies only to a duel whose result was fixed beforehand; one that is fought lasts as long as
// its bout.
constexpr double kDuelSeconds = 8;
constexpr double kFaceOffSeconds = 2;
constexpr uint32_t kWin = 1;
constexpr uint32_t kLoss = 2;
constexpr const char* kTaker = "Tomas Reed";

SandboxRole& Role(SandboxServer& server) { return server.State<Accounts>().Playing(); }

ArenaRankInfo CardOf(const SandboxPerson& person) {
  ArenaRankInfo card;
  card.set_dstId(person.id);
  card.set_dstName(person.name);
  card.set_lv(person.level);
  card.set_fight(person.fightPower);
  card.set_sex(static_cast<uint32_t>(person.sex));
  card.set_prof(static_cast<uint32_t>(person.profession));
  card.set_facade(person.Look());
  return card;
}

// Records the pairing that CompeteEnsureReq checks and PlaceOpponent reads, so it has to run
// before Fight.
void Ready(SandboxServer& server, SandboxPeer& client, const SandboxPerson& other, bool challenger) {
  SandboxDuels& duels = SandboxDuels::Of(server);
  duels.opponent = other.id;
  CompeteReadyNotify notice;
  notice.mutable_charInfo() = CardOf(other);
  notice.set_ensure(challenger);
  client.Send(notice);
}

void PlaceOpponent(SandboxServer& server, SandboxWorld& world) {
  // The playing role is tested first because Role reaches straight into it; on any map but the
  // duel map nothing is placed.
  if (!server.State<Accounts>().playing || Role(server).info.mapId() != kDuelMap) return;
  SandboxDuels& duels = SandboxDuels::Of(server);
  // Cleared before the lookup, so that an opponent who can't be found doesn't leave the creature
  // id of an earlier duel behind.
  duels.rival = 0;
  if (const Ptr<SandboxPerson> other = SandboxPeople::Of(server).Find(duels.opponent)) {
    const auto rival =
        world.AddPlayer(other->name, other->profession, other->sex, kOtherSide, 0, [&](SandboxCreature& rival) {
          rival.level = other->level;
          rival.fightPower = other->fightPower;
          // Current and maximum health are set together, so the rival begins at full health.
          rival.health = rival.maxHealth = SandboxBout::RivalHealth(other->level);
        });
    duels.rival = rival->id;
  }
}

// Nothing reads the value; its initialiser is what registers PlaceOpponent with the world.
const bool kFurnishes = SandboxWorld::Furnish(&PlaceOpponent);

void Fight(SandboxServer& server, SandboxPeer& client) {
  SandboxDuels& duels = SandboxDuels::Of(server);
  duels.inDuel = true;
  Duplicate_EnterRsp enter;
  enter.set_retcode(0);
  enter.set_duplicate_id(kDuelInstance);
  enter.set_dup_sec(120);
  enter.set_dup_flag(1);
  client.Send(enter);
  SandboxInstances::Of(server).TakeInto(server, kDuelMap, kOwnSide);
  const Ptr<SandboxPeer> peer = server.Peer();
  const auto end = [&server, peer](uint32_t outcome) {
    SandboxDuels& duels = SandboxDuels::Of(server);
    // Clearing inDuel below makes a second call for the same duel do nothing, so its result goes
    // out once.
    if (!peer || !peer->IsOpen() || !duels.inDuel) return;
    duels.inDuel = false;
    CompeteResult result;
    result.set_result(outcome);
    peer->Send(result);
  };
  // The exchange empties nextResult, so a fixed result serves one duel only. It is the optional
  // that is tested, not the number: a stored 0 still counts as decided and is sent as 0 after
  // eight seconds, without a bout.
  if (const std::optional<uint32_t> decided = std::exchange(duels.nextResult, std::nullopt)) {
    server.Later(kDuelSeconds, [end, outcome = *decided] { end(outcome); });
    return;
  }
  // The two face each other for a moment once the Circle has loaded, then fight it out.
  server.Later(kFaceOffSeconds, [&server, end] {
    SandboxDuels& duels = SandboxDuels::Of(server);
    const Ptr<SandboxPerson> other = SandboxPeople::Of(server).Find(duels.opponent);
    // A duel that has ended in the meantime, or an opponent who is gone, starts no bout.
    if (!duels.inDuel || !other) return;
    SandboxBout::Start(server, duels.rival, other->fightPower, SandboxBout::End::Yield,
                       [end](bool won) { end(won ? kWin : kLoss); });
  });
}

// The challenge goes to the world channel as the role's line; a bot takes it up a moment later.
ANSWER(CompeteReq) {
  const SandboxPerson& taker = SandboxPeople::Of(server).Get(kTaker);
  CompeteRsp reply;
  reply.set_ret(0);
  client.Send(reply);
  GCChatMsgRsp line;
  line.set_chatType(CHAT_TYPE::CHAT_TYPE_WORLD);
  line.mutable_fromPlayerInfo() = MiniInfoOf(Role(server));
  line.chatContent() = request.chat_content();
  line.set_time_tick(Clock::UtcNow().UnixSeconds());
  line.set_ret(0);
  client.Send(line);
  const Ptr<SandboxPeer> peer = server.Peer();
  // Only the id goes into the callback; the person is looked up again after the delay, and if the
  // lookup fails no ready notice is sent.
  const uint64_t takerId = taker.id;
  server.Later(kAcceptSeconds, [&server, peer, takerId] {
    const Ptr<SandboxPerson> other = SandboxPeople::Of(server).Find(takerId);
    if (peer && peer->IsOpen() && other) Ready(server, *peer, *other, true);
  });
}

// The role takes up a bot's challenge: the bot is the challenger, and its side confirms.
ANSWER(CompeteReplyReq) {
  const Ptr<SandboxPerson> challenger = SandboxPeople::Of(server).Find(request.charid());
  CompeteReplyRsp reply;
  reply.set_ret(challenger ? 0 : static_cast<uint32_t>(ERetCode::RET_COMPETE_NO_PLAYER));
  client.Send(reply);
  if (!challenger) return;
  Ready(server, client, *challenger, false);
  const Ptr<SandboxPeer> peer = server.Peer();
  // Here Fight starts from the timer, without a CompeteEnsureReq from the client.
  server.Later(6, [&server, peer] {
    if (peer && peer->IsOpen()) Fight(server, *peer);
  });
}

ANSWER(CompeteEnsureReq) {
  SandboxDuels& duels = SandboxDuels::Of(server);
  CompeteEnsureRsp reply;
  // The test against 0 keeps a request with charid 0 from matching when no opponent is recorded.
  const bool paired = duels.opponent != 0 && request.charid() == duels.opponent;
  reply.set_ret(paired ? 0 : static_cast<uint32_t>(ERetCode::RET_COMPETE_INVALID));
  client.Send(reply);
  if (paired) Fight(server, client);
}

GM_VERB(duel, "0 even, 1 win, 2 loss, or a bot's name: how the next duel ends, or that bot challenges the role") {
  const std::string what = args.GetOr(0);
  // A number is always read as a result, never as a name: 2 makes the next duel a loss, 3 is
  // refused, and other text is looked up among the bots.
  if (const auto result = ParseUInt(what)) {
    if (*result > 2) return static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR);
    SandboxDuels::Of(server).nextResult = *result;
    return 0;
  }
  const Ptr<SandboxPerson> bot = SandboxPeople::Of(server).Named(what);
  if (!bot) return static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR);
  Ready(server, client, *bot, true);
  return 0;
}

}  // namespace

// The state belongs to the playing role rather than to the server, so each call reaches the duel
// of whoever is playing at that moment.
SandboxDuels& SandboxDuels::Of(SandboxServer& server) { return Role(server).State<SandboxDuels>(); }

}  // namespace kelm
