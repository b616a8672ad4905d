/*
 * Drives the one chat manager from its three sides: messages received from the server, lines the
 * player typed, and lines other features file. Each case looks at which libraries took the line
 * (the channel's own, the merged one, the comprehensive one) and at the channels announced by
 * refresh events, which the fixture records. The cooldown stamps, the remembered inputs and the
 * merge choice are state shared by these paths. Inputs and choices are saved under keys that end
 * in the player's id, so the fixture sets that id before a test body runs, and Reset stands for
 * the change of character.
 */
#include <gmock/gmock.h>

#include <functional>

#include "core/events/GameEvent.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Clock.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/windows/ChatSpriteHelper.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialMgr.h"
#include "protocol/Chat.h"
#include "tests/support/Errors.h"
#include "tests/support/InterfaceTest.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Some tests spell this id out in their preference keys, such as "ChatChannel4242" and
// "0LastInput4242", so a new value here has to be carried over to them.
constexpr uint64_t kMe = 4242;
constexpr uint64_t kOther = 5151;

// Builds a server message in wire form, so describes needs its size prefix, such as "0,0.hello".
// The sender's id 77 is what the blacklist test matches on.
GCChatMsgRsp Message(CHAT_TYPE channel, const std::string& describes) {
  GCChatMsgRsp reply;
  reply.set_chatType(channel);
  reply.chatContent().Emplace().set_describes(describes);
  auto& sender = reply.mutable_fromPlayerInfo();
  sender.set_playerId(77);
  sender.set_playerName("Ada Brook");
  sender.set_prof(2);
  sender.set_sex(2);
  sender.set_level(30);
  return reply;
}

// Leaves channelType unset; a test that files the line through another feature's entry point sets
// it first.
Ptr<ChatItem> Typed(const std::string& text) {
  const auto item = New<ChatItem>();
  item->text = text;
  return item;
}

class Chat : public InterfaceTest {
 protected:
  Chat() {
    GameData::playerProperty()->id = kMe;
    GameEvent::Inst().AddEventListener(enumGameEvent::UI_ChatRefresh, [this](const Any& notice) {
      const auto refresh = Cast<ChatMgr::ChatRefreshObj>(notice);
      // Refreshes that carry something other than a channel are skipped, so the recorded list
      // holds channels alone, in the order they were announced.
      if (const auto channel = As<ChannelType>(refresh->obj)) refreshed.push_back(*channel);
    });
  }

  // Reads the saved inputs straight from the preferences, bypassing the manager's own list, with
  // the slot number in front of the key and the player's id behind it. A slot that was never
  // written reads as an empty string.
  static std::vector<std::string> Stored(uint64_t player) {
    std::vector<std::string> texts;
    for (int i = 0; i < ChatMgr::kLastInputs; ++i) {
      texts.push_back(Preferences::GetString(std::to_string(i) + "LastInput" + std::to_string(player)));
    }
    return texts;
  }

  ChatMgr& chat = ChatMgr::Inst();
  std::vector<ChannelType> refreshed;
};

TEST_F(Chat, EachChannelHasItsCooldownAndWhispersNone) {
  // The slots are indexed by the channel's number (1 is World, 5 Current, 6 System, 8 Whisper) and
  // hold the game time of the last line sent there. This is the manager's own list, so writing to
  // it sets up a cooldown without sending anything.
  List<float>& slots = chat.ChannelState();
  ASSERT_EQ(slots.Count(), 15);
  EXPECT_TRUE(chat.VerifyTime(ChannelType::World, false)) << "nothing was sent yet";

  // Stamps are later compared with this value for equality, which relies on the game clock
  // standing still within the test.
  const auto now = static_cast<float>(Clock::GameTime());
  // Of World's 10 seconds 3.7 have passed, which leaves 6.3; the alert checked below drops the
  // fraction and says 6.
  slots[1] = now - 3.7f;
  EXPECT_FALSE(chat.VerifyTime(ChannelType::World, false));
  EXPECT_EQ(slots[1], now - 3.7f) << "a refusal keeps the stamp";
  EXPECT_TRUE(chat.VerifyTime(ChannelType::World, true)) << "a forced send passes and restamps";
  EXPECT_EQ(slots[1], now);
  EXPECT_THAT(player.Alert(), HasSubstr("Wait 6 s"));

  slots[8] = now;
  EXPECT_TRUE(chat.VerifyTime(ChannelType::Whisper, false));
  slots[6] = now;
  EXPECT_TRUE(chat.VerifyTime(ChannelType::System, false)) << "system lines have no cooldown";

  slots[5] = now - 3.5f;
  EXPECT_TRUE(chat.VerifyTime(ChannelType::Current, false)) << "the nearby cooldown is 3 s";
}

