// Other players are strangers: whatever they put into what reaches this client may change what their own message
// shows, and nothing else. Each row sends one hostile message into the chat window's channel; the other lines, the
// list and the player's own state must come through unchanged. Each feature that carries others' input adds its rows.
#include <gmock/gmock.h>

#include <functional>

#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/social/SocialMgr.h"
#include "login/voice/DesktopVoiceKit.h"
#include "login/voice/VoiceSDK.h"
#include "protocol/Chat.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

// One message and what must come of it. HostilePeers::Check and the whisper test both run such
// rows, and a null shows turns the expectation round: the message must then leave nothing behind.
struct HostileRow {
  const char* what;
  // A function rather than a stored message, so the reply is built when the row runs and can be
  // put together in several steps, as the rows of many pieces do.
  std::function<GCChatMsgRsp()> message;
  // What the one line shows, once filed; null when nothing may be filed.
  std::function<void(const ChatItem& line)> shows;
  // Left null by rows that expect no particular error, in which case the log is not looked at for
  // them.
  const char* logged = nullptr;  // the one error line that the row may cause
};

// Builds a successful reply of one piece. The text is expected to open with a size and a dot:
// "0,0.hi" means size 0 by 0 and the text "hi", so describes has to carry that prefix unless the
// row is about its absence.
GCChatMsgRsp From(CHAT_TYPE channel, const std::string& describes, const std::string& name = "Mallory") {
  GCChatMsgRsp reply;
  reply.set_chatType(channel);
  reply.set_ret(0);
  reply.chatContent().Emplace().set_describes(describes);
  reply.mutable_fromPlayerInfo().set_playerId(880001);
  reply.mutable_fromPlayerInfo().set_playerName(name);
  return reply;
}

// The sender keeps the default name and id, so the rows built on this differ only in their text.
GCChatMsgRsp World(const std::string& describes) { return From(CHAT_TYPE::CHAT_TYPE_WORLD, describes); }

// A size out of range costs the line its size but not its text: "0,1000000.tall" is filed as
// "tall" with size (0, 0). A prefix that cannot be read as numbers is not cut off at all, so the
// reader still sees the whole of "999999999999,x.whole".
const HostileRow kChatRows[] = {
    {"a size taller than any screen", [] { return World("0,1000000.tall"); },
     [](const ChatItem& line) {
       EXPECT_EQ(line.size, Vec2(0, 0));
       EXPECT_EQ(line.text, "tall");
     }},
    {"a negative size", [] { return World("-4000,-1.small"); },
     [](const ChatItem& line) { EXPECT_EQ(line.size, Vec2(0, 0)); }},
    {"a prefix that is not numbers", [] { return World("999999999999,x.whole"); },
     [](const ChatItem& line) { EXPECT_EQ(line.text, "999999999999,x.whole"); }, "Bad chat data"},
    {"no prefix at all", [] { return World("just words"); },
     [](const ChatItem& line) { EXPECT_EQ(line.text, "just words"); }},
    {"emoji codes that no table has", [] { return World("0,0.R&D &zzz &&&"); },
     [](const ChatItem& line) { EXPECT_EQ(line.GetRichText(), "R&D &zzz &&&"); }},
    {"links with nonsense data",
     [] { return World("0,0./ev0,abc/eve/ul[zzzzzz]【X】[-]/ule /ev2,1/eve/ul【Here】[-]/ule"); },
     [](const ChatItem& line) { EXPECT_THAT(line.text, testing::HasSubstr("【Here】")); }},
    {"unclosed markup", [] { return World("0,0./ev/ul[ff0000/an/ig"); }, [](const ChatItem&) {}},
    {"a name of markup and great length",
     [] { return From(CHAT_TYPE::CHAT_TYPE_WORLD, "0,0.hi", "[ff0000]" + std::string(3000, 'N') + "/ev0,1/eve"); },
     [](const ChatItem& line) { EXPECT_EQ(line.name.size(), 3018u); }},
    {"a very long message in many pieces",
     [] {
       // The size prefix stands alone in the first piece and the words follow in 200 more. Joined,
       // they must give 200 * 51 = 10200 characters: 50 letters and a space from each piece, and
       // nothing left of the prefix.
       GCChatMsgRsp reply = World("0,0.");
       for (int i = 0; i < 200; ++i) reply.chatContent().Emplace().set_describes(std::string(50, 'w') + " ");
       return reply;
     },
     [](const ChatItem& line) { EXPECT_EQ(line.text.size(), 200u * 51); }},
    {"a channel that the chat does not have", [] { return From(CHAT_TYPE::CHAT_TYPE_LIMIT, "0,0.where"); }, nullptr},
    {"no sender",
     [] {
       // In the world's channel a line without a sender is still filed, with the actor id 0. The
       // whisper without a sender further down ends differently, because a whisper is filed by who
       // sent it.
       GCChatMsgRsp reply = World("0,0.anonymous");
       reply.clear_fromPlayerInfo();
       return reply;
     },
     [](const ChatItem& line) { EXPECT_EQ(line.actorID, 0u); }},
};

