// Sweep.Refusals/<share> refuses every reply of the handler table whose message carries a return code. The rest of
// each body is plausible, so a handler that reads on past its refusal changes something: every refusal must show its
// code's text, and leave the player's record, the bag, the windows and the requests as they were.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <gmock/gmock.h>

#include <set>

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "config/tables/Msg.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagMgr.h"
#include "features/chat/broadcast/RumorMgr.h"
#include "net/GameNetWork.h"
#include "net/NetPackHandle.h"
#include "protocol/Catalog.h"
#include "protocol/ReturnCodes.h"
#include "tests/support/InWorld.h"
#include "tests/support/SampleBodies.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/alerts/AlertMsgUi.h"
#include "world/actors/GameData.h"
#include "world/actors/Property.h"

namespace kelm {
namespace {

namespace pb = google::protobuf;

constexpr int kShares = 4;
// A code that no handler treats in a way of its own, with a text of the sweep's own.
constexpr ERetCode kCode = ERetCode::RET_DATA_ERROR;
constexpr char kText[] = "The sweep refuses this.";

// Left to their own tests: a refused reconnection ends the session, and a plane's closing is obeyed whatever its code.
// The arena's and the duel's results carry the fight's outcome where others carry a code.
constexpr ServerToClientCmd kLeftOut[] = {
    ServerToClientCmd::CENTER_TO_CLIENT_RECONNECT_RESUTL, ServerToClientCmd::LOGIC_To_CLIENT_PLANE_CLOSE_RESULT,
    ServerToClientCmd::CENTER_TO_CLIENT_ARENA_CHALL_RESULT, ServerToClientCmd::LOGIC_TO_CLIENT_COMPETE_RESULT,
    // So does an instance's result; and a refused entry area of an instance is dropped without a word.
    ServerToClientCmd::LOGIC_TO_CLIENT_DUPLICATE_RESULT, ServerToClientCmd::LOGIC_TO_CLIENT_DUPLICATE_ENTER_AREA,
    // The camp leader's duel result carries the duel's outcome as well, and the gods' blessings are taken whatever
    // their code.
    ServerToClientCmd::LOGIC_TO_CLIENT_ARENA_CAMP_RESULT, ServerToClientCmd::SERVER_TO_CLIENT_CAMP_PRAY_INFO,
    // The guild's score rankings, the lost city's ranking and the war's situation do not read their code; a base's
    // repair tells its cooldown before its code.
    ServerToClientCmd::CENTER_TO_CLIENT_UNION_SCORE_RANK, ServerToClientCmd::CENTER_TO_CLIENT_UNION_CHAR_SCORE_RANK,
    ServerToClientCmd::CENTER_TO_CLIENT_ACTIVITY_LOST_CITY_INFO,
    ServerToClientCmd::LOGIC_TO_CLIENT_ACTIVITY_UNION_WAR_INFO,
    ServerToClientCmd::LOGIC_TO_CLIENT_ACTIVITY_UNION_WAR_REPAIRE_BASE};
// A refused plane is only logged, a refused friend application of the player's own is dropped, and a refused start
// of an arena fight only leaves the fight unstarted. The auction's replies go to its open views whatever their code,
// and only those show it. The answer to a team invitation carries the invitee's choice, not a code, and only a
// refusal (0) is told.
constexpr ServerToClientCmd kSilent[] = {
    ServerToClientCmd::LOGIC_TO_CLIENT_PLANE_OPEN_RESUTL, ServerToClientCmd::CENTER_TO_CLIENT_APPLY_RELATION,
    ServerToClientCmd::LOGIC_TO_CLIENT_DUPLICATE_START_CHALLENGE,
    ServerToClientCmd::LOGIC_TO_CLIENT_AUCTIONEER_SALE_RESULT,
    ServerToClientCmd::CENTER_TO_CLIENT_AUCTIONEER_BUY_RESULT,
    ServerToClientCmd::CENTER_TO_CLIENT_AUCTIONEER_SOLD_OUT_RESULT,
    ServerToClientCmd::CENTER_TO_CLIENT_AUCTIONEER_FOCUS_ADD_RESULT,
    ServerToClientCmd::CENTER_TO_CLIENT_AUCTIONEER_FOCUS_DELETE_RESULT,
    ServerToClientCmd::CENTER_TO_CLIENT_AUCTIONEER_GET_ITEM_PRICE_RESULT,
    ServerToClientCmd::CENTER_TO_CLIENT_INVITE_JOIN_ECHO_NOTIFY,
    // A refused camp record, camp or ranking keeps the last one, unsaid, and the honor reply changes nothing.
    ServerToClientCmd::CENTER_TO_CLIENT_CAMP_GET_DATA, ServerToClientCmd::CENTER_TO_CLIENT_CAMP_INFO,
    ServerToClientCmd::CENTER_TO_CLIENT_CAMP_RANK_INFO, ServerToClientCmd::CENTER_TO_CLIENT_CAMP_HONOR_INFO,
    // A refused way back to the guild's map is silent, the map simply not changing.
    ServerToClientCmd::CENTER_TO_CLIENT_RETURN_UNION,
    // A refused mount compose shows nothing, and the equipment display's choice is not read at all.
    ServerToClientCmd::LOGIC_TO_CLIENT_COMPOSE_HORSE, ServerToClientCmd::LOGIC_TO_CLIENT_EQUIP_SHOW_SELECT,
    // A dig's notice tells only an interrupted or a refused dig; the compass's ready notice is not read at all; a
    // refused activity info keeps the last one.
    ServerToClientCmd::SERVER_TO_CLIENT_TREASURE_NOTICE, ServerToClientCmd::LOGIC_TO_CLIENT_PANDOS_READY_SEND,
    ServerToClientCmd::CENTER_TO_CLIENT_ACTIVITY_INFO,
    // A refused formula and the gathering's quick-time answer change nothing, unsaid; so do the escort's refused
    // replies, and a lost city's award state that the player did not claim.
    ServerToClientCmd::SERVER_TO_CLIENT_DEPUTY_ACTIVE_FORMULA, ServerToClientCmd::SERVER_TO_CLIENT_COLLECT_QTE,
    ServerToClientCmd::SERVER_TO_CLIENT_ESCORT_QTE_OPERATE, ServerToClientCmd::SERVER_TO_CLIENT_ESCORT_GET_INFO,
    ServerToClientCmd::SERVER_TO_CLIENT_ESCORT_GET_CHAR_INFO,
    ServerToClientCmd::CENTER_TO_CLIENT_ACTIVITY_LOST_CITY_AWARDS,
    // A quiz's judgement has no refusal: a result other than 0 is a wrong answer.
    ServerToClientCmd::LOGIC_TO_CLIENT_ACTIVITY_ANSWER_RESULT};
// A failed search says so in a message of its own.
constexpr std::pair<ServerToClientCmd, int> kOwnMessages[] = {
    {ServerToClientCmd::CENTER_TO_CLIENT_SEARCH_USER, 100192}};
// A refused marriage application is told to the marriage's listeners as well, refused or not; so are a failed
// search, to the add-friend panel, a refused chat line, to the chat, and a refused team query, to the team's.
constexpr std::pair<ServerToClientCmd, enumGameEvent> kAnnounced[] = {
    {ServerToClientCmd::CENTER_TO_CLIENT_APPLY_MARRY, enumGameEvent::UI_Marry},
    // A dig's notice tells its state to the treasure's views whatever its code.
    {ServerToClientCmd::SERVER_TO_CLIENT_TREASURE_NOTICE, enumGameEvent::Treasure},
    // The answer to the player's reply to an instance invitation reaches the instance's listeners before its code.
    {ServerToClientCmd::LOGIC_TO_CLIENT_DUPLICATE_REPLY_INVITE, enumGameEvent::Instance},
    {ServerToClientCmd::LOGIC_TO_CLIENT_AUCTIONEER_SALE_RESULT, enumGameEvent::UIAuctionEvent},
    {ServerToClientCmd::CENTER_TO_CLIENT_AUCTIONEER_BUY_RESULT, enumGameEvent::UIAuctionEvent},
    {ServerToClientCmd::CENTER_TO_CLIENT_AUCTIONEER_SOLD_OUT_RESULT, enumGameEvent::UIAuctionEvent},
    {ServerToClientCmd::CENTER_TO_CLIENT_AUCTIONEER_FOCUS_ADD_RESULT, enumGameEvent::UIAuctionEvent},
    {ServerToClientCmd::CENTER_TO_CLIENT_AUCTIONEER_FOCUS_DELETE_RESULT, enumGameEvent::UIAuctionEvent},
    {ServerToClientCmd::CENTER_TO_CLIENT_AUCTIONEER_GET_ITEM_PRICE_RESULT, enumGameEvent::UIAuctionEvent},
    {ServerToClientCmd::CENTER_TO_CLIENT_SEARCH_USER, enumGameEvent::UI_SocialDataRefresh_Event},
    {ServerToClientCmd::LOGIC_TO_CLIENT_CHATMSGREQ, enumGameEvent::UI_ChatRefresh},
    // The team's query settles whether there is a team whatever its answer, and says so.
    {ServerToClientCmd::CENTER_TO_CLIENT_QUERY_TEAM_INFO, enumGameEvent::UI_Team_Event},
    // A refused practice carries the practice's state as the server holds it, and the panels redraw from it.
    {ServerToClientCmd::SERVER_TO_CLIENT_DEPUTY_FIGHT_UPGRADE, enumGameEvent::MakeSkillUpgrade}};
// A refused reservation asks for the reservations' state again.
constexpr std::pair<ServerToClientCmd, std::string_view> kAsksAgain[] = {
    {ServerToClientCmd::LOGIC_TO_CLIENT_ORDER_ACT_RSP, " CLIENT_TO_LOGIC_GET_ORDER_ACT_INFO"},
    {ServerToClientCmd::LOGIC_TO_CLIENT_FETCH_ORDER_ACT, " CLIENT_TO_LOGIC_GET_ORDER_ACT_INFO"}};
// What a refusal shows in place of the code's, when there is one: a text of the server's own, or the time left of a
// cool-down (a guild war's soldiers still gathering).
constexpr std::string_view kServerTexts[] = {"retMsg", "leftCD"};

// The names that the schema gives a reply's return code, in the order in which they are looked for.
constexpr std::string_view kCodeFields[] = {"retcode", "retCode", "ret", "result", "resutl", "err", "errcode"};

const pb::FieldDescriptor* CodeField(const pb::Descriptor& type) {
  for (const std::string_view name : kCodeFields) {
    const pb::FieldDescriptor* field = type.FindFieldByName(std::string(name));
    if (!field || field->is_repeated()) continue;
    switch (field->cpp_type()) {
      case pb::FieldDescriptor::CPPTYPE_INT32:
      case pb::FieldDescriptor::CPPTYPE_UINT32:
      case pb::FieldDescriptor::CPPTYPE_INT64:
      case pb::FieldDescriptor::CPPTYPE_UINT64:
      case pb::FieldDescriptor::CPPTYPE_ENUM:
        return field;
      default:
        break;
    }
  }
  return nullptr;
}

// A plausible body whose return code is the sweep's, or nothing for a message without a return code.
std::optional<std::string> RefusedBody(std::string_view typeName, uint32_t seed) {
  const std::unique_ptr<pb::Message> message = NewReferenceMessage(typeName);
  const pb::FieldDescriptor* field = CodeField(*message->GetDescriptor());
  if (!field) return std::nullopt;
  if (!message->ParseFromString(SampleBody(typeName, seed))) return std::nullopt;
  const pb::Reflection& fields = *message->GetReflection();
  for (const std::string_view name : kServerTexts) {
    if (const pb::FieldDescriptor* text = message->GetDescriptor()->FindFieldByName(std::string(name))) {
      fields.ClearField(message.get(), text);
    }
  }
  const auto code = static_cast<int>(kCode);
  switch (field->cpp_type()) {
    case pb::FieldDescriptor::CPPTYPE_INT32:
      fields.SetInt32(message.get(), field, code);
      break;
    case pb::FieldDescriptor::CPPTYPE_UINT32:
      fields.SetUInt32(message.get(), field, code);
      break;
    case pb::FieldDescriptor::CPPTYPE_INT64:
      fields.SetInt64(message.get(), field, code);
      break;
    case pb::FieldDescriptor::CPPTYPE_UINT64:
      fields.SetUInt64(message.get(), field, code);
      break;
    default:
      fields.SetEnumValue(message.get(), field, code);
      break;
  }
  return message->SerializeAsString();
}

List<ServerToClientCmd> HandledCommands() {
  List<ServerToClientCmd> commands;
  const NetPackHandle& handlers = GameNetWork::Inst().Handlers();
  for (int number = 0; number < static_cast<int>(ServerToClientCmd::LOGIC_TO_CLIENT_PROTOCOL_COUNT); ++number) {
    const auto command = static_cast<ServerToClientCmd>(number);
    if (std::ranges::count(kLeftOut, command) != 0) continue;
    if (handlers.GetNetPackHandle(command) && ProtoBuf::TypeOf(command)) commands.Add(command);
  }
  return commands;
}

// What a refusal must leave as it was.
struct Snapshot {
  std::vector<uint64_t> attributes;
  int bagCells = 0;
  List<WinID> windows;

