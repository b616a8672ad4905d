#include <gmock/gmock.h>

#include "core/events/GameEvent.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/windows/ChatItemData.h"
#include "features/social/SocialMgr.h"
#include "protocol/Chat.h"
#include "protocol/Social.h"
#include "sandbox/server/SandboxPeople.h"
#include "tests/support/InWorld.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

using testing::HasSubstr;

class WhisperPanel : public InWorld {
 protected:
  // Opens the conversation with Ada, a friend of every new role.
  Ptr<SocialItem> OpenOnAda() {
    const uint64_t id = SandboxPeople::Of(server).Get("Ada Brook").id;
    SocialMgr::Inst().RelationInfoRequest(SocialGroupType::Friend);
    server.Settle();
    ada = SocialMgr::Inst().FriendLibrary()->GetItemById(id);
    EXPECT_TRUE(ada);
    SocialMgr::Inst().OpenSocial(ada);
    player.Settle();
    EXPECT_TRUE(player.CanTap("WhisperSend"));
    server.ForgetRequests();
    return ada;
  }
  int Lines() const { return ada->library()->GetItemCount(); }

  Ptr<SocialItem> ada;
};

TEST_F(WhisperPanel, AWhisperIsShownAtOnceSentToTheContactAndTheBotAnswers) {
  OpenOnAda();
  List<int> told;
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_SocialDataRefresh_Event, [&](const Any& data) {
    if (const auto change = As<SocialMgr::SocialRetnObj>(data)) told.Add(static_cast<int>(change->type));
  });
  player.Type("WhisperInput", "  are you around?").Tap("WhisperSend");
  const auto sent = server.Expect<CGChatMsgReq>();
  EXPECT_EQ(sent.chatType(), CHAT_TYPE::CHAT_TYPE_PRIVATE);
  EXPECT_EQ(sent.targetId(), ada->actorID);
  ASSERT_EQ(Lines(), 1);
  EXPECT_EQ(ada->library()->GetItemAtIndex(0)->text, "  are you around?") << "a whisper is not trimmed";
  EXPECT_TRUE(player.Sees("are you around?"));
  EXPECT_TRUE(told.Contains(static_cast<int>(SocialMgr::SocialRetnType::TemporaryList)));
  EXPECT_NE(ada->recentTime, 0u);
  EXPECT_FALSE(ChatMgr::Inst().lastInputChatItem);

  const int closeness = ada->Intimacy();
  EXPECT_GT(closeness, 0);
  Await("Ada's answer", [&] { return Lines() == 2; });
  EXPECT_EQ(ada->library()->GetItemAtIndex(1)->name, "Ada Brook");
  EXPECT_EQ(ada->Intimacy(), closeness) << "an answer keeps what the friendship has built";
  EXPECT_FALSE(ada->redShow) << "the shown conversation is read";
  // A whisper belongs to no channel, so its lines wear no channel badge.
  int badges = 0;
  for (const auto& cell : Scene::FindComponents<ChatItemData>()) {
    if (!cell->GetNode()->IsActiveInHierarchy()) continue;
    const auto badge = cell->GetNode()->FindChild("Channel");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->GetComponent<Sprite>()->SpriteName(), "");
    ++badges;
  }
  EXPECT_GE(badges, 2);
  player.Shot("whispers");
}

// Slashes start the markup's tags, so a typed one goes out escaped, and the sender's own line shows it as typed.
TEST_F(WhisperPanel, AWhisperKeepsItsSlashesOnTheWireAndOnScreen) {
  OpenOnAda();
  const std::string typed = "path a/b and 1/2 <b>x</b>";
  player.Type("WhisperInput", typed).Tap("WhisperSend");
  EXPECT_THAT(server.Expect<CGChatMsgReq>().chatContent()[0].describes(),
              testing::EndsWith("path a|spritb and 1|sprit2 <b>x<|spritb>"));
  // What the line draws: the labels that its rich text is laid out into.
  std::string drawn;
  for (const Ref<RichText>& rich : Scene::FindComponents<RichText>()) {
    if (!rich->GetNode()->IsActiveInHierarchy() || rich->GetText().find("path") == std::string::npos) continue;
    for (const auto& label : rich->GetNode()->GetComponentsInChildren<sp2dUILabel>()) drawn += label->GetText();
  }
  EXPECT_EQ(drawn, typed);
}

