#include <gmock/gmock.h>

#include <cmath>

#include "base/Format.h"
#include "base/Text.h"
#include "config/tables/Chat.h"
#include "config/tables/Functionunlock.h"
#include "core/GlobalSettings.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/ClipArea.h"
#include "engine/scene/Clock.h"
#include "engine/toolkit/Graphic.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/camp/CampMgr.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/windows/ChatItemData.h"
#include "features/chat/windows/ChatMain.h"
#include "features/chat/windows/ChatUI.h"
#include "features/social/SocialMgr.h"
#include "features/team/UITeamMgr.h"
#include "login/LoginMgr.h"
#include "login/RoleData.h"
#include "protocol/Arena.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Chat.h"
#include "protocol/Records.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Social.h"
#include "protocol/Team.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxPeople.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/Resources.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/richtext/RichMarkup.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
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

  Ref<ToggleGroup> Tabs() { return player.Find("group")->GetComponent<ToggleGroup>(); }

  ChatMgr& chat = ChatMgr::Inst();
};

// The chat slides in from the left edge of the screen and stands against it, on a screen wider than the design too.
TEST_F(InWorld, TheChatStandsAgainstTheLeftEdgeOfTheScreen) {
  for (const int width : {1280, 1680}) {
    Screen::Resize(width, 720);
    LetTimePass(0.1f);
    player.Open(WinID::Chat);
    LetTimePass(1);
    const Ref<Node> frame = player.Window<ChatUI>(WinID::Chat)->GetNode()->FindInTree("Frame");
    ASSERT_TRUE(frame);
    const float left = frame->Position().x + SubtreeBounds(*frame).Min().x;
    EXPECT_NEAR(left, -width / 2.f, 1) << width;  // a screen 720 high shows the interface at its own size
    player.Close(WinID::Chat);
  }
}

// The field stops at the longest line, counted as the server counts it (a letter past U+0080 as two), so that what
// is typed is what goes, and says that it did.
TEST_F(ChatWindow, TheInputStopsAtTheLongestLine) {
  server.ForgetRequests();
  const std::string wide(100, 'a');
  chat.ChannelState()[1] = -100;
  player.Type("Input", wide);
  EXPECT_EQ(player.Alert(), "") << "a line of the longest length fits";
  player.Type("Input", wide + "bc");
  EXPECT_EQ(Input(), wide);
  EXPECT_EQ(player.Alert(), "A line holds 100 letters; the rest was not kept.");
  player.Tap("Send");
  server.Settle();
  EXPECT_THAT(server.Expect<CGChatMsgReq>().chatContent().First().describes(), testing::EndsWith("." + wide));

  std::string accents;
  for (int i = 0; i < 51; ++i) accents += "\u00e9";
  player.Type("Input", "x" + accents);
  EXPECT_EQ(UIUtility::GetCharNum(Input()), 99) << "the fiftieth accent would pass the limit";
}

// What the player was writing is still in the input when the chat opens again.
TEST_F(ChatWindow, AHalfWrittenLineWaitsInTheInputWhileTheChatIsClosed) {
  player.Type("Input", "See you at the");
  player.Close(WinID::Chat);
  player.Open(WinID::Chat);
  LetTimePass(0.5f);
  player.Settle();
  EXPECT_EQ(Input(), "See you at the");
  player.Type("Input", "See you at the mill");
  player.Tap("Send");
  EXPECT_THAT(server.Expect<CGChatMsgReq>().chatContent().First().describes(),
              testing::EndsWith(".See you at the mill"));
  EXPECT_EQ(Input(), "");
}

