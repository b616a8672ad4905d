// Chat from the player's side: the strip on the main screen, the chat window and its channels, sending with its
// cooldown, the bots' answers, links in lines, the strip's channels, developer commands and the bubble over a head.
#include <gmock/gmock.h>

#include "base/Text.h"
#include "core/GlobalSettings.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/minichat/MiniChatUI.h"
#include "features/chat/windows/ChatItemData.h"
#include "protocol/Character.h"
#include "protocol/Chat.h"
#include "protocol/Combat.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxPeople.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/richtext/RichTextManager.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kHealingDraught = 180101001;

class ChatTrip : public InWorld {
 protected:
  ChatMgr& chat = ChatMgr::Inst();

  void Gain(int item, int count) {
    ProtoBuf::ItemProtoInfo stack;
    stack.set_item_id(item);
    stack.set_item_num(count);
    SandboxBag::Of(server).Gain(server, stack);
    server.Settle();
    player.Settle();
  }

  // The texts of the lines that the chat window's list shows, top to bottom.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const Ref<ChatItemData>& cell : Scene::FindComponents<ChatItemData>()) {
      if (cell->Item() && cell->GetNode()->IsActiveInHierarchy() && cell->GetNode()->Position().x < 1000) {
        lines.push_back(cell->Item()->text);
      }
    }
    return lines;
  }

  void Send(const std::string& text) {
    player.Type("Input", text).Tap("Send");
    server.Settle();
    player.Settle();
  }

  void OpenChat() {
    player.Tap("Lines/Open");
    LetTimePass(0.5f);
    player.Settle();
    ASSERT_TRUE(player.Shows(WinID::Chat));
  }
};

JOURNEY(ChatTrip, ChatStripWindowSendingAndAnswers) {
  // 1. The welcome notice is on the strip, and a reward's gain joins it; a gain into the bag goes to System.
  ProtoBuf::NoticeShowAttrRsp reward;
  reward.set_source(ProtoBuf::NoticeShowAttrRsp::enSource::enSource_MISSION);
  auto& drop = reward.dropList().Emplace();
  drop.set_itemid(kHealingDraught);
  drop.set_itemnum(2);
  server.Push(reward);
  Gain(kHealingDraught, 2);
  EXPECT_TRUE(player.Sees("Welcome to Kelm, Aldric.")) << "a new role is greeted as one";
  EXPECT_TRUE(player.Sees("Gained Healing Draught ×2"));
  EXPECT_TRUE(chat.SystemLibrary()->mList.Exists(
      [](const Ptr<ChatItem>& line) { return Contains(line->text, "【Healing Draught】[-]/ule ×2"); }));
  player.Shot("chat_strip");

  // 2. The strip opens the window on World, which slides in; a sent line comes back on the right, and a bot answers.
  OpenChat();
  EXPECT_EQ(chat.CacheType(), ChannelType::World);
  Send("hello");
  const auto request = server.Expect<CGChatMsgReq>();
  EXPECT_EQ(request.chatType(), CHAT_TYPE::CHAT_TYPE_WORLD);
  EXPECT_THAT(request.chatContent().First().describes(), testing::EndsWith(".hello"));
  EXPECT_THAT(Lines(), testing::Contains("hello"));
  LetTimePass(2);
  player.Settle();
  EXPECT_TRUE(player.Sees("Ada Brook")) << "the bot's name over its bubble";
  player.Shot("chat_world");

  // 3. Too soon; a guild tab without a guild; the system channel has no input.
  Send("again");
  EXPECT_THAT(player.Alert(), HasSubstr("before you speak here again"));
  EXPECT_EQ(server.Unexpected<CGChatMsgReq>(), 0);
  player.Tap("Guild");
  EXPECT_THAT(player.Alert(), HasSubstr("guild"));
  EXPECT_EQ(chat.CacheType(), ChannelType::World);
  player.Tap("System");
  EXPECT_TRUE(player.Sees("This channel is for reading."));
  EXPECT_FALSE(player.CanTap("Send"));
  player.Shot("chat_system");
}

JOURNEY(ChatTrip, ChatGreetsARoleBackOnlyWhenItReturns) {
  EXPECT_TRUE(player.Sees("Welcome to Kelm, Aldric."));
  EnterAgainAs(Role());
  Await("the greeting", [&] { return player.Sees("Welcome back, Aldric."); });
}

