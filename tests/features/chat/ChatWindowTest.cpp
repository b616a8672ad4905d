#include <gmock/gmock.h>

#include <cmath>

#include "base/Format.h"
#include "core/GlobalSettings.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Clock.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/bag/BagItem.h"
#include "features/camp/CampMgr.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/windows/ChatItemData.h"
#include "features/team/UITeamMgr.h"
#include "login/LoginMgr.h"
#include "login/RoleData.h"
#include "protocol/Attributes.h"
#include "protocol/Chat.h"
#include "protocol/Records.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

using testing::HasSubstr;

class ChatWindow : public InWorld {
 protected:
  ChatWindow() {
    player.Open(WinID::Chat);
    LetTimePass(0.5f);
    player.Settle();
  }

  std::string Input() { return player.Find("Input")->GetComponent<TextInput>()->GetText(); }

  void Send(const std::string& text) {
    player.Type("Input", text).Tap("Send");
    server.Settle();
    player.Settle();
  }

  static std::string LastInput(int slot) {
    return Preferences::GetString(std::to_string(slot) + "LastInput" + std::to_string(GameData::playerProperty()->id));
  }

  ChatMgr& chat = ChatMgr::Inst();
};

// The length check refuses the message, and the send ends there.
TEST_F(ChatWindow, ATextTooLongIsRefusedAndNotSent) {
  server.ForgetRequests();
  // A hundred letters are as long as the input may be; one more is too long.
  const std::string wide(100, 'a');
  chat.ChannelState()[1] = -100;
  const Ref<TextInput> field = player.Find("Input")->GetComponent<TextInput>();
  field->SetText(wide + "x");
  player.Tap("Send");
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("too long"));
  EXPECT_EQ(server.Unexpected<CGChatMsgReq>(), 0) << "nothing is sent";

  field->SetText(wide);
  player.Tap("Send");
  server.Settle();
  EXPECT_THAT(server.Expect<CGChatMsgReq>().chatContent().First().describes(), testing::EndsWith(wide));
}

// The word is a setting: only while the developer switches are on does it open the console, and it is never kept.
TEST_F(ChatWindow, TheAccessWordOpensTheConsoleOnlyForDevelopersAndIsNeverKept) {
  const std::string word = GlobalSettings::developerAccessWord;
  GlobalSettings::ShowLoginChange = true;
  Send(word);
  EXPECT_TRUE(player.Shows(WinID::GM));
  EXPECT_EQ(server.Unexpected<CGChatMsgReq>(), 0);
  player.Close(WinID::GM);
  EXPECT_EQ(Input(), "");
  EXPECT_FALSE(chat.lastInputChatItem);
  Send("after");
  server.Expect<CGChatMsgReq>();
  EXPECT_EQ(LastInput(0), "after") << "the word is not among the last inputs";
  for (const Ptr<ChatItem>& input : chat.LastList()) EXPECT_NE(input->text, word);

  GlobalSettings::ShowLoginChange = false;
  chat.ChannelState()[1] = -100;
  Send(word);
  EXPECT_FALSE(player.Shows(WinID::GM));
  EXPECT_EQ(server.Expect<CGChatMsgReq>().chatType(), CHAT_TYPE::CHAT_TYPE_WORLD) << "an ordinary message otherwise";

  chat.ChannelState()[1] = -100;
  Send("@");
  EXPECT_EQ(server.Expect<CGChatMsgReq>().chatType(), CHAT_TYPE::CHAT_TYPE_WORLD) << "a lone @ is a message";
}

TEST_F(ChatWindow, ANewRoleSeesAndKeepsNothingOfTheFormerRolesChat) {
  Send("my secret plan");
  server.Expect<CGChatMsgReq>();
  ASSERT_EQ(LastInput(0), "my secret plan");
  player.Type("Input", "half typed");
  const uint64_t first = GameData::playerProperty()->id;

  const SandboxRole& second = *server.State<Accounts>().AddRole(Account(), "Brenna", 5, 2);
  EnterAgainAs(second);
  ASSERT_NE(GameData::playerProperty()->id, first);
  EXPECT_TRUE(chat.LastList().IsEmpty());
  EXPECT_FALSE(chat.lastInputChatItem);
  for (const Ptr<ChatItem>& line : chat.WorldLibrary()->mList) EXPECT_NE(line->text, "my secret plan");
  player.Open(WinID::Chat);
  LetTimePass(0.5f);
  player.Settle();
  EXPECT_FALSE(player.Sees("my secret plan"));
  player.Shot("chat_new_role");
  EXPECT_EQ(Input(), "");
  Send("hello from Brenna");
  server.Expect<CGChatMsgReq>();
  EXPECT_EQ(LastInput(0), "hello from Brenna");
  EXPECT_EQ(LastInput(1), "") << "the first role's inputs are not saved under the second";
}