// The key under which the whisper test looks up the conversation. It differs from the id that From
// sets, so whispers and world lines come from two different players.
constexpr uint64_t kWhisperer = 880002;

// From fills in its own id first, so the whisperer's id has to be set after that call to replace
// it.
GCChatMsgRsp Whisper(const std::string& describes, const std::string& name = "Mallory") {
  GCChatMsgRsp reply = From(CHAT_TYPE::CHAT_TYPE_PRIVATE, describes, name);
  reply.mutable_fromPlayerInfo().set_playerId(kWhisperer);
  return reply;
}

// The same kinds of content as in the world's rows, sent through the private channel, since a
// whisper ends up in a conversation's library and not in the world's.
const HostileRow kWhisperRows[] = {
    {"a whispered size taller than any screen", [] { return Whisper("0,1000000.tall"); },
     [](const ChatItem& line) {
       EXPECT_EQ(line.size, Vec2(0, 0));
       EXPECT_EQ(line.text, "tall");
     }},
    {"a whisper whose prefix is not numbers", [] { return Whisper("999999999999,x.whole"); },
     [](const ChatItem& line) { EXPECT_EQ(line.text, "999999999999,x.whole"); }, "Bad chat data"},
    {"a whisper of nonsense links and markup", [] { return Whisper("0,0./ev0,abc/eve/ul[zzzzzz]【X】[-]/ule /an/ig"); },
     [](const ChatItem& line) { EXPECT_THAT(line.text, testing::HasSubstr("【X】")); }},
    {"a whisperer's name of markup and great length",
     [] { return Whisper("0,0.psst", "[ff0000]" + std::string(3000, 'N')); },
     [](const ChatItem& line) { EXPECT_EQ(line.name.size(), 3008u); }},
    {"a whisper in many pieces",
     [] {
       // These pieces have no trailing space, so the joined text is 200 * 50 = 10000 characters. A
       // separator added between pieces would show up as a longer text.
       GCChatMsgRsp reply = Whisper("0,0.");
       for (int i = 0; i < 200; ++i) reply.chatContent().Emplace().set_describes(std::string(50, 'w'));
       return reply;
     },
     [](const ChatItem& line) { EXPECT_EQ(line.text.size(), 200u * 50); }},
    {"a whisper from nobody",
     [] {
       // With the sender cleared there is no id to find or open a conversation by, so the row
       // expects that nothing is filed.
       GCChatMsgRsp reply = Whisper("0,0.who am I");
       reply.clear_fromPlayerInfo();
       return reply;
     },
     nullptr},
};

// Voice records come from the other player's client through the voice kit: its duration, its text about the sender
// and the ids it names are theirs to write.
struct HostileVoiceRow {
  // Unlike in HostileRow, shows must be set in each row here: the voice test calls it without a
  // check, and calling an empty std::function throws.
  const char* what;
  int duration = 2;
  // Name, vocation and sex, parted by commas. The numbers are taken from the end, because the name
  // may hold commas itself: "Ann,the Bold,3,2" gives the name "Ann,the Bold", vocation 3 and sex
  // 2.
  std::string info = "Mallory,1,1";
  // The digits are the player id that the line's senderID is read from. A sender without them,
  // such as "mallory", gives 0.
  std::string sender = "kit_880001";
  std::string room;  // the world's room when empty
  std::string words;
  std::function<void(const ChatItem& line)> shows;
};