JOURNEY(ChatTrip, ChatLinksStripChoiceCommandsAndBubbles) {
  ProtoBuf::ItemProtoInfo stack;
  stack.set_item_id(kHealingDraught);
  stack.set_item_num(2);
  SandboxBag::Of(server).Gain(server, stack);
  server.Settle();
  OpenChat();
  // 4. The item link of a gain line opens its tips beside the text; a bot's position link leads the player there.
  player.Tap("System");
  player.Tap("【Healing Draught】");
  EXPECT_FALSE(TipsMgr::Inst().WinTypes().IsEmpty()) << "the tips are open";
  player.Shot("chat_item_tips");
  TipsMgr::Inst().Close();
  player.Tap("World");
  server.Push([&] {
    GCChatMsgRsp line;
    line.set_chatType(CHAT_TYPE::CHAT_TYPE_WORLD);
    line.set_ret(0);
    line.mutable_fromPlayerInfo() = SandboxPeople::Of(server).Get("Tomas Reed").MiniInfo();
    line.chatContent().Emplace().set_describes(
        "0,0.Meet me /ev2,52,0,60,100001/eve/ul[e1ebea]【Kelmford(52,60)】[-]/ule");
    return line;
  }());
  server.Settle();
  player.Settle();
  player.Tap("【Kelmford(52,60)】");
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::MapPoint) << "the player sets out";
  EXPECT_NEAR(MapFindCross::Inst().targetPoint.x, 52, 1);
  player.Shot("chat_position_link");

  // 5. The strip keeps only the chosen channels, also after a restart.
  player.Tap("Main screen");
  player.Tap("StripCamp").Tap("StripGuild").Tap("Confirm");
  EXPECT_EQ(Preferences::GetString("ChatChannel" + std::to_string(GameData::playerProperty()->id)), "1,4,5,6,7");
  Preferences::Save();
  Preferences::Reload();
  chat.Reset();
  EXPECT_FALSE(chat.MergeChannelType().Contains(ChannelType::Guild));
  EXPECT_TRUE(chat.MergeChannelType().Contains(ChannelType::World));

  // 6. A developer command goes to the server, and its answer shows; the input is emptied.
  Send("@gm,1911");
  EXPECT_EQ(server.Expect<LogicGM>().gmCmd(), "gm");
  EXPECT_THAT(player.Alert(), HasSubstr("no such command"));
  EXPECT_TRUE(player.Find("Input")->GetComponent<TextInput>()->GetText().empty());
  // The command stays sent: neither a line that comes in nor a channel picked again puts it back in the input.
  player.Tap("World");
  server.Push([&] {
    GCChatMsgRsp line;
    line.set_chatType(CHAT_TYPE::CHAT_TYPE_WORLD);
    line.set_ret(0);
    line.mutable_fromPlayerInfo() = SandboxPeople::Of(server).Get("Tomas Reed").MiniInfo();
    line.chatContent().Emplace().set_describes("0,0.Anyone for the mill road?");
    return line;
  }());
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Find("Input")->GetComponent<TextInput>()->GetText(), "");

  // Nearby, a line shows over the player's head for five seconds.
  player.Tap("Nearby");
  Send("hi");
  EXPECT_EQ(server.Expect<CGChatMsgReq>().chatType(), CHAT_TYPE::CHAT_TYPE_SCENE);
  EXPECT_TRUE(player.Sees("hi"));
  player.Shot("chat_nearby_bubble");
  LetTimePass(6);
}

// A command that fells the player: the relive window covers the chat, and once the player is up again the chat's
// input is as empty as the command left it.
JOURNEY(ChatTrip, ChatCommandThatFellsThePlayerLeavesTheInputEmpty) {
  OpenChat();
  Send("@die,1");
  EXPECT_EQ(server.Expect<LogicGM>().gmCmd(), "die");
  ASSERT_TRUE(RunUntil([] { return UIMgr::Inst().GetWinShow(WinID::WildRelive); }, 3));
  player.Shot("chat_die_relive");
  ASSERT_TRUE(RunUntil([] { return !UIMgr::Inst().GetWinShow(WinID::WildRelive); }, 15));
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Chat));
  EXPECT_EQ(player.Find("Input")->GetComponent<TextInput>()->GetText(), "");
  player.Shot("chat_die_after");
}

}  // namespace
}  // namespace kelm