  static Snapshot Take() {
    const auto record = GameData::playerProperty()->GetAttrAll();
    List<WinID> windows;
    for (int id = 0; id < static_cast<int>(WinID::MAX); ++id) {
      const auto window = static_cast<WinID>(id);
      // The rumour strip comes and goes by itself, on the rumours' own clock.
      if (window == WinID::Alert || window == WinID::Msg || window == WinID::Rumor) continue;
      if (UIMgr::Inst().GetWinShow(window)) windows.Add(window);
    }
    return {{record.begin(), record.end()}, BagMgr::Inst().curGridCount(), windows};
  }
  bool operator==(const Snapshot&) const = default;
};

class RefusalsSweep : public InWorld {
 public:
  explicit RefusalsSweep(int share) : m_share(share) {}

  void TestBody() override {
    for (int event = 1; event < static_cast<int>(enumGameEvent::Number); ++event) {
      GameEvent::Inst().AddEventListener(static_cast<enumGameEvent>(event),
                                         [this, event](const Any&) { m_fired.insert(event); });
    }
    // A few replies show their code as a message of the message table, not of the error table.
    ConfigMgr::Inst().MsgError.Put({.id = static_cast<int>(kCode), .content = kText});
    ConfigMgr::Inst().MsgMsg.Put({.id = static_cast<int>(kCode), .content = kText});
    // The rumours that entering the world queued, and those that come back by the clock, would show in the middle of
    // the sweep.
    RumorMgr::Inst().Reset();
    UIMgr::Inst().Close(WinID::Rumor);
    server.ForgetRequests();
    TakeErrors();
    // What the frames fire by themselves, and what showing a refusal fires.
    RunFrames(3);
    AlertMgr::Inst().ShowSrvRtnError(static_cast<int>(kCode));
    AlertMgr::Inst().ShowSrvRtnErrorMsg(static_cast<int>(kCode));
    AlertMgr::Inst().ShowMsg(static_cast<int>(kCode));
    RunFrames(3);
    m_ofTheAlert = m_fired;
    Clear();
    int refused = 0;
    const List<ServerToClientCmd> commands = HandledCommands();
    for (int i = m_share; i < commands.Count(); i += kShares) {
      const std::optional<std::string> body = RefusedBody(ProtoBuf::TypeOf(commands[i])->Name(), i);
      if (!body) continue;
      Refuse(commands[i], *body);
      ++refused;
    }
    EXPECT_GT(refused, 0);
    RecordProperty("refused", refused);
  }