// Each channel waits its own seconds after a line, to the second, and a line that passes restamps it.
TEST_F(Chat, EachChannelWaitsItsOwnSeconds) {
  const struct {
    ChannelType channel;
    float seconds;
  } channels[] = {{ChannelType::World, 10},
                  {ChannelType::Camp, 5},
                  {ChannelType::Guild, 3},
                  {ChannelType::Team, 3},
                  {ChannelType::Current, 3}};
  for (const auto& c : channels) {
    SCOPED_TRACE(static_cast<int>(c.channel));
    // A reference into the manager's list: assigning to it moves the last send back in time, and
    // reading it after VerifyTime shows whether the channel was restamped.
    float& stamp = chat.ChannelState()[static_cast<int>(c.channel)];
    const auto now = [] { return static_cast<float>(Clock::GameTime()); };
    // Leaves 1.5 seconds to wait on each channel, for World 10 - 8.5, which the alert gives as 1.
    stamp = now() - (c.seconds - 1.5f);
    EXPECT_FALSE(chat.VerifyTime(c.channel, false));
    EXPECT_EQ(player.Alert(), "Wait 1 s before you speak here again.");
    // With 0.2 seconds left the line is still refused, so the wait is compared as a fraction and
    // not in whole seconds as the alert shows it.
    stamp = now() - (c.seconds - 0.2f);
    const float refused = stamp;
    EXPECT_FALSE(chat.VerifyTime(c.channel, false));
    EXPECT_EQ(stamp, refused) << "a refusal keeps the stamp";
    stamp = now() - (c.seconds + 0.2f);
    EXPECT_TRUE(chat.VerifyTime(c.channel, false));
    EXPECT_EQ(stamp, now());
  }
}

// Wire types do not match channels one to one: 15 is filed as World, and the room enlistment as
// Group. The type 20 has no library, yet its line still reaches the comprehensive list and is
// announced under that number.
TEST_F(Chat, AReceivedMessageIsFiledByItsChannelAndAnnounced) {
  chat.UpdateChatLibrary(Message(CHAT_TYPE::CHAT_TYPE_LIMIT, "0,0.hello"));  // 20, which is no channel
  chat.UpdateChatLibrary(Message(static_cast<CHAT_TYPE>(15), "0,0.into the world"));
  chat.UpdateChatLibrary(Message(CHAT_TYPE::CHAT_TYPE_ROOM_ENLIST, "0,0.join my room"));
  chat.UpdateChatLibrary(Message(CHAT_TYPE::CHAT_TYPE_HORN, "12,4.a shout"));

  // The two are the line of type 15 and the horn, which keeps its own channelType although it sits
  // in the world's library.
  ASSERT_EQ(chat.WorldLibrary()->GetItemCount(), 2);
  const Ptr<ChatItem> world = chat.WorldLibrary()->GetItemAtIndex(0);
  EXPECT_EQ(world->channelType, ChannelType::World);
  EXPECT_EQ(world->text, "into the world");
  EXPECT_EQ(world->name, "Ada Brook");
  EXPECT_EQ(world->actorID, 77u);
  EXPECT_EQ(world->vocation, 2);
  EXPECT_EQ(chat.GroupLibrary()->GetItemAtIndex(0)->channelType, ChannelType::Group);
  const Ptr<ChatItem> horn = chat.WorldLibrary()->GetItemAtIndex(1);
  EXPECT_EQ(horn->channelType, ChannelType::Horn) << "a horn has no library of its own";
  EXPECT_EQ(horn->size, Vec2(12, 4));
  // All four messages are here. The merged list has one fewer, because type 20 is not among the
  // merged channels.
  EXPECT_EQ(chat.ComprehensiveLibrary()->GetItemCount(), 4);
  EXPECT_EQ(chat.MergeLibrary()->GetItemCount(), 3) << "the horn is merged as a world line";
  EXPECT_THAT(refreshed,
              ElementsAre(static_cast<ChannelType>(20), ChannelType::World, ChannelType::Group, ChannelType::Horn));
}

