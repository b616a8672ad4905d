// Voice messages on a desktop, through its own voice kit: the main screen's button records and sends, a bot's message
// arrives and plays by itself where auto-play is on, and a refused microphone says so.
#include "core/events/GameEvent.h"
#include "engine/toolkit/controls/Button.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/voice/MainChatVoiceUI.h"
#include "features/team/UITeamMgr.h"
#include "login/sdk/ServiceSettings.h"
#include "login/voice/DesktopVoiceKit.h"
#include "login/voice/VoiceSDK.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/VoiceRelay.h"
#include "tests/features/team/TeamWindow.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

class Talking : public InWorld {
 protected:
  Talking() : kit(DesktopVoiceKit::Installed()) {
    VoiceRelay::Serve(http);
    kit->service = http.Url();
    kit->microphone = MicrophoneStatus::Available;
  }
  ~Talking() override { kit->service.clear(); }

  Vec2 Button() { return ScreenPointOf(*player.Find("VoiceButton")); }
  bool Panel(std::string_view name) {
    const Ref<Node> panel = player.Find(name);
    return panel && panel->IsActiveInHierarchy();
  }
  // The sandbox's rumours scroll into the world's channel too; these are its voice messages.
  static List<Ptr<ChatItem>> Voices() {
    return ChatMgr::Inst().WorldLibrary()->mList.Where([](const Ptr<ChatItem>& line) { return line->isVoice; });
  }
  std::string Letter() { return player.Find("VoiceButton/Channel")->GetComponentInChildren<sp2dUILabel>()->GetText(); }

  std::shared_ptr<DesktopVoiceKit> kit;
};

JOURNEY(Talking, ChatVoiceRecordedSentReceivedAndPlayed) {
  // A hold of more than a second records; the indicator says that letting go sends, and the meter moves.
  MouseDownAt(Button());
  RunSeconds(1.2f);
  EXPECT_TRUE(Panel("Normal"));
  RunSeconds(1);
  player.Shot("voice-recording");
  EXPECT_TRUE(player.Sees("Release to send"));
  ReleaseMouse();
  RunFrames(3);
  EXPECT_FALSE(Panel("Normal"));
  ASSERT_EQ(Voices().Count(), 1);
  const Ptr<ChatItem> mine = Voices().Last();
  EXPECT_TRUE(mine->isVoice);
  EXPECT_EQ(mine->senderID, GameData::playerProperty()->id);
  EXPECT_EQ(mine->name, GameData::playerProperty()->name) << "the message carries who spoke it";
  EXPECT_GE(mine->duration, 1);
  // The hold ends with the record: short taps after it move the channel on, and record nothing.
  TapAt(Button());
  EXPECT_EQ(ChatMgr::Inst().VoiceType(), ChannelType::Current);
  TapAt(Button());
  EXPECT_EQ(ChatMgr::Inst().VoiceType(), ChannelType::World);
  EXPECT_EQ(Voices().Count(), 1);

  // Within the World channel's cooldown a hold is refused, and does not record.
  MouseDownAt(Button());
  RunSeconds(1.5f);
  EXPECT_THAT(player.Alert(), testing::HasSubstr("before you speak here again"));
  EXPECT_FALSE(Panel("Normal"));
  ReleaseMouse();
  RunFrames(3);
  EXPECT_EQ(Voices().Count(), 1);

  // Sliding off before letting go cancels; the World channel's cooldown has passed by then.
  LetTimePass(11);
  MouseDownAt(Button());
  RunSeconds(1.5f);
  MoveMouseTo(Button() + Vec2(300, 300), 3);
  EXPECT_TRUE(Panel("Cancel"));
  EXPECT_TRUE(player.Sees("Release to cancel"));
  ReleaseMouse();
  RunFrames(3);
  EXPECT_EQ(Voices().Count(), 1);
  // The cancelled record is gone: the next hold, past the channel's cooldown, records anew and sends only its own.
  LetTimePass(11);
  MouseDownAt(Button());
  RunSeconds(1.5f);
  EXPECT_TRUE(Panel("Normal"));
  ReleaseMouse();
  RunFrames(3);
  ASSERT_EQ(Voices().Count(), 2);
  EXPECT_LE(Voices().Last()->duration, 2);

  // A bot speaks in the room the player has recorded into; with auto-play on, it plays at once.
  ChatMgr::Inst().AutoPlayDict().Set(ChannelType::World, true);
  ChatMgr::Inst().RequestGM("voice", {"Tomas Reed", "3", "1"});
  ASSERT_TRUE(RunUntil([&] { return Voices().Count() == 3; }, 5));
  const Ptr<ChatItem> heard = Voices().Last();
  const Ptr<SandboxPerson> tomas = SandboxPeople::Of(server).Named("Tomas Reed");
  EXPECT_EQ(heard->name, "Tomas Reed");
  EXPECT_EQ(heard->vocation, tomas->profession);
  EXPECT_EQ(heard->sex, tomas->sex);
  EXPECT_EQ(heard->duration, 3);
  EXPECT_TRUE(heard->isPlay);
  bool completed = false;
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_Chat, [&](const Any& notice) {
    completed |= Cast<ChatMgr::ChatRetnObj>(notice)->type == ChatMgr::ChatRetnType::Complete;
  });
  EXPECT_TRUE(RunUntil([&] { return completed; }, 10));
}

JOURNEY(Talking, ChatVoiceChannelTapsAndARefusedMicrophone) {
  // A short tap moves the voice channel on: World, then Current, then World again.
  EXPECT_THAT(Letter(), testing::HasSubstr("]W["));
  TapAt(Button());
  EXPECT_EQ(ChatMgr::Inst().VoiceType(), ChannelType::Current);
  EXPECT_THAT(Letter(), testing::HasSubstr("]C["));
  TapAt(Button());
  EXPECT_EQ(ChatMgr::Inst().VoiceType(), ChannelType::World);
  EXPECT_TRUE(Voices().IsEmpty());

  // A microphone that may not be used: the refusal shows, and nothing is recorded.
  kit->microphone = MicrophoneStatus::NoPermission;
  MouseDownAt(Button());
  RunSeconds(1.3f);
  EXPECT_TRUE(Panel("Forbidden"));
  player.Shot("voice-forbidden");
  ReleaseMouse();
  RunFrames(3);
  EXPECT_TRUE(Panel("Forbidden"));
  player.Tap("Dismiss");
  EXPECT_FALSE(Panel("Forbidden"));
  EXPECT_TRUE(Voices().IsEmpty());

  // In a team the button records nothing, and its word says what the player can do instead.
  kit->microphone = MicrophoneStatus::Available;
  UITeamMgr::Inst().RequestCreateTeam();
  server.Settle();
  player.Settle();
  ClaimTeamWindow();
  MouseDownAt(Button());
  RunSeconds(1.3f);
  ReleaseMouse();
  RunFrames(3);
  EXPECT_THAT(player.Alert(), testing::AllOf(testing::HasSubstr("Team channel"), testing::HasSubstr("leave the team")));
  EXPECT_TRUE(Voices().IsEmpty());
}

}  // namespace
}  // namespace kelm
