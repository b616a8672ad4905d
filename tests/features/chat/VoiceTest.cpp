// Voice messages: what a record says of its sender and room, where it is filed, the auto-play switches, and the
// desktop kit that records, sends, delivers and plays them.
#include "core/events/GameEvent.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Preferences.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialMgr.h"
#include "login/voice/DesktopVoiceKit.h"
#include "login/voice/VoiceSDK.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using testing::ElementsAre;

// The text is read from its end: the last two fields are vocation and sex, and what stands before
// them is the name, so "Ann,the Bold,3,1" keeps its comma. With fewer than three fields, as in
// "a,b", the whole text is the name and both numbers are 0. A field that is no number, or is too
// large for an int, gives 0 and leaves the other one standing.
TEST(VoicePlayerInfo, ANameWithCommasOrMissingNumbersNeverLosesTheMessage) {
  struct Case {
    const char* info;
    const char* name;
    int vocation;
    int sex;
  };
  const Case cases[] = {
      {"Ada Brook,1,2", "Ada Brook", 1, 2},
      {"Ann,the Bold,3,1", "Ann,the Bold", 3, 1},
      {"Bo,mage,1", "Bo", 0, 1},
      {"Bo,3,99999999999", "Bo", 3, 0},
      {"Solo", "Solo", 0, 0},
      {"a,b", "a,b", 0, 0},
      {"", "", 0, 0},
  };
  for (const Case& c : cases) {
    ChatItem item;
    // Starts from a value that no case expects, so a parser that leaves the field untouched on bad
    // input fails here.
    item.vocation = 7;
    ChatMgr::Inst().AnalysisPlayerInfo(c.info, item);
    EXPECT_EQ(item.name, c.name) << c.info;
    EXPECT_EQ(item.vocation, c.vocation) << c.info;
    EXPECT_EQ(item.sex, c.sex) << c.info;
  }
  auto sent = New<ChatItem>();
  sent->name = "Ann,the Bold";
  sent->vocation = 3;
  sent->sex = 1;
  ChatItem back;
  // What SetVoicePlayerInfo writes must be readable by AnalysisPlayerInfo, even for a name that
  // holds the separator.
  ChatMgr::Inst().AnalysisPlayerInfo(ChatMgr::Inst().SetVoicePlayerInfo(sent), back);
  EXPECT_EQ(back.name, "Ann,the Bold");
}

TEST(VoiceRooms, TheChannelIsReadFromTheEndOfTheRoomId) {
  // The front part varies in its number of underscores: the channel is the sixth piece or later
  // here, but the fourth in the next id. Only counting from the end finds it in both.
  EXPECT_EQ(ChatMgr::Inst().AnalysisRoomId("10_0_0_7_7000_1_1_0"), 1u);
  EXPECT_EQ(ChatMgr::Inst().AnalysisRoomId("example_com_7000_3_3_42"), 3u);
  // Too few pieces give 0, and so do enough pieces that are not numbers, as in the line below.
  EXPECT_EQ(ChatMgr::Inst().AnalysisRoomId("1234"), 0u);
  EXPECT_EQ(ChatMgr::Inst().AnalysisRoomId("x_y_z_w"), 0u);
}

class Voice : public InWorld {
 protected:
  Voice() : kit(DesktopVoiceKit::Installed()) {}

  // The character's id is part of the key, so characters on one device keep separate switches.
  std::string AutoPlayKey() const { return "ChatAutoPlay" + std::to_string(GameData::playerProperty()->id); }

  // A World message of a bot, into the room that the player has recorded into.
  uint64_t BotSpeaks(const std::string& userID, int duration, const std::string& info = "Ada Brook,1,2") {
    const std::string room = VoiceSDK::GetRoomID(1, 0);
    // The room's data must exist before the delivery, since this bot may speak before the player
    // has recorded anything.
    VoiceSDK::Inst().RoomLib.GetRoomDataWillSetData(room);
    const uint64_t id = kit->Deliver({.receiverID = room, .senderID = userID, .duration = duration, .extra = info});
    // Delivery is not checked in the same frame; callers look at the libraries only after these
    // two.
    RunFrames(2);
    return id;
  }

  std::shared_ptr<DesktopVoiceKit> kit;
};

TEST_F(Voice, TheAutoPlaySwitchesAreReadAndWrittenUnderTheCharactersKey) {
  ChatMgr& chat = ChatMgr::Inst();
  // Entries are channel,switch pairs parted by semicolons. Reading ends at the malformed "x":
  // channel 3 comes on, while "4,1" after it is not applied and channel 4 stays off.
  Preferences::SetString(AutoPlayKey(), "3,1;x;4,1");
  // Reset reads the preferences again, so the text has to be stored before it.
  chat.Reset();
  EXPECT_THAT(chat.AutoPlayDict().Keys(), ElementsAre(ChannelType::World, ChannelType::Camp, ChannelType::Guild,
                                                      ChannelType::Team, ChannelType::Current));
  EXPECT_TRUE(chat.AutoPlayDict()[ChannelType::Guild]);
  EXPECT_FALSE(chat.AutoPlayDict()[ChannelType::Team]);
  chat.AutoPlayDict().Set(ChannelType::Guild, false);
  chat.SetAutoPlayDict();
  EXPECT_EQ(Preferences::GetString(AutoPlayKey()), "1,0;2,0;3,0;4,0;5,0");
  Preferences::SetString(AutoPlayKey(), "9,1");
  chat.Reset();
  // A saved channel outside the five usual ones is kept as well, not dropped.
  EXPECT_TRUE(chat.AutoPlayDict().GetOr(static_cast<ChannelType>(9), false));
}