// Lengths are brought into the range 0 to 60, so 2'000'000'000 becomes 60 and -30 becomes 0.
// Vocation and sex that are missing or unreadable become 0, as "x" and 99999999999 do, the latter
// being too large for a 32-bit integer. Designated initializers must keep the order in which the
// struct declares its fields.
const HostileVoiceRow kVoiceRows[] = {
    {.what = "a record of an absurd length",
     .duration = 2'000'000'000,
     .shows = [](const ChatItem& line) { EXPECT_EQ(line.duration, 60); }},
    {.what = "a negative length", .duration = -30, .shows = [](const ChatItem& line) { EXPECT_EQ(line.duration, 0); }},
    {.what = "a name with commas",
     .info = "Ann,the Bold,3,2",
     .shows =
         [](const ChatItem& line) {
           EXPECT_EQ(line.name, "Ann,the Bold");
           EXPECT_EQ(line.vocation, 3);
           EXPECT_EQ(line.sex, 2);
         }},
    {.what = "a name alone",
     .info = "Mallory",
     .shows =
         [](const ChatItem& line) {
           EXPECT_EQ(line.name, "Mallory");
           EXPECT_EQ(line.vocation, 0);
         }},
    {.what = "numbers that are not numbers",
     .info = "M,x,99999999999",
     .shows =
         [](const ChatItem& line) {
           EXPECT_EQ(line.name, "M");
           EXPECT_EQ(line.vocation, 0);
           EXPECT_EQ(line.sex, 0);
         }},
    {.what = "a name of markup and great length",
     .info = "[ff0000]" + std::string(3000, 'N') + "/ev0,1/eve,1,1",
     .shows = [](const ChatItem& line) { EXPECT_EQ(line.name.size(), 3018u); }},
    {.what = "a sender without a player id",
     .sender = "mallory",
     .shows = [](const ChatItem& line) { EXPECT_EQ(line.senderID, 0u); }},
    {.what = "recognised words full of markup",
     .words = "/ev0,1/eve/ul[ff0000]【X】[-]/ule&zzz",
     .shows = [](const ChatItem& line) { EXPECT_EQ(line.voiceText, "/ev0,1/eve/ul[ff0000]【X】[-]/ule&zzz"); }},
};

class HostilePeers : public InWorld {
 protected:
  // The channel is chosen before the window opens, and the wait makes sure that the world's
  // channel is the one shown. The friendly line then gives the tests an ordinary line that has to
  // survive. EXPECT is used because a fatal assertion cannot stand in a constructor.
  HostilePeers() {
    ChatMgr::Inst().mainType = ChannelType::World;
    player.Open(WinID::Chat);
    EXPECT_TRUE(RunUntil([] { return ChatMgr::Inst().CacheType() == ChannelType::World; }));
    server.Push(World("0,0.a friendly line"));
    server.Settle();
  }

  // Compares the world's library before and after one message. A failed ASSERT returns from this
  // method only, so the caller's loop still goes on to the next row.
  void Check(const HostileRow& row) {
    SCOPED_TRACE(row.what);
    const Ptr<ChatLibrary> world = ChatMgr::Inst().WorldLibrary();
    const List<Ptr<ChatItem>> before = world->mList;
    // The list holds pointers, so a line changed in place would look changed in the earlier list
    // too. Copies of the texts are what reveals such a change.
    std::vector<std::string> texts;
    for (const Ptr<ChatItem>& line : before) texts.push_back(line->text);

    // The message has to be delivered and the client has to run its frames before the library is
    // read, or the comparison would see the state from before the message.
    server.Push(row.message());
    server.Settle();
    RunFrames(3);
    player.Settle();

    // The library may drop its oldest lines, and the server's own rumours may arrive meanwhile: what was there stays
    // as it was, and of the players' lines only this one is new.
    List<Ptr<ChatItem>> added;
    for (const Ptr<ChatItem>& line : world->mList) {
      // Lines are matched by identity, not by text, so a new line that repeats an old one's words
      // still counts as new. A negative index means that the line was not there before.
      const int at = before.IndexOf(line);
      if (at >= 0) {
        EXPECT_EQ(line->text, texts[static_cast<size_t>(at)]);
      } else if (!line->is_sys) {
        added.Add(line);
      }
    }
    if (row.shows) {
      // The count is asserted first because First() below needs a line to be there.
      ASSERT_EQ(added.Count(), 1) << "the line is filed";
      row.shows(*added.First());
    } else {
      EXPECT_TRUE(added.IsEmpty());
    }
    // The limits are checked on the old lines as well as the new one, since one oversized line
    // would disturb the layout of the list around it.
    for (const Ptr<ChatItem>& line : world->mList) {
      EXPECT_LE(line->size.x, ChatItem::kMaxWidth);
      EXPECT_LE(line->size.y, ChatItem::kMaxHeight);
    }
    if (row.logged) EXPECT_TRUE(Logged(row.logged));
    EXPECT_TRUE(player.Shows(WinID::Chat));
  }
};