 private:
  void Refuse(ServerToClientCmd command, const std::string& body) {
    SCOPED_TRACE(Format("command {0} ({1})", static_cast<int>(command), command));
    const Snapshot before = Snapshot::Take();
    server.PushBody(command, body);
    RunFrames(3);
    TakeErrors();
    EXPECT_EQ(player.Alert(), ExpectedAlert(command));
    EXPECT_TRUE(Snapshot::Take() == before) << "the refusal changed the record, the bag or the windows";
    EXPECT_EQ(Unexpected(), ExpectedRequests(command));
    for (const int event : std::exchange(m_fired, {})) {
      if (std::ranges::count(kAnnounced, std::pair(command, static_cast<enumGameEvent>(event))) != 0) continue;
      EXPECT_TRUE(m_ofTheAlert.contains(event))
          << "the refusal fired " << Format("{0}", static_cast<enumGameEvent>(event));
    }
    Clear();
  }

  // The heartbeat goes out when it is due, whatever the sweep pushes.
  std::string Unexpected() const {
    std::string names = server.UnexpectedNames();
    constexpr std::string_view kHeartbeat = " CLIENT_TO_LOGIC_PING";
    for (size_t at = names.find(kHeartbeat); at != std::string::npos; at = names.find(kHeartbeat)) {
      names.erase(at, kHeartbeat.size());
    }
    return names.empty() ? " nothing" : names;
  }

  static std::string ExpectedRequests(ServerToClientCmd command) {
    for (const auto& [owner, requests] : kAsksAgain) {
      if (owner == command) return std::string(requests);
    }
    return " nothing";
  }

  static std::string ExpectedAlert(ServerToClientCmd command) {
    if (std::ranges::count(kSilent, command) != 0) return "";
    for (const auto& [owner, message] : kOwnMessages) {
      if (owner == command) return Utility::getMsgContentFromId(message);
    }
    return kText;
  }

  void Clear() {
    UIMgr::Inst().ExitAllAlert();
    if (const Ref<AlertMsgUi> message = UIMgr::Inst().GetWin<AlertMsgUi>(WinID::Msg)) message->Hide();
    RunFrames(1);
    ASSERT_EQ(player.Alert(), "");
    server.ForgetRequests();
    m_fired.clear();
  }

  int m_share;
  std::set<int> m_fired;
  std::set<int> m_ofTheAlert;
};

const bool kRegistered = [] {
  for (int share = 0; share < kShares; ++share) {
    testing::RegisterTest("Sweep", Format("Refusals/{0}", share).c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [share]() -> testing::Test* { return new RefusalsSweep(share); });
  }
  return true;
}();

}  // namespace
}  // namespace kelm
