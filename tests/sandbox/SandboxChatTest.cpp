// How the sandbox's people answer what the role says to them.
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialLibrary.h"
#include "features/social/SocialMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Login.h"
#include "sandbox/server/SandboxPeople.h"
#include "tests/support/InWorld.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

// An online person answers a whisper a moment later; a line of another channel that names her is not answered.
TEST_F(InWorld, AnOnlinePersonAnswersAWhisperAndNothingElse) {
  const SandboxPerson& ada = SandboxPeople::Of(server).Get("Ada Brook");
  const auto say = [&](ChannelType channel) {
    const auto line = New<ChatItem>();
    line->channelType = channel;
    line->actorID = ada.id;
    line->text = "Hello there";
    ChatMgr::Inst().RequestSendMessage(line, true);
    server.Settle();
    RunSeconds(2);
    server.Settle();
    player.Settle();
  };
  const auto answers = [&] {
    const Ptr<SocialItem> entry = SocialMgr::Inst().FriendLibrary()->GetItemById(ada.id);
    if (!entry) return 0;
    int count = 0;
    for (const Ptr<ChatItem>& line : entry->library()->mList) count += line->senderID == ada.id ? 1 : 0;
    return count;
  };
  say(ChannelType::World);
  EXPECT_EQ(answers(), 0);
  say(ChannelType::Whisper);
  EXPECT_EQ(answers(), 1);
}

// The welcome follows an entry that the server let in: a refused entry with another role's id leaves the playing
// role neither greeted again nor seated on that line.
TEST_F(InWorld, ARefusedEntryIsNotWelcomed) {
  const auto welcomes = [] {
    int count = 0;
    for (const Ptr<ChatItem>& line : ChatMgr::Inst().SystemLibrary()->mList)
      count += line->GetShowText().find("Welcome") != std::string::npos ? 1 : 0;
    return count;
  };
  const int before = welcomes();
  ASSERT_GE(before, 1) << "the entry into the world was welcomed";
  GameData::Inst().unlockData.Clear();
  EnterGame entry;
  entry.set_charId(GameData::playerProperty()->id + 1000);
  GameNetWork::Inst().SendDataToLogicServer(entry);
  server.Settle();
  player.Settle();
  EXPECT_EQ(welcomes(), before);
  EXPECT_THAT(GameData::Inst().unlockData.View(), testing::IsEmpty())
      << "nor is it told of the functions open to the role";
}

}  // namespace
}  // namespace kelm