// A line goes out as it was typed: its full stops after the size prefix's own, its backslashes, and its slashes and
// square brackets written as the markup's escapes, so that the line reads the same to everyone and a typed tag starts
// no colour.
TEST_F(ChatWindow, ALineKeepsItsFullStopsSlashesAndBrackets) {
  chat.ChannelState()[1] = -100;
  const std::string typed = "Meet at 5.30 by the north/south gate. /cl2Bye. {x} [y] [ff0000]red[-] c\\d";
  Send(typed);
  EXPECT_EQ(Input(), "");
  EXPECT_THAT(server.Expect<CGChatMsgReq>().chatContent().First().describes(),
              testing::EndsWith(".Meet at 5.30 by the north|spritsouth gate. |spritcl2Bye. {x} |sqbry|sqbc "
                                "|sqbrff0000|sqbcred|sqbr-|sqbc c\\d"));
  const auto drawn = [&] {
    const Ptr<ChatItem> line =
        chat.ComprehensiveLibrary()->mList.IsEmpty() ? nullptr : chat.ComprehensiveLibrary()->mList.Last();
    std::string text;
    if (line) {
      for (const RIWidget& piece : ReadRichMarkup(line->GetRichText(), {}, {})) text += piece.text;
    }
    return text;
  };
  EXPECT_TRUE(RunUntil([&] { return drawn() == typed; })) << drawn();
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
    EXPECT_EQ(Tabs()->SelectedIndex(), 1) << "the World tab stays lit";
    test.join();
    player.Tap(test.tab);
    EXPECT_EQ(chat.CacheType(), test.channel);
    EXPECT_EQ(Tabs()->SelectedIndex(), static_cast<int>(test.channel));
  }
}

// The channels that nobody writes in say so in place of the input; the duel is offered in World only.
TEST_F(ChatWindow, EachTabShowsTheInputAndTheDuelOnlyWhereTheyBelong) {
  const struct {
    const char* tab;
    bool input;
    bool duel;
  } tabs[] = {{"All", false, false},    {"World", true, true},   {"Nearby", true, false},
              {"System", false, false}, {"Group", false, false}, {"World", true, true}};
  for (const auto& c : tabs) {
    SCOPED_TRACE(c.tab);
    player.Tap(c.tab);
    EXPECT_EQ(player.Sees("This channel is for reading."), !c.input);
    EXPECT_EQ(player.CanTap("Send"), c.input);
    EXPECT_EQ(player.CanTap("Duel"), c.duel);
  }
}

