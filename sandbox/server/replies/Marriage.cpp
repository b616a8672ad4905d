// Marriage with the sandbox's people: a proposal to a bot who accepts (or not), a bot's proposal to the player,
// divorce, and calls between the spouses. The GM verbs "propose", "spousecall" and "spousechange" make the bots act.
#include <utility>

#include "config/ConfigMgr.h"
#include "config/tables/Constant.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Social.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxMarriage.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxSocial.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr double kAnswerSeconds = 1.5;
constexpr uint32_t kTownMap = 100001;
constexpr int kMarriageCost = 130100254;  // the item
constexpr int kNeededCloseness = 130100259;

int Constant(int id) {
  const auto row = ConfigMgr::GetConstantConstantCfg(id);
  return row ? row->constantdata : 0;
}

SandboxMarriage& MarriageOf(SandboxServer& server) {
  return server.State<Accounts>().Playing().State<SandboxMarriage>();
}

// Server seconds, from the same fixed moment as the people's offline times.
uint32_t Now(const SandboxServer& server) {
  return static_cast<uint32_t>(1'767'225'600 + static_cast<uint64_t>(server.Now()));
}

// The role's own record names its spouse, or none.
void NameSpouse(SandboxServer& server, SandboxPeer& client, uint64_t spouse) {
  const Ptr<SandboxPerson> person = SandboxPeople::Of(server).Find(spouse);
  LCSpouseChange change;
  change.set_playerId(server.State<Accounts>().Playing().info.playerId());
  change.set_spouseId(person ? person->id : 0);
  change.set_spouseName(person ? person->name : std::string());
  client.Send(change);
}

void Wed(SandboxServer& server, SandboxPeer& client, uint64_t partner) {
  SandboxMarriage& marriage = MarriageOf(server);
  marriage.spouse = partner;
  marriage.marryTime = Now(server);
  marriage.proposer = 0;
  WCMarryNotify notice;
  notice.set_charId(partner);
  client.Send(notice);
  NameSpouse(server, client, partner);
}

template <class Reply>
void Answer(SandboxPeer& client, ERetCode code) {
  Reply reply;
  reply.set_retcode(static_cast<uint32_t>(code));
  client.Send(reply);
}

// The client asks once it has the role's friends, after every entry: the answer names the spouse on the role's own
// record too, which the wedding alone would leave unnamed after the next entry.
ANSWER(CWSpouseInfoReq) {
  const SandboxMarriage& marriage = MarriageOf(server);
  WCSpouseInfoRsp reply;
  reply.set_spouseCharId(marriage.spouse);
  reply.set_marryTime(marriage.marryTime);
  client.Send(reply);
  NameSpouse(server, client, marriage.spouse);
}

// The matchmaker's conditions that the server can judge: the partner is a friend close enough, and the applicant
// brings the ring that the marriage costs. The wedding takes it, a moment later: a connection lost before then keeps
// the ring, and a second application meanwhile weds nobody and takes nothing.
ANSWER(CWMarryApplyReq) {
  const SandboxMarriage& marriage = MarriageOf(server);
  if (marriage.spouse != 0) return Answer<WCMarryApplyRsp>(client, ERetCode::RET_RELATION_HAS_MARRY);
  const Ptr<SandboxPerson> partner = SandboxPeople::Of(server).Find(request.charId());
  if (!partner) return Answer<WCMarryApplyRsp>(client, ERetCode::RET_RELATION_HAVE_NO_DATA);
  const std::optional<uint32_t> closeness = FriendsCloseness(server, partner->id);
  if (!closeness) return Answer<WCMarryApplyRsp>(client, ERetCode::RET_RELATION_NOT_FRIENDS);
  if (std::cmp_less(*closeness, Constant(kNeededCloseness))) {
    return Answer<WCMarryApplyRsp>(client, ERetCode::RET_RELATION_CLOSENESS_NOT_ENOUGH);
  }
  const auto ring = static_cast<uint32_t>(Constant(kMarriageCost));
  SandboxBag& bag = SandboxBag::Of(server);
  if (bag.Held(ring) == 0) return Answer<WCMarryApplyRsp>(client, ERetCode::RET_PACKAGE_ITEM_NOT_EXITS);
  if (!partner->marriable) return Answer<WCMarryApplyRsp>(client, ERetCode::RET_RELATION_MARRY_REFUSE);
  Answer<WCMarryApplyRsp>(client, ERetCode::RET_SUCCESS);
  const Ptr<SandboxPeer> peer = server.Peer();
  const uint64_t id = partner->id;
  server.Later(kAnswerSeconds, [&server, peer, id, ring] {
    if (!peer || !peer->IsOpen() || MarriageOf(server).spouse != 0) return;
    SandboxBag& held = SandboxBag::Of(server);
    if (held.Held(ring) == 0) return;
    held.Take(server, ring, 1);
    Wed(server, *peer, id);
  });
}

ANSWER(CWMarryEchoRsp) {
  SandboxMarriage& marriage = MarriageOf(server);
  if (marriage.proposer == 0 || marriage.proposer != request.charId()) return;
  if (request.retcode() == CWMarryEchoRsp::EChoType::Agree) {
    Wed(server, client, marriage.proposer);
  } else {
    marriage.proposer = 0;
  }
}

ANSWER(CWDivorceApplyReq) {
  SandboxMarriage& marriage = MarriageOf(server);
  if (marriage.spouse == 0) return Answer<WCDivorceApplyRsp>(client, ERetCode::RET_RELATION_NOT_MARRY);
  marriage = {};
  Answer<WCDivorceApplyRsp>(client, ERetCode::RET_SUCCESS);
  NameSpouse(server, client, 0);
}

ANSWER(CWCallSpouseReq) {
  const bool married = MarriageOf(server).spouse != 0;
  Answer<WCCallSpouseRsp>(client, married ? ERetCode::RET_SUCCESS : ERetCode::RET_RELATION_NOT_MARRY);
}

ANSWER(CLEchoSpouseCallReq) {
  const bool married = MarriageOf(server).spouse != 0;
  Answer<LCEchoSpouseCallRsp>(client, married ? ERetCode::RET_SUCCESS : ERetCode::RET_RELATION_NOT_MARRY);
}

// "@propose,<name>": that bot asks for the player's hand.
GM_VERB(propose, "a bot proposes to the player: propose,<name>") {
  const Ptr<SandboxPerson> bot = SandboxPeople::Of(server).Named(args.GetOr(0));
  if (!bot) return static_cast<uint32_t>(ERetCode::RET_RELATION_HAVE_NO_DATA);
  MarriageOf(server).proposer = bot->id;
  WCMarryEchoReq proposal;
  proposal.set_charId(bot->id);
  proposal.set_charName(bot->name);
  client.Send(proposal);
  return 0;
}

// "@spousecall": the spouse calls the player to the town's square.
GM_VERB(spousecall, "the spouse calls the player to the town") {
  if (MarriageOf(server).spouse == 0) return static_cast<uint32_t>(ERetCode::RET_RELATION_NOT_MARRY);
  WCECallSpouseNotify call;
  call.set_mapId(kTownMap);
  Vector3PB pos;
  pos.set_x(60);
  pos.set_y(0);
  pos.set_z(60);
  call.set_pos(pos);
  client.Send(call);
  return 0;
}

// "@spousechange,<name>[,<spouse>]": a bot in sight takes another spouse, or none.
GM_VERB(spousechange, "a bot's spouse changes: spousechange,<name>[,<spouse>]") {
  const auto& people = SandboxPeople::Of(server);
  const Ptr<SandboxPerson> bot = people.Named(args.GetOr(0));
  if (!bot) return static_cast<uint32_t>(ERetCode::RET_RELATION_HAVE_NO_DATA);
  const Ptr<SandboxPerson> spouse = people.Named(args.GetOr(1));
  LCSpouseChange change;
  change.set_playerId(bot->id);
  change.set_spouseId(spouse ? spouse->id : 0);
  change.set_spouseName(spouse ? spouse->name : std::string());
  client.Send(change);
  return 0;
}

}  // namespace
}  // namespace kelm

namespace kelm {

KEEP_ROLE_STATE(SandboxMarriage, &SandboxMarriage::spouse, &SandboxMarriage::marryTime)

}  // namespace kelm