// A line of a player on the blacklist is not shown anywhere; another's still is.
TEST_F(Chat, ABlacklistedSendersLineIsDropped) {
  const auto pest = New<SocialItem>();
  pest->actorID = 77;
  SocialMgr::Inst().BlacklistLibrary()->AddItem(pest);
  chat.UpdateChatLibrary(Message(CHAT_TYPE::CHAT_TYPE_WORLD, "0,0.buy my junk"));
  EXPECT_EQ(chat.WorldLibrary()->GetItemCount(), 0);
  EXPECT_EQ(chat.ComprehensiveLibrary()->GetItemCount(), 0);
  EXPECT_TRUE(refreshed.empty());
  GCChatMsgRsp other = Message(CHAT_TYPE::CHAT_TYPE_WORLD, "0,0.fair trade");
  // The name stays "Ada Brook" and just the id changes, so this also shows that the blacklist goes
  // by id and not by name.
  other.mutable_fromPlayerInfo().set_playerId(78);
  chat.UpdateChatLibrary(other);
  EXPECT_EQ(chat.WorldLibrary()->GetItemCount(), 1);
}

TEST_F(Chat, OnlyTheListedChannelsHaveLibraries) {
  EXPECT_EQ(chat.GetChatLibraryByChannel(ChannelType::Firework), chat.WorldLibrary());
  EXPECT_EQ(chat.GetChatLibraryByChannel(ChannelType::System), chat.SystemLibrary());
  const auto item = Typed("nowhere");
  // An item is passed along here, and the last check shows that a channel without a library does
  // not put it into the comprehensive list either.
  for (const ChannelType channel : {ChannelType::Whisper, ChannelType::Rumor, ChannelType::Horn, ChannelType::Count}) {
    EXPECT_FALSE(chat.GetChatLibraryByChannel(channel, item));
  }
  EXPECT_EQ(chat.ComprehensiveLibrary()->GetItemCount(), 0);
}

TEST_F(Chat, TheMergedChannelsAreThePlayersChoice) {
  EXPECT_THAT(chat.MergeChannelType().View(),
              ElementsAre(ChannelType::World, ChannelType::Camp, ChannelType::Guild, ChannelType::Team,
                          ChannelType::Current, ChannelType::System, ChannelType::Group));
  chat.SetMergeChannelType({});
  chat.PrefChannelType();
  // An empty choice is written as a lone comma, so that the key still holds something after the
  // player has switched every channel off.
  EXPECT_EQ(Preferences::GetString("ChatChannel4242"), ",");
  EXPECT_TRUE(chat.MergeChannelType().IsEmpty()) << "an empty choice stays empty";
  // The merge choice is applied as a line arrives, so a world line no longer reaches the merged
  // list.
  chat.UpdateChatLibrary(Message(CHAT_TYPE::CHAT_TYPE_WORLD, "0,0.unmerged"));
  EXPECT_EQ(chat.MergeLibrary()->GetItemCount(), 0);

  // Reset makes the manager take the choice from the preferences again. 1 and 6 are read as World
  // and System; neither the unreadable "x" nor the 3 after it adds a channel.
  Preferences::SetString("ChatChannel4242", "1,6,x,3");
  chat.Reset();
  EXPECT_THAT(chat.MergeChannelType().View(), ElementsAre(ChannelType::World, ChannelType::System));
}

TEST_F(Chat, TheLastInputsKeepTheNewestEightWithoutLinks) {
  chat.SetLastChatInfo(Typed("first"));
  EXPECT_THAT(Stored(kMe), ElementsAre("first", "", "", "", "", "", "", ""));
  const auto linked = Typed("with a link");
  linked->linkInfos.Add(New<LinkInfo>());
  chat.SetLastChatInfo(linked);
  chat.SetLastChatInfo(Typed("first"));
  EXPECT_EQ(chat.LastList().Count(), 1) << "neither links nor repeats are kept";

  // Fills all eight slots behind the manager's back; Reset then drops the list in memory so that
  // these are picked up. Adding "new" pushes "old 0" out, and every other text moves down one
  // slot, with the newest last.
  for (int i = 0; i < 8; ++i) Preferences::SetString(std::to_string(i) + "LastInput4242", "old " + std::to_string(i));
  chat.Reset();
  chat.SetLastChatInfo(Typed("new"));
  EXPECT_THAT(Stored(kMe), ElementsAre("old 1", "old 2", "old 3", "old 4", "old 5", "old 6", "old 7", "new"));
}