// An empty line is not sent; a guild line of a player who has left his guild is not sent, and the chat moves to Nearby.
TEST_F(ChatWindow, AnEmptyLineOrAGuildLineWithoutAGuildIsNotSent) {
  Send("   ");
  EXPECT_EQ(player.Alert(), "Write something first.");
  EXPECT_EQ(server.Unexpected<CGChatMsgReq>(), 0);

  GameData::playerProperty()->set_unionID(4);
  player.Tap("Guild");
  ASSERT_EQ(chat.CacheType(), ChannelType::Guild);
  GameData::playerProperty()->set_unionID(0);
  Send("Anyone at the hall?");
  EXPECT_EQ(player.Alert(), "Join a guild first.");
  EXPECT_EQ(server.Unexpected<CGChatMsgReq>(), 0);
  EXPECT_EQ(chat.CacheType(), ChannelType::Current);
  EXPECT_EQ(Tabs()->SelectedIndex(), static_cast<int>(ChannelType::Current)) << "the Nearby tab is lit";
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
  // Without a guild, such a line for the world still goes out, and one for the guild is refused.
  GameData::playerProperty()->set_unionID(0);
  LetTimePass(11);
  ChatMgr::Inst().SendMessageFromOther("Anyone at the hall?", ChannelType::World);
  EXPECT_EQ(server.Expect<CGChatMsgReq>().chatType(), CHAT_TYPE::CHAT_TYPE_WORLD);
  ChatMgr::Inst().SendMessageFromOther("Anyone at the hall?", ChannelType::Guild);
  EXPECT_EQ(player.Alert(), "Join a guild first.");
  EXPECT_EQ(server.Unexpected<CGChatMsgReq>(), 0);
  // In a camp, a line for the camp goes out.
  GameData::Inst().m_playerProperty->SetAttr(PlayerAttr::P_CAMP_ID, 1);
  CampMgr::Inst().SetCampID();
  ChatMgr::Inst().SendMessageFromOther("To the banners!", ChannelType::Camp);
  EXPECT_EQ(server.Expect<CGChatMsgReq>().chatType(), CHAT_TYPE::CHAT_TYPE_CAMP);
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

// Another's line lies on the left and the player's own on the right; a voice message shows its bubble in the place
// of the text, on either side, whatever the cell showed before.
TEST_F(ChatWindow, EachLineTakesItsSideAndAVoiceItsBubble) {
  const auto cell = As<Node>(LoadAndWait("UI/Prefab/Chat/ChatCell"));
  ASSERT_TRUE(cell);
  cell->SetParent(player.Window<IWin>(WinID::Chat)->GetNode());
  chat.SetCacheType(ChannelType::World);
  const uint64_t self = GameData::playerProperty()->id;
  const struct {
    const char* what;
    uint64_t sender;
    bool voice;
    const char* shown;
    const char* hidden;
  } cases[] = {
      {"another's words", 500001, false, "Left/Chat", "Left/Voice"},
      {"the own voice", self, true, "Right/Voice", "Right/Chat"},
      {"the own words", self, false, "Right/Chat", "Right/Voice"},
      {"another's voice", 500001, true, "Left/Voice", "Left/Chat"},
      {"the own voice again", self, true, "Right/Voice", "Right/Chat"},
  };
  for (const auto& c : cases) {
    const auto line = New<ChatItem>();
    line->channelType = ChannelType::World;
    line->name = "Ada Brook";
    line->actorID = line->senderID = c.sender;
    line->isVoice = c.voice;
    line->duration = 5;
    line->text = c.voice ? "" : "Well met";
    cell->GetComponent<ChatItemData>()->BindData(line, 0);
    EXPECT_TRUE(cell->FindChild(c.shown)->IsActiveInHierarchy()) << c.what;
    EXPECT_FALSE(cell->FindChild(c.hidden)->IsActiveInHierarchy()) << c.what;
  }
  cell->Destroy();
}

// The player's own line takes a lower row than another's, save in the channel of all, which lays every line on the
// left; a row has a least height, and a line not yet measured a guessed one.
TEST_F(ChatWindow, EachRowTakesTheHeightOfItsSide) {
  const Ref<ChatMain> list = player.Window<IWin>(WinID::Chat)->GetNode()->GetComponentInChildren<ChatMain>();
  ASSERT_TRUE(list);
  const uint64_t self = GameData::playerProperty()->id;
  const struct {
    const char* what;
    ChannelType channel;
    uint64_t sender, actor;
    Vec2 size, row;
  } cases[] = {
      {"the own line", ChannelType::World, self, self, {90, 26}, {90, 81}},
      {"the own line, by its actor", ChannelType::World, 0, self, {90, 26}, {90, 81}},
      {"the own line, by its sender", ChannelType::Team, self, 0, {90, 26}, {90, 81}},
      {"another's line", ChannelType::World, 500001, 500001, {90, 26}, {90, 91}},
      {"the own line among all", ChannelType::Comprehensive, self, self, {90, 26}, {90, 91}},
      {"a short own line", ChannelType::World, self, self, {90, 5}, {90, 70}},
      {"a short line of another", ChannelType::World, 500001, 500001, {90, 5}, {90, 80}},
      {"a line not measured", ChannelType::World, self, self, {0, 0}, {100, 60}},
  };
  for (const auto& c : cases) {
    chat.SetCacheType(c.channel);
    const auto line = New<ChatItem>();
    line->senderID = c.sender;
    line->actorID = c.actor;
    line->size = c.size;
    list->dataLists = {line};
    const Vec2 row = list->TableItemSize(nullptr, 0);
    EXPECT_FLOAT_EQ(row.x, c.row.x) << c.what;
    EXPECT_FLOAT_EQ(row.y, c.row.y) << c.what;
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
  challenge(500001, 60, "Fresh");
  EXPECT_THAT(player.Alert(), testing::Not(HasSubstr("expired"))) << "a minute old, it stands";

  player.Tap("Camp");
  EXPECT_THAT(player.Alert(), HasSubstr("camp"));
  EXPECT_EQ(chat.CacheType(), ChannelType::World) << "a refused tab changes nothing";
  player.Tap("Duel");
  EXPECT_EQ(chat.ChannelState()[1], static_cast<float>(Clock::GameTime())) << "the challenge starts the cooldown";
  // The fresh one was taken up once, by the tapped line alone.
  EXPECT_EQ(server.Expect<CompeteReplyReq>().charid(), 500001u);
  EXPECT_EQ(server.Unexpected<CompeteReplyReq>(), 0);
}

// The choice of the main screen's channels shows the stored ones each time it opens: a tick that was never confirmed
// is gone, and the next confirmation keeps what was stored.
TEST_F(ChatWindow, TheStripsChoiceShowsTheStoredChannelsEachTimeItOpens) {
  const auto ticked = [&](std::string_view name) { return player.Find(name)->GetComponent<Toggle>()->IsOn(); };
  chat.SetMergeChannelType({ChannelType::World, ChannelType::System});
  player.Tap("Main screen");
  EXPECT_TRUE(ticked("StripWorld"));
  EXPECT_FALSE(ticked("StripCamp"));
  EXPECT_FALSE(ticked("StripGroup"));
  EXPECT_TRUE(ticked("StripSystem"));
  player.Tap("StripCamp");
  ASSERT_TRUE(ticked("StripCamp"));
  player.Tap("Main screen");
  EXPECT_FALSE(ticked("StripCamp")) << "the unconfirmed tick is gone";
  player.Tap("Confirm");
  EXPECT_THAT(chat.MergeChannelType().View(), testing::ElementsAre(ChannelType::World, ChannelType::System));
}

// A list that the player has scrolled away from its end is not rebuilt when a line comes in: a counter shows how many
// wait, up to "99+"; a line of another channel does not count. A scroll lets them in where the list stands, and the
// counter's press goes to the newest.
TEST_F(ChatWindow, LinesThatComeWhileTheListIsScrolledBackWaitBehindACounter) {
  const auto say = [&](const std::string& text, ChannelType channel = ChannelType::World) {
    const auto line = New<ChatItem>();
    line->channelType = channel;
    line->name = "Ada Brook";
    line->actorID = line->senderID = 500001;
    line->text = text;
    line->size = {90, 26};  // measured by the sender, as a player's line comes
    chat.AddChatByOtherFunction(line);
    player.Settle();
  };
  const auto counter = [&]() -> std::string {
    const Ref<Node> held = player.Find("Held");
    return held ? held->GetComponentInChildren<sp2dUILabel>()->GetText() : "";
  };
  for (int i = 0; i < 14; ++i) say("Line " + std::to_string(i));
  EXPECT_TRUE(player.Sees("Line 13")) << "the list follows its newest line";
  EXPECT_EQ(counter(), "");

  player.Drag("tableItemContainer", {0, -300});
  ASSERT_FALSE(player.Sees("Line 13"));
  say("Held 1");
  EXPECT_EQ(counter(), "1 new");
  say("A guild matter", ChannelType::Guild);
  say("Held 2");
  EXPECT_EQ(counter(), "2 new");
  EXPECT_FALSE(player.Sees("Held 2")) << "the list stays where the player left it";

  player.Tap("Held");
  EXPECT_EQ(counter(), "");
  EXPECT_TRUE(player.Sees("Held 2")) << "the counter leads to the newest line";

  player.Drag("tableItemContainer", {0, -300});
  for (int i = 0; i < 120; ++i) say("Flood " + std::to_string(i));
  EXPECT_EQ(counter(), "99+ new");
  player.Drag("tableItemContainer", {0, -20});
  EXPECT_EQ(counter(), "") << "a scroll lets the held lines in";
  EXPECT_FALSE(player.Sees("Flood 119")) << "without moving to the end";
  player.Drag("tableItemContainer", {0, 8000});
  EXPECT_TRUE(player.Sees("Flood 119"));
}

// A line that comes unmeasured, as the server sends a bot's, takes the height of its name and its wrapped text, so the
// list that follows its newest line ends on the whole of it.
TEST_F(ChatWindow, TheListEndsOnTheWholeOfAnUnmeasuredLine) {
  for (int i = 0; i < 6; ++i) {
    LetTimePass(60);
    Send("Line " + std::to_string(i));
  }
  const std::string text = "Good to see a new face in town, and a long way from the vale and its wolves.";
  GCChatMsgRsp line;
  line.set_chatType(CHAT_TYPE::CHAT_TYPE_WORLD);
  line.mutable_fromPlayerInfo().set_playerName("Ada Brook");
  line.chatContent().Emplace().set_describes("0,0." + text);
  line.set_ret(0);
  server.Push(line);
  ASSERT_TRUE(RunUntil([&] { return player.Sees(text); }, 30));
  player.Settle();
  Ref<ChatItemData> cell;
  for (const Ref<ChatItemData>& each :
       player.Window<IWin>(WinID::Chat)->GetNode()->GetComponentsInChildren<ChatItemData>()) {
    if (each->GetNode()->IsActiveInHierarchy() && each->Item() && each->Item()->text == text) cell = each;
  }
  ASSERT_TRUE(cell);
  float bottom = 1e9f;
  for (const Ref<Graphic>& graphic : cell->GetNode()->GetComponentsInChildren<Graphic>()) {
    if (graphic->IsShown()) bottom = std::min(bottom, graphic->WorldBounds().Min().y);
  }
  const ClipArea* clip = nullptr;
  for (const ClipArea* area : Roster<ClipArea>::All()) {
    if (cell->GetNode()->IsWithin(area->ClippedRoot())) clip = area;
  }
  ASSERT_TRUE(clip);
  EXPECT_GE(bottom, clip->WorldBounds().Min().y - 1) << "the newest line is cut at the foot of the list";
}

// The window slides in for three tenths of a second before its messages show, and slides out as long before it closes;
// a second press of close changes nothing.
TEST_F(ChatWindow, TheWindowSlidesInAndOutInThreeTenthsOfASecond) {
  player.Close(WinID::Chat);
  UIMgr::Inst().Open(WinID::Chat);
  RunSeconds(0.2f);
  EXPECT_FALSE(player.Find("Input")) << "still sliding in";
  RunSeconds(0.15f);
  EXPECT_TRUE(player.Find("Input"));

  const Ref<Node> window = UIMgr::Inst().GetWin(WinID::Chat)->GetNode();
  const float open = window->LocalPosition().x;
  player.Tap("Close");
  EXPECT_FALSE(player.Find("Input")) << "the messages go at once";
  RunSeconds(0.1f);
  EXPECT_LT(window->LocalPosition().x, open) << "on its way out";
  UIMgr::Inst().GetWin<ChatUI>(WinID::Chat)->CloseBtn();
  RunSeconds(0.1f);
  EXPECT_TRUE(UIMgr::Inst().GetWinShow(WinID::Chat));
  RunSeconds(0.15f);
  EXPECT_FALSE(UIMgr::Inst().GetWinShow(WinID::Chat));
}

// A team's call in the chat applies to its leader; the duel is not for a player in a team.
TEST_F(ChatWindow, ATeamsLinkAppliesToItsLeaderAndATeamMayNotDuel) {
  const auto line = New<ChatItem>();
  line->channelType = ChannelType::World;
  line->name = "Ada Brook";
  line->actorID = line->senderID = 500001;
  line->text = "Two more for the fort /ev8,500001/eve/ul【Join us】/ule";
  chat.AddChatByOtherFunction(line);
  player.Settle();
  player.Tap("【Join us】");
  EXPECT_EQ(server.Expect<CWApplyJoinReq>().playerId(), 500001u);
  // Ada leads no team in the sandbox, which says so before anything else is tried.
  EXPECT_TRUE(RunUntil([&] { return player.Alert() == "You are not in a team."; })) << player.Alert();

  UITeamMgr::Inst().isHaveTeam = true;
  player.Tap("Duel");
  EXPECT_EQ(player.Alert(), "Leave your team to challenge the world.");
  EXPECT_EQ(server.Unexpected<ProtoBuf::CompeteReq>(), 0);
  UITeamMgr::Inst().isHaveTeam = false;
  LetTimePass(11);
  player.Tap("Duel");
  EXPECT_EQ(server.Expect<ProtoBuf::CompeteReq>().chat_content().Count(), 1);
}

// The head beside another's line opens the menu on him, and each line carries the tag of its channel.
TEST_F(ChatWindow, AnothersHeadOpensTheMenuOnHimAndEachLineShowsItsChannel) {
  const SandboxPerson& tomas = SandboxPeople::Of(server).Get("Tomas Reed");
  GCChatMsgRsp line;
  line.set_chatType(CHAT_TYPE::CHAT_TYPE_WORLD);
  line.set_ret(0);
  line.mutable_fromPlayerInfo() = tomas.MiniInfo();
  line.chatContent().Emplace().set_describes("0,0.Who rides north?");
  server.Push(line);
  server.Settle();
  player.Settle();
  Ref<ChatItemData> cell;
  for (const Ref<ChatItemData>& each :
       player.Window<IWin>(WinID::Chat)->GetNode()->GetComponentsInChildren<ChatItemData>()) {
    if (each->GetNode()->IsActiveInHierarchy() && each->Item() && each->Item()->text == "Who rides north?") cell = each;
  }
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->GetNode()->FindChild("Channel")->GetComponent<Sprite>()->SpriteName(), "liaotian_shij");
  EXPECT_EQ(cell->GetNode()->FindChild("Left/Name")->GetComponent<sp2dUILabel>()->GetText(), "Tomas Reed");
  player.Tap(cell->GetNode()->FindChild("Left/HeadTap"));
  ASSERT_TRUE(player.Shows(WinID::SocialInteract));
  EXPECT_TRUE(RunUntil([&] { return player.Sees(ToText(tomas.id)); }, 3)) << "his details in the menu";
  // A whisper to him makes him a recent contact, online as his line showed him until the server says otherwise.
  server.Mute<CWAddRecentListReq>();
  player.Tap("Whisper");
  server.Expect<CWAddRecentListReq>();
  const Ptr<SocialItem> contact = SocialMgr::Inst().TemporaryLibrary()->GetItemById(tomas.id);
  ASSERT_TRUE(contact);
  EXPECT_EQ(contact->name, "Tomas Reed");
  EXPECT_TRUE(contact->online);
}

// A line said nearby by another stands in a bubble over his head.
TEST_F(ChatWindow, ALineSaidNearbyStandsOverTheSpeakersHead) {
  const SandboxPerson& tomas = SandboxPeople::Of(server).Get("Tomas Reed");
  ASSERT_TRUE(
      RunUntil([&] { return bool(ActorMgr::Inst().FindActor(tomas.id, enumSceneSpriteType::REMOTEPLAYER)); }, 5));
  const Ref<Actor> other = ActorMgr::Inst().FindActor(tomas.id, enumSceneSpriteType::REMOTEPLAYER);
  ASSERT_LT(ActorMgr::distance(other, 2), 30);
  GCChatMsgRsp line;
  line.set_chatType(CHAT_TYPE::CHAT_TYPE_SCENE);
  line.set_ret(0);
  line.mutable_fromPlayerInfo() = tomas.MiniInfo();
  line.chatContent().Emplace().set_describes("0,0.Fine weather for the road.");
  server.Push(line);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(RunUntil([&] { return bool(other->transform()->FindInTree("Lift")); }, 2));
}

// The chat's own extensions: the place replaces the input with the map and the place, an input of the history comes
// back whole, and an item takes the place of the bracketed one.
TEST_F(ChatWindow, TheExtensionsPutAPlaceAHistoryLineOrAnItemIntoTheChatsInput) {
  player.Type("Input", "gone");
  player.Tap("Bottom/Extend").Tap("Position").Tap("I am here");
  EXPECT_THAT(Input(), testing::MatchesRegex(R"(Kelmford\(-?[0-9]+,-?[0-9]+\),I am here)"));
  Send(Input());
  const std::string place = server.Expect<CGChatMsgReq>().chatContent().First().describes();
  EXPECT_THAT(place,
              testing::ContainsRegex(R"(/ev2,-?[0-9.]+,-?[0-9.]+,-?[0-9.]+,100001/eve/ul\[[0-9a-f]+\]Kelmford)"));

  // A long one is cut short in the list, and comes back whole.
  const std::string said =
      "Wolf pelts, bear hides, boar tusks and wild honey by the old well in Kelmford, fair prices for all";
  const auto old = New<ChatItem>();
  old->text = said;
  chat.LastList().Add(old);
  player.Tap("Bottom/Extend").Tap("History");
  const std::string shown = player.Find("HistoryPage/0")->GetComponentInChildren<sp2dUILabel>()->GetText();
  EXPECT_THAT(shown, testing::EndsWith("..."));
  EXPECT_EQ(said.substr(0, shown.size() - 3), shown.substr(0, shown.size() - 3));
  player.Tap("HistoryPage/0");
  EXPECT_EQ(Input(), said);

  ItemProtoInfo horns;
  horns.set_item_id(180109004);
  horns.set_item_num(1);
  SandboxBag::Of(server).Gain(server, horns);
  RunFrames(3);
  player.Type("Input", "ab【old】cd");
  player.Tap("Bottom/Extend").Tap("Items");
  const List<Ref<BaseItem>> items = player.Find("ItemsPage")->GetComponentInChildren<ListItemContainer>()->GetAllShow();
  ASSERT_FALSE(items.IsEmpty());
  player.Tap(items.First()->GetNode());
  EXPECT_EQ(Input(), "ab【" + items.First()->Data<BagItem>()->name() + "】cd");
  ASSERT_TRUE(chat.lastInputChatItem);
  EXPECT_EQ(chat.lastInputChatItem->linkInfos.Count(), 1);
  // A lone bracket is the player's own text: the link goes after it.
  for (const std::string typed : {"ab【old", "old】cd"}) {
    player.Type("Input", typed);
    player.Tap(items.First()->GetNode());
    EXPECT_EQ(Input(), typed + "【" + items.First()->Data<BagItem>()->name() + "】");
  }

  // An emoji that would make the input too long is refused.
  player.Type("Input", std::string(98, 'e'));
  player.Tap("Emoji");
  player.Tap(player.Find("EmojiPage")->GetComponentInChildren<ListItemContainer>()->GetAllShow()[0]->GetNode());
  EXPECT_EQ(player.Alert(), "That is too long.");
  EXPECT_EQ(Input(), std::string(98, 'e'));
}

// A rumour that another feature composes plays on this client only where its row says so, and is sent otherwise.
TEST_F(ChatWindow, ARumourComposedForAnotherFeatureIsPlayedHereOrSent) {
  List<int> codes{103, 100};
  codes.Resize(10, 0);
  for (const int trigger : {0, 1}) {
    SCOPED_TRACE(trigger);
    ConfigMgr::Inst().ChatChat.Put({.chatId = 400109598,
                                    .chatType = 9,
                                    .channel = 1,
                                    .chatContent = "xxx brought xxx to the guild.",
                                    .isClientTrigger = trigger,
                                    .type = codes});
    LetTimePass(11);
    const auto line = New<ChatItem>();
    line->channelType = ChannelType::World;
    line->rumorID = 400109598;
    line->rumorParam = {"Ada Brook", "forty pelts"};
    chat.SendMessageFromOther(line);
    if (trigger == 0) {
      EXPECT_THAT(server.Expect<CGChatMsgReq>().chatContent().First().describes(),
                  HasSubstr("Ada Brook brought forty pelts to the guild."));
    } else {
      EXPECT_EQ(server.Unexpected<CGChatMsgReq>(), 0);
      EXPECT_TRUE(RunUntil([&] { return player.Sees("Ada Brook brought forty pelts to the guild."); }, 3));
    }
  }
}

// Below the level that opens the world channel, a line there is refused with that level.
TEST_F(ChatWindow, TheWorldChannelIsClosedBelowItsLevel) {
  ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put(
      {.functionId = 640106002, .openTips = "Not yet.", .unlockLevel = 60, .linkUi = {0, 0, 0, 0, 0, 0}});
  Send("Hello world");
  EXPECT_EQ(player.Alert(), "The world channel opens at level 60.");
  EXPECT_EQ(server.Unexpected<CGChatMsgReq>(), 0);
  player.Tap("Nearby");
  Send("Hello nearby");
  EXPECT_EQ(server.Expect<CGChatMsgReq>().chatType(), CHAT_TYPE::CHAT_TYPE_SCENE);
}

// The server's refusal of a shout for want of a horn offers one in the mall, and frees the world channel at once.
TEST_F(ChatWindow, AShoutRefusedForWantOfAHornOffersOneInTheMall) {
  chat.ChannelState()[1] = static_cast<float>(Clock::GameTime());
  GCChatMsgRsp refusal;
  refusal.set_chatType(CHAT_TYPE::CHAT_TYPE_HORN);
  refusal.set_ret(static_cast<uint32_t>(ERetCode::RET_CHAT_BIG_HORN_LIMIT));
  server.Push(refusal);
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("Town Crier's Horn"));
  EXPECT_EQ(chat.ChannelState()[1], 0);
}

