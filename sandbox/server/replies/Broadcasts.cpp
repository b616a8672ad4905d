// The server-wide overlays: rumours, horn shouts, the team's barrage and fireworks, set off by the bots through game
// master verbs, and the player's own fireworks.
#include "base/Text.h"
#include "config/tables/Chat.h"
#include "config/tables/Item.h"
#include "protocol/Bag.h"
#include "protocol/Chat.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Welfare.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

// Builds chat lines, system rumours and client notices and sends them to the client at hand. The
// game master verbs take their arguments by position, fill in defaults for missing ones, and
// return 0 or kWrongArguments. The last handler runs after the bag has answered a use and depends
// on the lastUsed mark that the bag leaves; it sends the same notice as the firework verb, built
// by the same helper.
constexpr uint32_t kWrongArguments = static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR);
constexpr int kRumorChannel = 9;
constexpr int kHornChannel = 12;
constexpr int kTeamChannel = 4;
// Must equal the function type by which the bag recognises a firework, or the bag would take the
// item and nobody would see it. kFireworkNotice is a type of client notice, a different numbering.
constexpr int kFireworkFunction = 33;
constexpr int kFireworkNotice = 3;
constexpr int kRumorOfKiller = 400109004;
constexpr uint64_t kFireworkEffect = 85000001;

const char* const kTeamLines[] = {"Boss at the north gate",  "Wait for me by the well", "Healing up, one moment",
                                  "Pull them to the bridge", "Good run, everyone",      "Loot is shared, take yours"};

// A bot, by name, or the first when the name is empty.
const SandboxPerson& Bot(SandboxServer& server, const List<std::string>& args, int index) {
  // The returned reference points into the people's own list and is not a copy. The empty name
  // takes the first of that list, so the list must not be empty.
  const SandboxPeople& people = SandboxPeople::Of(server);
  const std::string name = args.GetOr(index);
  if (!name.empty()) return people.Get(name);
  return *people.All().First();
}

// Puts "0,0." in front of the text itself, so callers pass the bare words.
GCChatMsgRsp BotLine(const SandboxPerson& bot, int channel, const std::string& text) {
  GCChatMsgRsp line;
  line.set_chatType(static_cast<CHAT_TYPE>(channel));
  line.mutable_fromPlayerInfo() = bot.MiniInfo();
  line.chatContent().Emplace().set_describes("0,0." + text);
  line.set_ret(0);
  return line;
}

CGOperateClientNotify Firework(uint64_t cid, const std::string& name, int profession, int sex,
                               const std::string& text) {
  CGOperateClientNotify notice;
  notice.set_type(kFireworkNotice);
  notice.set_type_val(kFireworkEffect);
  notice.set_str(text);
  notice.set_name(name);
  notice.set_cid(cid);
  notice.set_prof(profession);
  notice.set_sex(sex);
  return notice;
}

GM_VERB(rumor, "chat row, bot: the server's rumour of that row, about the bot") {
  // A missing argument falls back to the rumour about a killer, while text that is not a number
  // becomes row 0 and is then looked up like any other.
  const int row = ParseInt(args.GetOr(0, std::to_string(kRumorOfKiller))).value_or(0);
  const auto config = ConfigMgr::GetChatChatCfg(row);
  if (!config) return kWrongArguments;
  GCSystemChatMsgNotify notice;
  notice.set_chatType(static_cast<CHAT_TYPE>(kRumorChannel));
  notice.set_msgType(static_cast<uint32_t>(row));
  notice.players().Add(Bot(server, args, 1).MiniInfo());
  notice.text().Add("the old mill");
  notice.parmas().Add(static_cast<uint32_t>(SandboxRole::kTown));
  client.Send(notice);
  return 0;
}

GM_VERB(broadcast, "count, text: the server's own rumour, repeated that many times") {
  // Left out, the count is 1; given but not readable as an unsigned number, it refuses the verb.
  const auto count = ParseUInt(args.GetOr(0, "1"));
  if (!count) return kWrongArguments;
  GCSystemChatMsgNotify notice;
  notice.set_chatType(static_cast<CHAT_TYPE>(13));
  notice.set_content(args.GetOr(1, "The market opens at dusk."));
  // One message goes out with the count inside it; the loop is not on this side.
  notice.set_rumorCount(*count);
  client.Send(notice);
  return 0;
}

GM_VERB(horn, "bot, text: a bot's horn shout") {
  client.Send(BotLine(Bot(server, args, 0), kHornChannel, args.GetOr(1, "Selling a fine bow, whisper me")));
  return 0;
}

GM_VERB(teamtalk, "count: that many of the team's lines from the bots") {
  const auto count = ParseUInt(args.GetOr(0, "5"));
  // At most 50 lines per call. A count of 0 is accepted and sends nothing.
  if (!count || *count > 50) return kWrongArguments;
  const List<Ptr<SandboxPerson>>& people = SandboxPeople::Of(server).All();
  for (uint32_t i = 0; i < *count; ++i) {
    // Speakers and lines wrap round separately. With four people, i = 6 gives the third person (6
    // % 4 = 2) and the first of the six lines (6 % 6 = 0).
    const SandboxPerson& bot = *people[static_cast<int>(i % static_cast<uint32_t>(people.Count()))];
    client.Send(BotLine(bot, kTeamChannel, kTeamLines[i % std::size(kTeamLines)]));
  }
  return 0;
}

GM_VERB(firework, "bot, text: a bot sets off a firework") {
  const SandboxPerson& bot = Bot(server, args, 0);
  client.Send(Firework(bot.id, bot.name, bot.profession, bot.sex, args.GetOr(1, "Happy days to all")));
  return 0;
}

GM_VERB(sceneeffect, "4 or 5: the scene effect of that notice, where the player stands") {
  // Unreadable text becomes 0, which the next test refuses along with every type but 4 and 5.
  const int type = ParseInt(args.GetOr(0, "4")).value_or(0);
  if (type != 4 && type != 5) return kWrongArguments;
  CGOperateClientNotify notice;
  notice.set_type(type);
  const Vec3 at = SandboxWorld::Of(server).PlayerPosition();
  notice.mutable_dstpos().set_x(at.x);
  notice.mutable_dstpos().set_y(at.y);
  notice.mutable_dstpos().set_z(at.z);
  client.Send(notice);
  return 0;
}

// A firework that the bag took is announced to everyone, its sender too.
AFTER(PackageUseReq) {
  const SandboxBag& bag = SandboxBag::Of(server);
  // The bag clears this mark at the start of each use and sets it only on success, so 0 means the
  // use was refused.
  if (bag.lastUsed == 0) return;
  const auto row = ConfigMgr::GetItemItemCfg(static_cast<int>(bag.lastUsed));
  // Other items used successfully also get this far and must stay silent.
  if (!row || row->functionType != kFireworkFunction) return;
  const SandboxRole& role = server.State<Accounts>().Playing();
  // Name and id come from the playing role, profession and gender from its attributes, and the
  // words from the argument of the use request.
  client.Send(Firework(role.info.playerId(), role.info.playername(),
                       static_cast<int>(role.Attribute(PlayerAttr::P_PROF)),
                       static_cast<int>(role.Attribute(PlayerAttr::P_GENDER)), request.arg().str()));
}

}  // namespace
}  // namespace kelm