// A whisper goes to its sender's conversation, and leaves the other conversations and the lists as they were.
TEST_F(HostilePeers, WhispersChangeOnlyTheirOwnConversation) {
  SocialMgr& social = SocialMgr::Inst();
  SocialMgr::Inst().RelationInfoRequest(SocialGroupType::Friend);
  server.Settle();
  ASSERT_GT(social.FriendLibrary()->GetItemCount(), 0);
  const Ptr<SocialItem> someone = social.FriendLibrary()->GetItemAtIndex(0);
  // A line in a friend's conversation, which no whisper in the rows is addressed to. Its count and
  // text are checked again after each row.
  someone->library()->AddItem(New<ChatItem>());
  someone->library()->mList.Last()->text = "an old line";
  const int friends = social.FriendLibrary()->GetItemCount();
  for (const HostileRow& row : kWhisperRows) {
    SCOPED_TRACE(row.what);
    // Before the first whisper this conversation does not exist, so its count is taken as 0. Later
    // rows find it and expect exactly one line more.
    const Ptr<SocialItem> sender = social.TemporaryLibrary()->GetItemById(kWhisperer);
    const int before = sender ? sender->library()->GetItemCount() : 0;
    const int recent = social.TemporaryLibrary()->GetItemCount();
    server.Push(row.message());
    server.Settle();
    RunFrames(2);
    const Ptr<SocialItem> after = social.TemporaryLibrary()->GetItemById(kWhisperer);
    if (row.shows) {
      ASSERT_TRUE(after);
      ASSERT_EQ(after->library()->GetItemCount(), before + 1);
      const ChatItem& line = *after->library()->mList.Last();
      row.shows(line);
      EXPECT_LE(line.size.x, ChatItem::kMaxWidth);
      EXPECT_LE(line.size.y, ChatItem::kMaxHeight);
      // The first whisper may add a conversation to the list; the later ones must reuse it, so the
      // list grows by one at most.
      EXPECT_LE(social.TemporaryLibrary()->GetItemCount(), recent + 1);
    } else {
      EXPECT_EQ(social.TemporaryLibrary()->GetItemCount(), recent) << "nobody to file it under";
    }
    EXPECT_EQ(social.FriendLibrary()->GetItemCount(), friends);
    ASSERT_EQ(someone->library()->GetItemCount(), 1);
    EXPECT_EQ(someone->library()->GetItemAtIndex(0)->text, "an old line");
    if (row.logged) EXPECT_TRUE(Logged(row.logged));
  }
}

// The rows run in one session, so the line that one row files is among the earlier lines that the
// next row must leave alone.
TEST_F(HostilePeers, ChatLinesChangeOnlyWhatTheyThemselvesShow) {
  for (const HostileRow& row : kChatRows) Check(row);
  player.Shot("chat_hostile_lines");
}

// Each record arrives in the world's room, which the player has recorded into, through the desktop voice kit.
TEST_F(HostilePeers, VoiceRecordsChangeOnlyWhatTheyThemselvesShow) {
  const auto kit = DesktopVoiceKit::Installed();
  ASSERT_TRUE(kit);
  const std::string world = VoiceSDK::GetRoomID(1, 0);
  VoiceSDK::Inst().RoomLib.GetRoomDataWillSetData(world);
  const Ptr<ChatLibrary> library = ChatMgr::Inst().WorldLibrary();
  // The rumours of the sandbox scroll into the world's channel meanwhile; only the voice lines are counted.
  const auto voices = [&] { return library->mList.Where([](const Ptr<ChatItem>& line) { return line->isVoice; }); };
  for (const HostileVoiceRow& row : kVoiceRows) {
    SCOPED_TRACE(row.what);
    const List<Ptr<ChatItem>> before = voices();
    // The room is the receiver, the recognised words travel as the text, and the sender's
    // description of himself goes in the extra field.
    kit->Deliver({.receiverID = row.room.empty() ? world : row.room,
                  .senderID = row.sender,
                  .duration = row.duration,
                  .text = row.words,
                  .extra = row.info});
    RunFrames(3);
    const List<Ptr<ChatItem>> after = voices();
    ASSERT_EQ(after.Count(), before.Count() + 1) << "the record is filed";
    // The earlier voice lines must be the same objects in the same order. That also makes the last
    // one the line of this row, which the checks below rely on.
    for (int i = 0; i < before.Count(); ++i) EXPECT_EQ(after[i], before[i]);
    const ChatItem& line = *after.Last();
    EXPECT_GE(line.duration, 0);
    EXPECT_LE(line.duration, 60);
    row.shows(line);
  }
  EXPECT_TRUE(player.Shows(WinID::Chat));
  player.Shot("chat_hostile_voice");
}

}  // namespace
}  // namespace kelm