// The inputs and auto-play choices of one character are never saved under the next one's keys.
TEST_F(Chat, ANewLoginForgetsTheFormerCharactersInputsAndChoices) {
  chat.SetLastChatInfo(Typed("mine"));
  chat.AutoPlayDict().Set(ChannelType::Guild, true);
  chat.UpdateChatLibrary(Message(CHAT_TYPE::CHAT_TYPE_WORLD, "0,0.hello"));
  chat.lastInputChatItem = Typed("half typed");

  // The id is still the former character's during Reset, and "mine" is saved under it. The list is
  // nevertheless empty after the id changes, so Reset itself must not load the saved inputs: they
  // would be carried over and saved under the next character's keys.
  chat.Reset();
  GameData::playerProperty()->id = kOther;
  EXPECT_TRUE(chat.LastList().IsEmpty());
  EXPECT_FALSE(chat.AutoPlayDict().GetOr(ChannelType::Guild, false));
  EXPECT_EQ(chat.WorldLibrary()->GetItemCount(), 0);
  EXPECT_FALSE(chat.lastInputChatItem);
  chat.SetLastChatInfo(Typed("theirs"));
  EXPECT_THAT(Stored(kOther), ElementsAre("theirs", "", "", "", "", "", "", ""));
  // Forgetting concerns memory alone; what the former character saved is still there for their
  // next login.
  EXPECT_THAT(Stored(kMe), ElementsAre("mine", "", "", "", "", "", "", ""));
}

TEST_F(Chat, TheAcceptedReplyRemembersThePendingInputAndTheHornRefusalFreesTheWorld) {
  // The typed line waits here until a message comes back, and only then moves to the remembered
  // inputs. The manager must clear it at that point, or a later message would find it again.
  chat.lastInputChatItem = Typed("sent");
  chat.UpdateChatLibrary(Message(CHAT_TYPE::CHAT_TYPE_WORLD, "0,0.sent"));
  EXPECT_FALSE(chat.lastInputChatItem);
  EXPECT_EQ(chat.LastList().Last()->text, "sent");

  // Sets World's cooldown running first, so that the zero afterwards can only come from
  // ChatMessage. With the stamp at zero, the next world line does not have to wait for a horn that
  // was refused.
  chat.ChannelState()[1] = static_cast<float>(Clock::GameTime());
  chat.ChatMessage(nullptr);
  EXPECT_EQ(chat.ChannelState()[1], 0);
  EXPECT_EQ(refreshed.back(), ChannelType::Comprehensive);
}

TEST_F(Chat, OtherFeaturesLinesAreFiledWhereEachEntryPointSays) {
  const auto gain = Typed("gain");
  gain->channelType = ChannelType::System;
  // Files into the channel's own library alone and marks the item as a system line.
  chat.ShowInChatByGainTips(gain);
  EXPECT_EQ(chat.SystemLibrary()->GetItemCount(), 1);
  EXPECT_EQ(chat.MergeLibrary()->GetItemCount(), 0);
  EXPECT_EQ(chat.ComprehensiveLibrary()->GetItemCount(), 0);
  EXPECT_TRUE(gain->is_sys);

  const auto mini = Typed("mini");
  mini->channelType = ChannelType::System;
  // The reverse of the call above: the merged list gets the line, and the system library stays at
  // the one it had.
  chat.ShowInMiniChatByGainTipsWithoutSys(mini);
  EXPECT_EQ(chat.SystemLibrary()->GetItemCount(), 1);
  EXPECT_EQ(chat.MergeLibrary()->GetItemCount(), 1);

  // Takes bare text and builds the item itself, on the System channel, which is why it turns up
  // second in that library.
  chat.ShowInChatByOther("a reward");
  EXPECT_EQ(chat.SystemLibrary()->GetItemAtIndex(1)->text, "a reward");
  EXPECT_EQ(chat.ComprehensiveLibrary()->GetItemCount(), 0);

  const auto other = Typed("made");
  other->channelType = ChannelType::World;
  // A stamp of now would make World wait its full 10 seconds, so a line that is filed anyway shows
  // that this entry point skips the cooldown.
  chat.ChannelState()[1] = static_cast<float>(Clock::GameTime());
  chat.AddChatByOtherFunction(other);
  EXPECT_EQ(chat.WorldLibrary()->GetItemCount(), 1) << "no cooldown holds it";
  EXPECT_FALSE(other->is_sys);
  EXPECT_EQ(chat.ComprehensiveLibrary()->GetItemCount(), 1);
}