// A piece of gear that another shows in his line opens its tips when tapped.
TEST_F(ChatWindow, AGearLinkInAnothersLineOpensItsTips) {
  ItemProtoInfo record;
  record.set_item_id(190201001);
  record.set_item_num(1);
  const auto line = New<ChatItem>();
  line->channelType = ChannelType::World;
  line->name = "Ada Brook";
  line->actorID = line->senderID = 500001;
  line->text = "Look: " + chat.EquipItemClickedLink(record);
  chat.AddChatByOtherFunction(line);
  player.Settle();
  player.Tap("【Iron Sword】");
  EXPECT_FALSE(TipsMgr::Inst().WinTypes().IsEmpty());
}

// A notice of the server shows at once in the open channel that it is filed in.
TEST_F(ChatWindow, AServerNoticeShowsAtOnceInItsOpenChannel) {
  player.Tap("System");
  GCSystemChatMsgNotify notice;
  notice.set_chatType(CHAT_TYPE::CHAT_TYPE_SYSTEM);
  notice.set_msgType(8100001);
  CharacterPlayerMiniInfo ada;
  ada.set_playerId(500001);
  ada.set_playerName("Ada Brook");
  notice.players().Add(ada);
  server.Push(notice);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("Welcome back, Ada Brook."));
}

TEST_F(ChatWindow, TheChatFitsASmallScreen) {
  const OffScreen small(854, 480);
  Send("Well met at the crossing.");
  Photograph("chat-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
}

}  // namespace
}  // namespace kelm
