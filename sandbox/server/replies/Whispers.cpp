// Whispers to and from the sandbox's people, those that wait while the player is offline, the online notices of the
// sandbox's people, and the tracking of an enemy to where it stands. The GM verbs "whisper", "offline", "online" and
// "trackstop" make the people act.
#include "engine/scene/Clock.h"
#include "protocol/Chat.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Social.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxSocial.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr uint32_t kTrackingItem = 180109030;
constexpr int kTrackSeconds = 60;
constexpr uint32_t kTown = 100001;
constexpr uint32_t kField = 100002;
constexpr double kAnswerDelay = 1.5;

// What the server keeps of a role's whispers and tracking.
struct SandboxWhispers {
  List<OfflineMsg> waiting;  // oldest first
  uint64_t tracked = 0;
  int tracking = 0;  // counts the trackings, so that a stale end does not stop a later one
  int answered = 0;  // the whisper answers given, which are taken in turn
};

SandboxWhispers& WhispersOf(SandboxServer& server) {
  return server.State<Accounts>().Playing().State<SandboxWhispers>();
}

// The moment on the clock that the client is given at login, so that its "ago" texts come out right.
uint64_t Now(const SandboxServer&) { return static_cast<uint64_t>(Clock::UtcNow().UnixSeconds()); }

// Where a person stands: the town's people by the square, the others in the vale.
WCTrackHateRsp PlaceOf(const SandboxPerson& person) {
  WCTrackHateRsp place;
  place.set_ret(0);
  place.set_hatdId(person.id);
  place.set_sceneId(person.inTown ? kTown : kField);
  Vector3PB pos;
  pos.set_x(person.inTown ? 60 + person.offset.x : 40);
  pos.set_y(0);
  pos.set_z(person.inTown ? 52 + person.offset.z : 70);
  place.set_dstPos(pos);
  place.set_isInPlane(false);
  return place;
}

bool TakeOne(SandboxServer& server, uint32_t itemId) {
  SandboxBag& bag = SandboxBag::Of(server);
  for (const auto& [grid, stack] : bag.items) {
    if (stack.item_id() != itemId || stack.item_num() <= 0) continue;
    ItemProtoInfo rest = stack;
    rest.set_item_num(stack.item_num() - 1);
    bag.Put(server, rest);
    return true;
  }
  return false;
}

void StopTracking(SandboxPeer& client, uint64_t id) {
  TraceHateStatusNotify stop;
  stop.set_hateId(id);
  stop.set_status(TraceHateStatusNotify::TraceStatus::StopTrace);
  client.Send(stop);
}

const char* const kWhisperAnswers[] = {"Yes? I am listening.", "Good to hear from you.",
                                       "Let us talk later, I am busy.", "Thank you, friend."};

// A whisper from a person as the server sends it: no measured size, so the receiver measures it. The sender comes as
// the role's relations know them, since the receiver files what the record says.
GCChatMsgRsp Whispered(SandboxServer& server, const SandboxPerson& from, const std::string& text) {
  GCChatMsgRsp line;
  line.set_chatType(CHAT_TYPE::CHAT_TYPE_PRIVATE);
  line.mutable_fromPlayerInfo() = RelationRecord(server, from);
  line.chatContent().Emplace().set_describes("0,0." + text);
  line.set_ret(0);
  return line;
}

// A whisper goes to its person and is never echoed; an online person answers after a moment, an offline one never.
AFTER(CGChatMsgReq) {
  if (request.chatType() != CHAT_TYPE::CHAT_TYPE_PRIVATE) return;
  const Ptr<SandboxPerson> to = SandboxPeople::Of(server).Find(request.targetId());
  if (!to || !to->online) return;
  const int turn = WhispersOf(server).answered++;
  const Ptr<SandboxPeer> peer = server.Peer();
  server.Later(kAnswerDelay, [&server, peer, to, turn] {
    if (peer && peer->IsOpen()) {
      peer->Send(Whispered(server, *to, kWhisperAnswers[static_cast<size_t>(turn) % std::size(kWhisperAnswers)]));
    }
  });
}

ANSWER(CWAskOfflineMsgReq) {
  WCAskOfflineMsgRsp reply;
  reply.set_msgSize(static_cast<uint32_t>(WhispersOf(server).waiting.Count()));
  client.Send(reply);
}