// A duel challenge stands for the constant's seconds, and nobody accepts their own.
// Camp, guild and team speak only to their members: the tab of one the player is not in says so and stays on the
// channel shown; once he is in, the tab shows its channel.
TEST_F(ChatWindow, TheCampGuildAndTeamTabsAreForTheirMembersOnly) {
  const struct {
    const char* tab;
    ChannelType channel;
    const char* refusal;
    std::function<void()> join;
  } tabs[] = {
      {"Camp", ChannelType::Camp, "Join a camp first.",
       [] {
         GameData::Inst().m_playerProperty->SetAttr(PlayerAttr::P_CAMP_ID, 1);
         CampMgr::Inst().SetCampID();
       }},
      {"Guild", ChannelType::Guild, "Join a guild first.", [] { GameData::playerProperty()->set_unionID(4); }},
      {"Team", ChannelType::Team, "Join a team to speak there.", [] { UITeamMgr::Inst().isHaveTeam = true; }},
  };
  for (const auto& test : tabs) {
    SCOPED_TRACE(test.tab);
    player.Tap("World");
    player.Tap(test.tab);
    EXPECT_EQ(player.Alert(), test.refusal);
    EXPECT_EQ(chat.CacheType(), ChannelType::World);
    test.join();
    player.Tap(test.tab);
    EXPECT_EQ(chat.CacheType(), test.channel);
  }
}

// The "+" beside the input opens the extensions, and what is picked there goes into the chat's own input.
TEST_F(ChatWindow, ThePlusOpensTheExtensionsForTheChatsInput) {
  player.Tap("Bottom/Extend");
  const List<Ref<BaseItem>> emoji = player.Find("EmojiPage")->GetComponentInChildren<ListItemContainer>()->GetAllShow();
  ASSERT_EQ(emoji.Count(), 40);
  player.Tap(emoji[2]->GetNode());
  EXPECT_EQ(Input(), "&003");

  // An item picked there goes out as its link, under its bracketed name.
  ItemProtoInfo horns;
  horns.set_item_id(180109004);
  horns.set_item_num(1);
  SandboxBag::Of(server).Gain(server, horns);
  RunFrames(3);
  player.Tap("Items");
  const List<Ref<BaseItem>> items = player.Find("ItemsPage")->GetComponentInChildren<ListItemContainer>()->GetAllShow();
  ASSERT_FALSE(items.IsEmpty());
  const Ptr<BagItem> item = items.First()->Data<BagItem>();
  player.Tap(items.First()->GetNode());
  const std::string name = "【" + item->name() + "】";
  EXPECT_EQ(Input(), "&003" + name);
  player.Tap("Send");
  const std::string sent = server.Expect<CGChatMsgReq>().chatContent()[0].describes();
  EXPECT_THAT(sent, HasSubstr("/eve/ul"));
  EXPECT_THAT(sent, HasSubstr(name + "[-]/ule"));

  // A command typed over a draft with a link takes the link with it: the plain line after it is kept in the history,
  // which keeps no line with links.
  player.Tap("Bottom/Extend").Tap("Items");
  player.Tap(player.Find("ItemsPage")->GetComponentInChildren<ListItemContainer>()->GetAllShow().First()->GetNode());
  ASSERT_EQ(Input(), name);
  Send("@additem,180109004,1");
  LetTimePass(11);
  Send("Plain words");
  server.Expect<CGChatMsgReq>();
  EXPECT_EQ(LastInput(0), "Plain words");
}

// Lines that other features send for the player keep the channel's cooldown as his own do.
TEST_F(ChatWindow, ALineSentForAnotherFeatureWaitsForTheChannelsCooldown) {
  const std::function<void()> sends[] = {
      [] { ChatMgr::Inst().SendMessageFromOther("Room 4 needs a healer", ChannelType::World); },
      [] {
        const auto line = New<ChatItem>();
        line->channelType = ChannelType::World;
        line->text = "The guild's supplies are in";
        ChatMgr::Inst().SendMessageFromOther(line);
      },
  };
  for (const auto& send : sends) {
    LetTimePass(11);
    send();
    EXPECT_EQ(server.Expect<CGChatMsgReq>().chatType(), CHAT_TYPE::CHAT_TYPE_WORLD);
    send();
    EXPECT_THAT(player.Alert(), HasSubstr("before you speak here again"));
    EXPECT_EQ(server.Unexpected<CGChatMsgReq>(), 0);
  }
}

