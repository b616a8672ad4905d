// Answers the player's chat: every message is echoed to its sender as the server files it, a horn takes its item,
// and the bots talk back in the world and nearby. Whispers are the whisper script's (AFTER CGChatMsgReq): this one
// neither echoes nor answers them. The verbs let the other players speak and the server announce.
#include <map>

#include "base/Text.h"
#include "config/tables/Chat.h"
#include "protocol/Chat.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr uint32_t kBigHorn = 180109004;
constexpr uint32_t kWrongArguments = static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR);
constexpr double kAnswerDelay = 1.5;
constexpr int kWelcomeBackNotice = 8100001;
constexpr int kWelcomeNotice = 8100006;  // at a role's first entry

// Whether the role has been greeted at an entry before.
struct Greeting {
  bool greeted = false;
};

const char* const kWorldAnswers[] = {"Hello there, and welcome.", "Good to see a new face in town.",
                                     "The square is busy today.", "Ask away, someone will know."};
const char* const kNearbyAnswers[] = {"Fine weather for the road.", "I heard you from over here.",
                                      "Safe travels, friend."};

// A bot's message as the server sends it: no measured size, so the receiver measures it.
GCChatMsgRsp Said(const CharacterPlayerMiniInfo& speaker, CHAT_TYPE channel, const std::string& text) {
  GCChatMsgRsp line;
  line.set_chatType(channel);
  line.mutable_fromPlayerInfo() = speaker;
  line.chatContent().Emplace().set_describes("0,0." + text);
  line.set_ret(0);
  return line;
}

void Refuse(SandboxPeer& client, CHAT_TYPE channel, ERetCode code) {
  GCChatMsgRsp reply;
  reply.set_chatType(channel);
  reply.set_ret(static_cast<uint32_t>(code));
  client.Send(reply);
}

// Takes one horn from the bag; false when there is none.
bool SpendHorn(SandboxServer& server) {
  SandboxBag& bag = SandboxBag::Of(server);
  for (auto& [place, stack] : bag.items) {
    if (stack.item_id() != kBigHorn || stack.item_num() == 0) continue;
    ItemProtoInfo left = stack;
    left.set_item_num(stack.item_num() - 1);
    bag.Put(server, left);
    return true;
  }
  return false;
}

// One of the answers, taken in turn, so that runs repeat.
template <size_t N>
const char* Next(const char* const (&answers)[N], int& turn) {
  return answers[static_cast<size_t>(turn++) % N];
}

struct ChatTurns {
  int world = 0;
  int nearby = 0;
};

void Answer(SandboxServer& server, CHAT_TYPE channel) {
  const List<Ptr<SandboxPerson>> nearby = SandboxPeople::Of(server).InTown();
  if (nearby.IsEmpty()) return;
  ChatTurns& turns = server.State<ChatTurns>();
  const bool world = channel == CHAT_TYPE::CHAT_TYPE_WORLD;
  const SandboxPerson& bot = *nearby[world ? 0 : 1 % nearby.Count()];
  const std::string text = world ? Next(kWorldAnswers, turns.world) : Next(kNearbyAnswers, turns.nearby);
  const CharacterPlayerMiniInfo speaker = bot.MiniInfo();
  server.Later(kAnswerDelay, [&server, speaker, channel, text] {
    if (const Ptr<SandboxPeer> peer = server.Peer()) peer->Send(Said(speaker, channel, text));
  });
}

// Which role entered the world on which connection. Two clients may play against one sandbox at once: a line that
// one of them says in a channel reaches the other under the speaker's own name.
struct ChatSeats {
  std::map<const SandboxPeer*, Ptr<SandboxRole>> roles;
};

ANSWER(CGChatMsgReq) {
  const CHAT_TYPE channel = request.chatType();
  if (channel == CHAT_TYPE::CHAT_TYPE_PRIVATE) return;
  if (channel == CHAT_TYPE::CHAT_TYPE_HORN && !SpendHorn(server)) {
    return Refuse(client, channel, ERetCode::RET_CHAT_BIG_HORN_LIMIT);
  }
  const auto& seats = server.State<ChatSeats>().roles;
  const auto seat = seats.find(&client);
  const SandboxRole& speaker = seat != seats.end() ? *seat->second : server.State<Accounts>().Playing();
  GCChatMsgRsp echo;
  echo.set_chatType(channel);
  echo.mutable_fromPlayerInfo() = MiniInfoOf(speaker);
  echo.chatContent() = request.chatContent();
  echo.set_ret(0);
  client.Send(echo);
  for (const Ptr<SandboxPeer>& other : server.Peers()) {
    if (other.Get() != &client && other->IsOpen() && seats.contains(other.Get())) other->Send(echo);
  }
  if (channel == CHAT_TYPE::CHAT_TYPE_WORLD || channel == CHAT_TYPE::CHAT_TYPE_SCENE) Answer(server, channel);
}

GCSystemChatMsgNotify Notice(int chatId, const List<std::string>& args) {
  GCSystemChatMsgNotify notice;
  const auto row = ConfigMgr::GetChatChatCfg(chatId);
  notice.set_chatType(static_cast<CHAT_TYPE>(row ? row->chatType : 6));
  notice.set_msgType(static_cast<uint32_t>(chatId));
  for (const std::string& arg : args) {
    if (const auto number = ParseUInt(arg)) {
      notice.parmas().Add(*number);
    } else {
      notice.text().Add(arg);
    }
  }
  return notice;
}

// The welcome line of every entry into the world.
AFTER(EnterGame) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  if (!role || role->info.playerId() != request.charId()) return;
  auto& seats = server.State<ChatSeats>().roles;
  std::erase_if(seats, [&](const auto& seat) {
    return !server.Peers().Exists([&](const Ptr<SandboxPeer>& peer) { return peer.Get() == seat.first; });
  });
  seats[&client] = role;
  const bool returns = std::exchange(role->State<Greeting>().greeted, true);
  GCSystemChatMsgNotify welcome = Notice(returns ? kWelcomeBackNotice : kWelcomeNotice, {});
  welcome.players().Add(MiniInfoOf(*role));
  client.Send(welcome);
}

GM_VERB(say, "bot, channel (1 world, 2 camp, 3 guild, 4 team, 5 nearby, 7 group), text: a bot's message") {
  const Ptr<SandboxPerson> bot = SandboxPeople::Of(server).Named(args.GetOr(0, "Ada Brook"));
  const auto channel = ParseUInt(args.GetOr(1, "1"));
  if (!bot || !channel || *channel == 8 || *channel > 15) return kWrongArguments;
  client.Send(Said(bot->MiniInfo(), static_cast<CHAT_TYPE>(*channel), args.GetOr(2, "Hello, everyone.")));
  return 0;
}

GM_VERB(notice, "chat row, then its parameters (numbers and texts in order; the player is its one player)") {
  const auto chatId = ParseInt(args.GetOr(0));
  if (!chatId) return kWrongArguments;
  List<std::string> rest;
  for (int i = 1; i < args.Count(); ++i) rest.Add(args[i]);
  GCSystemChatMsgNotify notice = Notice(*chatId, rest);
  notice.players().Add(MiniInfoOf(server.State<Accounts>().Playing()));
  client.Send(notice);
  return 0;
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

KEEP_ROLE_STATE(Greeting, &Greeting::greeted)

}  // namespace
}  // namespace kelm