// The tag that a line shows for its channel; the horn's is a smaller one on the main screen's strip.
TEST_F(Chat, EachChannelHasItsTag) {
  // The strip flag changes the name for the horn alone among these rows. Whisper has no tag, and
  // gives an empty name rather than a default one.
  const struct {
    ChannelType channel;
    const char* tag;
    const char* onTheStrip;
  } tags[] = {
      {ChannelType::World, "liaotian_shij", "liaotian_shij"},
      {ChannelType::Camp, "liaotian_zheny", "liaotian_zheny"},
      {ChannelType::Guild, "liaotian_gongh", "liaotian_gongh"},
      {ChannelType::Team, "liaotian_duiw", "liaotian_duiw"},
      {ChannelType::Current, "liaotian_dangq", "liaotian_dangq"},
      {ChannelType::System, "liaotian_xit", "liaotian_xit"},
      {ChannelType::Group, "liaotian_zhud", "liaotian_zhud"},
      {ChannelType::Horn, "liaotian_dalb", "liaotian_lab_x"},
      {ChannelType::Firework, "liaotian_yanh_x", "liaotian_yanh_x"},
      {ChannelType::Whisper, "", ""},
  };
  for (const auto& t : tags) {
    EXPECT_EQ(ChatSpriteHelper::SetChatChannelIcon(t.channel, false), t.tag) << static_cast<int>(t.channel);
    EXPECT_EQ(ChatSpriteHelper::SetChatChannelIcon(t.channel, true), t.onTheStrip) << static_cast<int>(t.channel);
  }
}

// Where each entry point of the other features files its line, and that all but one wait for the channel's cooldown.
TEST_F(Chat, EachEntryPointFilesItsLineWhereItSays) {
  const struct {
    const char* name;
    std::function<void(const Ptr<ChatItem>&)> file;
    // Lines expected in the channel's own library, the merged list and the comprehensive list
    // after one call.
    int own, merged, all;
    // Stands for two things below: the item is marked is_sys, and the entry point waits for the
    // cooldown.
    bool system;
  } entries[] = {
      {"ShowInChat", [&](const Ptr<ChatItem>& line) { chat.ShowInChat(line); }, 1, 1, 1, true},
      {"ShowInChatByGainTips", [&](const Ptr<ChatItem>& line) { chat.ShowInChatByGainTips(line); }, 1, 0, 0, true},
      {"ShowInMiniChatByGainTips", [&](const Ptr<ChatItem>& line) { chat.ShowInMiniChatByGainTips(line); }, 1, 1, 0,
       true},
      {"ShowInMiniChatByGainTipsWithoutSys",
       [&](const Ptr<ChatItem>& line) { chat.ShowInMiniChatByGainTipsWithoutSys(line); }, 0, 1, 0, true},
      {"AddChatByOtherFunction", [&](const Ptr<ChatItem>& line) { chat.AddChatByOtherFunction(line); }, 1, 1, 1, false},
  };
  for (const auto& entry : entries) {
    SCOPED_TRACE(entry.name);
    // Besides the libraries this has to clear the cooldown stamps. The round before leaves World
    // stamped with the current time, and the next entry point would otherwise refuse its first
    // line.
    chat.Reset();
    // The recorded channels belong to the fixture and not to the manager, so Reset does not empty
    // them.
    refreshed.clear();
    const auto line = Typed("The guild hall is open");
    line->channelType = ChannelType::World;
    entry.file(line);
    EXPECT_EQ(chat.WorldLibrary()->GetItemCount(), entry.own);
    EXPECT_EQ(chat.MergeLibrary()->GetItemCount(), entry.merged);
    EXPECT_EQ(chat.ComprehensiveLibrary()->GetItemCount(), entry.all);
    EXPECT_EQ(line->is_sys, entry.system);
    // One announcement for each call, even when the line went into three lists.
    EXPECT_THAT(refreshed, ElementsAre(ChannelType::World));

    // Within the world's cooldown only the last one files its line.
    chat.Reset();
    refreshed.clear();
    // Must follow Reset, which would wipe the stamp again.
    chat.ChannelState()[1] = static_cast<float>(Clock::GameTime());
    const auto soon = Typed("Too soon");
    soon->channelType = ChannelType::World;
    entry.file(soon);
    const bool waits = entry.system;
    // ShowInChatByGainTips never merges, so its zero here proves nothing about waiting; for that
    // one the missing refresh below is what shows the refusal.
    EXPECT_EQ(chat.MergeLibrary()->GetItemCount(), waits ? 0 : 1);
    EXPECT_EQ(refreshed.empty(), waits);
  }
}

}  // namespace
}  // namespace kelm
