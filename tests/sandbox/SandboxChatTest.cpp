// How the sandbox's people answer what the role says to them.
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialLibrary.h"
#include "features/social/SocialMgr.h"
#include "sandbox/server/SandboxPeople.h"
#include "tests/support/InWorld.h"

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

}  // namespace
}  // namespace kelm