// A recent contact, no friend, is whispered to as a friend is.
TEST_F(WhisperPanel, ARecentContactIsWhisperedToAsAFriendIs) {
  const uint64_t id = SandboxPeople::Of(server).Get("Lina Holt").id;
  SocialMgr::Inst().RecentChatListRequest();
  server.Settle();
  const Ptr<SocialItem> lina = SocialMgr::Inst().TemporaryLibrary()->GetItemById(id);
  ASSERT_TRUE(lina);
  ASSERT_FALSE(SocialMgr::Inst().FriendLibrary()->Contains(id));
  SocialMgr::Inst().OpenSocial(lina);
  player.Settle();
  server.ForgetRequests();
  player.Type("WhisperInput", "still at the well?").Tap("WhisperSend");
  EXPECT_EQ(server.Expect<CGChatMsgReq>().targetId(), id);
  ASSERT_GE(lina->library()->GetItemCount(), 1);
  EXPECT_EQ(lina->library()->GetItemAtIndex(0)->text, "still at the well?");
  EXPECT_TRUE(player.Sees("still at the well?"));
}

// The base step refuses an over-long text, and the panel then sends nothing, nor files it.
TEST_F(WhisperPanel, AnEmptyWhisperIsNeitherSentNorFiledAndTheFieldStopsAtTheLongest) {
  OpenOnAda();
  player.Type("WhisperInput", "    ").Tap("WhisperSend");
  EXPECT_THAT(player.Alert(), HasSubstr("Write something first"));
  RunFrames(5);
  EXPECT_EQ(server.Unexpected<CGChatMsgReq>(), 0);
  EXPECT_EQ(Lines(), 0);
  player.Type("WhisperInput", std::string(101, 'a'));
  EXPECT_EQ(player.Find("WhisperInput")->GetComponent<TextInput>()->GetText(), std::string(100, 'a'));
}

// The conversation's "+" opens the chat input's extensions, and what is picked there goes into the whisper.
TEST_F(WhisperPanel, TheExtensionsPutAnEmojiIntoTheWhisper) {
  OpenOnAda();
  player.Tap("WhisperExtend");
  ASSERT_TRUE(player.Find("EmojiPage") && player.Find("EmojiPage")->IsActiveInHierarchy());
  player.Shot("whisper-extend");
  const List<Ref<BaseItem>> emoji = player.Find("EmojiPage")->GetComponentInChildren<ListItemContainer>()->GetAllShow();
  ASSERT_EQ(emoji.Count(), 40);
  player.Tap(emoji[6]->GetNode());
  EXPECT_EQ(player.Find("WhisperInput")->GetComponent<TextInput>()->GetText(), "&007");
  player.Tap("WhisperSend");
  EXPECT_THAT(server.Expect<CGChatMsgReq>().chatContent()[0].describes(), testing::EndsWith("/ig007"));
  EXPECT_EQ(ada->library()->GetItemAtIndex(0)->GetRichText(), "/ig007");
}

TEST_F(WhisperPanel, AnotherContactsWhisperLeavesTheShownConversationAlone) {
  OpenOnAda();
  GCChatMsgRsp whisper;
  whisper.set_chatType(CHAT_TYPE::CHAT_TYPE_PRIVATE);
  whisper.mutable_fromPlayerInfo() = SandboxPeople::Of(server).Get("Oskar Vane").MiniInfo();
  whisper.chatContent().Emplace().set_describes("0,0.a word, friend");
  server.Push(whisper);
  EXPECT_FALSE(player.Sees("a word, friend"));
  const auto oskar = SocialMgr::Inst().FriendLibrary()->GetItemById(whisper.fromPlayerInfo().playerId());
  ASSERT_TRUE(oskar);
  EXPECT_TRUE(oskar->redShow);
  EXPECT_EQ(Lines(), 0);

  // Until the player picks him in the list: then his conversation shows, and it is read.
  player.Tap("Oskar Vane");
  EXPECT_TRUE(player.Sees("a word, friend"));
  EXPECT_FALSE(oskar->redShow);
}

// A friend who is removed while her conversation shows takes it with her.
TEST_F(WhisperPanel, AFriendRemovedWhileHerConversationShowsTakesItAlong) {
  OpenOnAda();
  CWDeleteRelationRsp removed;
  removed.playerId().Add(ada->actorID);
  server.Push(removed);
  EXPECT_FALSE(SocialMgr::Inst().FriendLibrary()->Contains(ada->actorID));
  EXPECT_FALSE(player.CanTap("WhisperSend"));
}

}  // namespace
}  // namespace kelm
