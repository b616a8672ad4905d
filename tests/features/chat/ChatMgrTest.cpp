#include <gmock/gmock.h>

#include "core/events/GameEvent.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Clock.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "protocol/Chat.h"
#include "tests/support/Errors.h"
#include "tests/support/InterfaceTest.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr uint64_t kMe = 4242;
constexpr uint64_t kOther = 5151;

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
      if (const auto channel = As<ChannelType>(refresh->obj)) refreshed.push_back(*channel);
    });
  }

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
  List<float>& slots = chat.ChannelState();
  ASSERT_EQ(slots.Count(), 15);
  EXPECT_TRUE(chat.VerifyTime(ChannelType::World, false)) << "nothing was sent yet";

  const auto now = static_cast<float>(Clock::GameTime());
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

TEST_F(Chat, AReceivedMessageIsFiledByItsChannelAndAnnounced) {
  chat.UpdateChatLibrary(Message(CHAT_TYPE::CHAT_TYPE_LIMIT, "0,0.hello"));  // 20, which is no channel
  chat.UpdateChatLibrary(Message(static_cast<CHAT_TYPE>(15), "0,0.into the world"));
  chat.UpdateChatLibrary(Message(CHAT_TYPE::CHAT_TYPE_ROOM_ENLIST, "0,0.join my room"));
  chat.UpdateChatLibrary(Message(CHAT_TYPE::CHAT_TYPE_HORN, "12,4.a shout"));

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
  EXPECT_EQ(chat.ComprehensiveLibrary()->GetItemCount(), 4);
  EXPECT_EQ(chat.MergeLibrary()->GetItemCount(), 3) << "the horn is merged as a world line";
  EXPECT_THAT(refreshed,
              ElementsAre(static_cast<ChannelType>(20), ChannelType::World, ChannelType::Group, ChannelType::Horn));
}

TEST_F(Chat, OnlyTheListedChannelsHaveLibraries) {
  EXPECT_EQ(chat.GetChatLibraryByChannel(ChannelType::Firework), chat.WorldLibrary());
  EXPECT_EQ(chat.GetChatLibraryByChannel(ChannelType::System), chat.SystemLibrary());
  const auto item = Typed("nowhere");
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
  EXPECT_EQ(Preferences::GetString("ChatChannel4242"), ",");
  EXPECT_TRUE(chat.MergeChannelType().IsEmpty()) << "an empty choice stays empty";
  chat.UpdateChatLibrary(Message(CHAT_TYPE::CHAT_TYPE_WORLD, "0,0.unmerged"));
  EXPECT_EQ(chat.MergeLibrary()->GetItemCount(), 0);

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

  chat.Reset();
  GameData::playerProperty()->id = kOther;
  EXPECT_TRUE(chat.LastList().IsEmpty());
  EXPECT_FALSE(chat.AutoPlayDict().GetOr(ChannelType::Guild, false));
  EXPECT_EQ(chat.WorldLibrary()->GetItemCount(), 0);
  EXPECT_FALSE(chat.lastInputChatItem);
  chat.SetLastChatInfo(Typed("theirs"));
  EXPECT_THAT(Stored(kOther), ElementsAre("theirs", "", "", "", "", "", "", ""));
  EXPECT_THAT(Stored(kMe), ElementsAre("mine", "", "", "", "", "", "", ""));
}

TEST_F(Chat, TheAcceptedReplyRemembersThePendingInputAndTheHornRefusalFreesTheWorld) {
  chat.lastInputChatItem = Typed("sent");
  chat.UpdateChatLibrary(Message(CHAT_TYPE::CHAT_TYPE_WORLD, "0,0.sent"));
  EXPECT_FALSE(chat.lastInputChatItem);
  EXPECT_EQ(chat.LastList().Last()->text, "sent");

  chat.ChannelState()[1] = static_cast<float>(Clock::GameTime());
  chat.ChatMessage(nullptr);
  EXPECT_EQ(chat.ChannelState()[1], 0);
  EXPECT_EQ(refreshed.back(), ChannelType::Comprehensive);
}

TEST_F(Chat, OtherFeaturesLinesAreFiledWhereEachEntryPointSays) {
  const auto gain = Typed("gain");
  gain->channelType = ChannelType::System;
  chat.ShowInChatByGainTips(gain);
  EXPECT_EQ(chat.SystemLibrary()->GetItemCount(), 1);
  EXPECT_EQ(chat.MergeLibrary()->GetItemCount(), 0);
  EXPECT_EQ(chat.ComprehensiveLibrary()->GetItemCount(), 0);
  EXPECT_TRUE(gain->is_sys);

  const auto mini = Typed("mini");
  mini->channelType = ChannelType::System;
  chat.ShowInMiniChatByGainTipsWithoutSys(mini);
  EXPECT_EQ(chat.SystemLibrary()->GetItemCount(), 1);
  EXPECT_EQ(chat.MergeLibrary()->GetItemCount(), 1);

  chat.ShowInChatByOther("a reward");
  EXPECT_EQ(chat.SystemLibrary()->GetItemAtIndex(1)->text, "a reward");
  EXPECT_EQ(chat.ComprehensiveLibrary()->GetItemCount(), 0);

  const auto other = Typed("made");
  other->channelType = ChannelType::World;
  chat.ChannelState()[1] = static_cast<float>(Clock::GameTime());
  chat.AddChatByOtherFunction(other);
  EXPECT_EQ(chat.WorldLibrary()->GetItemCount(), 1) << "no cooldown holds it";
  EXPECT_FALSE(other->is_sys);
  EXPECT_EQ(chat.ComprehensiveLibrary()->GetItemCount(), 1);
}

}  // namespace
}  // namespace kelm