// A place that a player's line names leads there; the same link in a system line is only text.
TEST_F(ChatWindow, APositionLinkLeadsThereOnlyFromAPlayersLine) {
  for (const bool system : {true, false}) {
    const std::string place = system ? "【the mill】" : "【the well】";
    const auto line = New<ChatItem>();
    line->channelType = ChannelType::World;
    line->is_sys = system;
    line->name = "Ada Brook";
    line->actorID = line->senderID = 500001;
    line->text = "Meet me /ev2," + std::string(system ? "30" : "52") + ",0,60,100001/eve/ul" + place + "/ule";
    chat.AddChatByOtherFunction(line);
    player.Settle();
    player.Tap(place);
    if (system) {
      EXPECT_GT(std::abs(MapFindCross::Inst().targetPoint.x - 30), 1) << "no way to the mill";
    } else {
      EXPECT_NEAR(MapFindCross::Inst().targetPoint.x, 52, 1) << "on the way to the well";
    }
  }
}

// In a channel of its own a line shows in one panel only: the server's notice in the system panel, another's on the
// left with his name, the player's own on the right.
TEST_F(ChatWindow, EachLineShowsInThePanelOfItsSender) {
  GCSystemChatMsgNotify notice;
  notice.set_chatType(CHAT_TYPE::CHAR_TYPE_BACKEND_RUMOR);
  notice.set_content("The ferry sails at dusk");
  notice.set_rumorCount(1);
  server.Push(notice);
  ASSERT_TRUE(RunUntil(
      [&] {
        return chat.SystemLibrary()->mList.Exists(
            [](const Ptr<ChatItem>& line) { return line->text == "The ferry sails at dusk"; });
      },
      30));
  const auto line = New<ChatItem>();
  line->channelType = ChannelType::World;
  line->name = "Ada Brook";
  line->actorID = line->senderID = 500001;
  line->text = "Well met, stranger";
  chat.AddChatByOtherFunction(line);
  const struct {
    const char* tab;
    const char* text;
    const char* panel;
  } cases[] = {
      {"System", "The ferry sails at dusk", "System"},
      {"World", "Well met, stranger", "Left"},
      {"World", "Fresh bread at the bakery", "Right"},
  };
  for (const auto& c : cases) {
    player.Tap(c.tab);
    if (c.panel == std::string("Right")) Send(c.text);
    player.Settle();
    Ref<ChatItemData> cell;
    for (const Ref<ChatItemData>& each :
         player.Window<IWin>(WinID::Chat)->GetNode()->GetComponentsInChildren<ChatItemData>()) {
      if (each->GetNode()->IsActiveInHierarchy() && each->Item() && each->Item()->text == c.text) cell = each;
    }
    ASSERT_TRUE(cell) << c.text << testing::PrintToString(player.Texts());
    for (const char* panel : {"Left", "Right", "System"}) {
      EXPECT_EQ(cell->GetNode()->FindChild(panel)->IsActiveInHierarchy(), panel == std::string(c.panel))
          << c.text << " in " << panel;
    }
  }
}

TEST_F(ChatWindow, AChallengeLinkIsRefusedWhenStaleOrOwn) {
  const auto challenge = [&](uint64_t challenger, uint32_t age, const std::string& name) {
    GCChatMsgRsp line;
    line.set_chatType(CHAT_TYPE::CHAT_TYPE_WORLD);
    line.set_ret(0);
    line.mutable_fromPlayerInfo().set_playerName("Ada Brook");
    line.chatContent().Emplace().set_describes(
        Format("0,0.Duel? /ev10,{0},{1}/eve/ul【{2}】[-]/ule", challenger, GameData::Inst().CurTime() - age, name));
    server.Push(line);
    server.Settle();
    player.Settle();
    player.Tap("【" + name + "】");
  };
  challenge(500001, 61, "Stale");
  EXPECT_THAT(player.Alert(), HasSubstr("expired"));
  challenge(GameData::playerProperty()->id, 0, "Mine");
  EXPECT_THAT(player.Alert(), HasSubstr("your own"));
  challenge(500001, 55, "Fresh");
  EXPECT_THAT(player.Alert(), testing::Not(HasSubstr("expired"))) << "accepted";

  player.Tap("Camp");
  EXPECT_THAT(player.Alert(), HasSubstr("camp"));
  EXPECT_EQ(chat.CacheType(), ChannelType::World) << "a refused tab changes nothing";
  player.Tap("Duel");
  EXPECT_EQ(chat.ChannelState()[1], static_cast<float>(Clock::GameTime())) << "the challenge starts the cooldown";
}

TEST_F(ChatWindow, TheChatFitsASmallScreen) {
  const OffScreen small(854, 480);
  Send("Well met at the crossing.");
  Photograph("chat-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
}

}  // namespace
}  // namespace kelm