ANSWER(CWIntrvalAskOfflineMsgReq) {
  List<OfflineMsg>& waiting = WhispersOf(server).waiting;
  WCIntrvalAskOfflineMsgRsp reply;
  const int count = std::min(static_cast<int>(request.size()), waiting.Count());
  for (int i = 0; i < count; ++i) reply.offlineMsgList().Add(waiting[i]);
  waiting.RemoveRange(0, count);
  client.Send(reply);
}

ANSWER(CWTrackHateReq) {
  const Ptr<SandboxPerson> enemy = SandboxPeople::Of(server).Find(request.hatdId());
  WCTrackHateRsp reply;
  if (!enemy) {
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_RELATION_TRACK_HATE_ERROR));
    return client.Send(reply);
  }
  if (request.isTrans() && !TakeOne(server, kTrackingItem)) {
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_PACKAGE_ITEM_NUM_LACK));
    return client.Send(reply);
  }
  client.Send(PlaceOf(*enemy));
  SandboxWhispers& whispers = WhispersOf(server);
  whispers.tracked = enemy->id;
  const int tracking = ++whispers.tracking;
  TraceHateStatusNotify begun;
  begun.set_hateId(enemy->id);
  begun.set_status(TraceHateStatusNotify::TraceStatus::ContinueTrace);
  begun.set_beginTime(Now(server));
  begun.set_durationTime(kTrackSeconds);
  client.Send(begun);
  const Ptr<SandboxPeer> peer = server.Peer();
  const uint64_t id = enemy->id;
  server.Later(kTrackSeconds, [&server, peer, id, tracking] {
    SandboxWhispers& state = WhispersOf(server);
    if (state.tracking != tracking || !peer || !peer->IsOpen()) return;
    state.tracked = 0;
    StopTracking(*peer, id);
  });
}

ANSWER(GetHatePosReq) {
  HatesPosInfo reply;
  const auto& people = SandboxPeople::Of(server);
  for (const CWTrackHateReq& asked : request.hateList()) {
    if (const Ptr<SandboxPerson> enemy = people.Find(asked.hatdId())) reply.posInfo().Add(PlaceOf(*enemy));
  }
  client.Send(reply);
}

// "@offline,<name>,<text>": a whisper from that person waits for the player's next login.
GM_VERB(offline, "a whisper that waits for the next login: offline,<name>,<text>") {
  const Ptr<SandboxPerson> sender = SandboxPeople::Of(server).Named(args.GetOr(0));
  if (!sender) return static_cast<uint32_t>(ERetCode::RET_RELATION_HAVE_NO_DATA);
  OfflineMsg& message = WhispersOf(server).waiting.Emplace();
  message.mutable_playerInfo() = RelationRecord(server, *sender);
  ChatContentInfo& content = message.chatContent().Emplace();
  // As another client sends it: the size of its bubble first.
  content.set_describes("240,40." + args.GetOr(1, "Are you there?"));
  message.set_sendTime(Now(server));
  return 0;
}

// "@whisper,<name>,<text>": that person whispers to the player now.
GM_VERB(whisper, "a person whispers to the player: whisper,<name>,<text>") {
  const Ptr<SandboxPerson> sender = SandboxPeople::Of(server).Named(args.GetOr(0));
  if (!sender) return static_cast<uint32_t>(ERetCode::RET_RELATION_HAVE_NO_DATA);
  client.Send(Whispered(server, *sender, args.GetOr(1, "Hello!")));
  return 0;
}

// "@online,<name>,<0|1>": that person goes offline or comes online.
GM_VERB(online, "a person goes offline or comes online: online,<name>,<0|1>") {
  const Ptr<SandboxPerson> person = SandboxPeople::Of(server).Named(args.GetOr(0));
  if (!person) return static_cast<uint32_t>(ERetCode::RET_RELATION_HAVE_NO_DATA);
  person->online = args.GetOr(1, "1") != "0";
  person->offlineTime = person->online ? 0 : Now(server);
  WCRealtionOnlineNotify notice;
  notice.set_charId(person->id);
  notice.set_isOnline(person->online);
  notice.set_offlineTime(person->offlineTime);
  client.Send(notice);
  return 0;
}

// "@trackstop": the tracking ends before its time.
GM_VERB(trackstop, "the tracking of an enemy ends") {
  SandboxWhispers& whispers = WhispersOf(server);
  if (whispers.tracked == 0) return static_cast<uint32_t>(ERetCode::RET_RELATION_TRACK_HATE_ERROR);
  ++whispers.tracking;
  StopTracking(client, std::exchange(whispers.tracked, 0));
  return 0;
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

KEEP_ROLE_STATE(SandboxWhispers, &SandboxWhispers::waiting)

}  // namespace
}  // namespace kelm