TEST_F(Voice, ABotsMessageIsFiledInItsChannelAndPlaysAtOnceWhereAutoPlayIsOn) {
  ChatMgr& chat = ChatMgr::Inst();
  chat.AutoPlayDict().Set(ChannelType::World, true);
  int voiceNotices = 0;
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_Chat, [&](const Any& notice) {
    // Other chat notices come through the same event; the comparison adds 1 for a new voice
    // message and 0 for the rest.
    voiceNotices += Cast<ChatMgr::ChatRetnObj>(notice)->type == ChatMgr::ChatRetnType::New_Voice;
  });
  const uint64_t id = BotSpeaks("kelm_500001", 1000);
  const Ptr<ChatItem> item = chat.WorldLibrary()->mList.Last();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->requestID, id);
  EXPECT_EQ(item->name, "Ada Brook");
  // The sender's id is the number after the underscore of the user id.
  EXPECT_EQ(item->senderID, 500001u);
  // The delivered length of 1000 is cut to the cap of 60.
  EXPECT_EQ(item->duration, 60);
  EXPECT_TRUE(item->isPlay);
  EXPECT_EQ(voiceNotices, 1);
  EXPECT_TRUE(chat.ComprehensiveLibrary()->mList.Contains(item));
  // The kit downloads it first, then plays it to its end.
  bool completed = false;
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_Chat, [&](const Any& notice) {
    completed |= Cast<ChatMgr::ChatRetnObj>(notice)->type == ChatMgr::ChatRetnType::Complete;
  });
  // The limit of 70 leaves time for the download on top of the 60 seconds of playing.
  EXPECT_TRUE(RunUntil([&] { return completed; }, 70));
}

// A voice message shows at once in the open chat window's channel, whatever the chat announced before it.
TEST_F(Voice, AVoiceMessageShowsAtOnceInTheOpenChannel) {
  player.Open(WinID::Chat);
  LetTimePass(0.5f);
  player.Settle();
  ChatMgr::Inst().ShowInChatByOther("A reward for the hunt");
  BotSpeaks("kelm_500001", 3);
  player.Settle();
  // The bubble writes a length of 3 as the number and two strokes.
  EXPECT_TRUE(player.Sees("3''"));
}

TEST_F(Voice, ABlacklistedSendersMessageIsNeitherFiledNorPlayedNorAnnounced) {
  ChatMgr& chat = ChatMgr::Inst();
  // With auto-play on, only the blacklist can keep this message quiet.
  chat.AutoPlayDict().Set(ChannelType::World, true);
  const auto pest = New<SocialItem>();
  // Matches the number in "kelm_500002", by which the sender is recognised.
  pest->actorID = 500002;
  pest->name = "Tomas Reed";
  SocialMgr::Inst().BlacklistLibrary()->AddItem(pest);
  int voiceNotices = 0;
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_Chat, [&](const Any& notice) {
    voiceNotices += Cast<ChatMgr::ChatRetnObj>(notice)->type == ChatMgr::ChatRetnType::New_Voice;
  });
  // The libraries may already hold messages, so the counts are compared with these and not with
  // zero.
  const int world = chat.WorldLibrary()->mList.Count();
  const int all = chat.ComprehensiveLibrary()->mList.Count();
  BotSpeaks("kelm_500002", 3, "Tomas Reed,1,1");
  EXPECT_EQ(chat.WorldLibrary()->mList.Count(), world);
  EXPECT_EQ(chat.ComprehensiveLibrary()->mList.Count(), all);
  EXPECT_EQ(voiceNotices, 0);
  // Someone not on the list still gets through, into the same room.
  BotSpeaks("kelm_500001", 3);
  EXPECT_EQ(chat.WorldLibrary()->mList.Count(), world + 1);
  EXPECT_EQ(voiceNotices, 1);
}

TEST_F(Voice, ARecordThatIsStoppedIsSentAndFiledAsThePlayersOwn) {
  ChatMgr& chat = ChatMgr::Inst();
  // The voice type comes first, because the current room id asked for below depends on the chosen
  // channel.
  chat.SetVoiceType(ChannelType::World);
  VoiceSDK::Inst().StartRoomRecord(chat.GetCurrentRoomID());
  int loudest = 0;
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_Chat, [&](const Any& notice) {
    const auto retn = Cast<ChatMgr::ChatRetnObj>(notice);
    // Volume notices carry an int; a payload of another type counts as 0 and cannot raise the
    // maximum.
    if (retn->type == ChatMgr::ChatRetnType::Volume) loudest = std::max(loudest, As<int>(retn->obj).value_or(0));
  });
  RunSeconds(2);
  EXPECT_GT(loudest, 4);
  // Name, vocation and sex, in the form that AnalysisPlayerInfo reads.
  VoiceSDK::Inst().StopRecord("Aldric,1,1");
  RunFrames(2);
  const Ptr<ChatItem> item = chat.WorldLibrary()->mList.Last();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->senderID, GameData::playerProperty()->id);
  // The length comes from the two seconds run between start and stop.
  EXPECT_EQ(item->duration, 2);
  EXPECT_FALSE(item->isPlay);
  // A cancelled record sends nothing.
  VoiceSDK::Inst().StartRoomRecord(chat.GetCurrentRoomID());
  RunSeconds(1);
  VoiceSDK::Inst().CancelRecord();
  RunFrames(2);
  // Had the cancelled record been filed, it would now be last in place of the earlier item.
  EXPECT_EQ(chat.WorldLibrary()->mList.Last(), item);
}

}  // namespace
}  // namespace kelm
