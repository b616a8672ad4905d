// The overlays for the whole server: rumours and their repeats, horn shouts, the barrage's lanes and fireworks.
#include <algorithm>

#include "config/tables/Chat.h"
#include "config/tables/Constant.h"
#include "config/tables/Efx.h"
#include "core/GlobalSettings.h"
#include "core/events/GameEvent.h"
#include "engine/animation/Tween.h"
#include "engine/platform/Screen.h"
#include "engine/render/ClipArea.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/broadcast/BarrageMgr.h"
#include "features/chat/broadcast/FireworkMgr.h"
#include "features/chat/broadcast/HornInputUI.h"
#include "features/chat/broadcast/HornMgr.h"
#include "features/chat/broadcast/HornUI.h"
#include "features/chat/broadcast/RumorHelper.h"
#include "features/chat/broadcast/RumorMgr.h"
#include "features/settings/SettingData.h"
#include "protocol/Chat.h"
#include "protocol/Records.h"
#include "protocol/Welfare.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/richtext/RichMarkup.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Layout.h"
#include "world/presentation/Effect.h"
#include "world/presentation/EffectMgr.h"

namespace kelm {
namespace {

using testing::HasSubstr;

Ptr<ChatItem> Line(const std::string& name, const std::string& text) {
  const auto item = New<ChatItem>();
  item->name = name;
  item->text = text;
  return item;
}

class Broadcasts : public InWorld {
 protected:
  // What a shown window's rich text says.
  std::string StripText(WinID id) {
    const auto window = UIMgr::Inst().GetWin(id);
    if (!window || !UIMgr::Inst().GetWinShow(id)) return {};
    const Ref<RichText> text = window->GetNode()->GetComponentInChildren<RichText>();
    return text ? text->GetText() : std::string();
  }

  // The client rumours that Init made: the rows of the sandbox, by text.
  Ptr<RumorItem> Repeating(std::string_view text) {
    for (const Ptr<RumorItem>& item : RumorMgr::Inst().TempLibrary()->mList) {
      if (item->text.find(text) != std::string::npos) return item;
    }
    return nullptr;
  }
};

TEST_F(Broadcasts, ClientRumoursRepeatAsTheirRowsSayAndAreNotDoubledByAnotherEntry) {
  ConfigMgr::Inst().ChatChat.Put({.chatId = 400109599,
                                  .chatType = 6,
                                  .channel = 6,
                                  .chatContent = "Never posted",
                                  .isClientSend = 1,
                                  .loopTimes = 0,
                                  .type = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
  RumorMgr& rumors = RumorMgr::Inst();
  rumors.Init();
  rumors.Init();
  EXPECT_EQ(rumors.TempLibrary()->GetItemCount(), 3);
  const auto posted = [](std::string_view text) {
    return ChatMgr::Inst().SystemLibrary()->mList.Exists(
        [&](const Ptr<ChatItem>& line) { return line->text.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(posted("The rumour strip carries")) << "a row of the chat's own with a count is posted";
  EXPECT_FALSE(posted("Never posted")) << "one of no count is not";
  const Ptr<RumorItem> market = Repeating("Fair day");
  const Ptr<RumorItem> wolves = Repeating("wolves");
  const Ptr<RumorItem> once = Repeating("written once");
  ASSERT_TRUE(market && wolves && once);
  EXPECT_EQ(wolves->interval, 600);
  wolves->interval = 60;  // the endless one, hurried so that it comes round within the test
  // Due at the first check after entering, then every minute: three showings become two scrolls.
  std::vector<std::string> shown;
  for (int second = 0; second < 200; ++second) {
    LetTimePass(1);
    // A gap between two showings of one rumour keeps them apart.
    const std::string text = StripText(WinID::Rumor);
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  }
  EXPECT_EQ(
      std::count_if(shown.begin(), shown.end(), [](const std::string& t) { return t.find("Fair day") != t.npos; }), 2);
  EXPECT_GE(std::count_if(shown.begin(), shown.end(), [](const std::string& t) { return t.find("wolves") != t.npos; }),
            3);
  EXPECT_LT(wolves->loopTimes, 0);
  EXPECT_EQ(once->loopTimes, 1);
  // The fourth row is posted into the chat once, and never scrolls.
  EXPECT_TRUE(
      std::none_of(shown.begin(), shown.end(), [](const std::string& t) { return t.find("Welcome") != t.npos; }));
}

TEST_F(Broadcasts, ARumourThatRepeatsEverySecondWaitsInTheQueueOnlyOnce) {
  RumorMgr& rumors = RumorMgr::Inst();
  rumors.Reset();
  const Ptr<RumorItem> rumor = rumors.AddRumorItem(Line("", "Half price at the smithy"));
  rumor->loopTimes = 1000;
  rumors.OpenRumorWinByAdd(rumor);
  for (int second = 0; second < 30; ++second) {
    LetTimePass(1);
    EXPECT_LE(rumors.RumorLibrary()->GetItemCount(), 2);
  }
  EXPECT_THAT(StripText(WinID::Rumor), HasSubstr("Half price"));
}

// The operators' rumours come with a count and no interval: they repeat at every check, queue up behind the one
// scrolling, and each showing also lands in the chat.
TEST_F(Broadcasts, AnOperatorsRumourScrollsAsOftenAsItsCount) {
  for (const int count : {0, 1, 3, 5}) {
    RumorMgr::Inst().Reset();
    ChatMgr& chat = ChatMgr::Inst();
    chat.SetMergeChannelType({ChannelType::System});
    for (const auto& library : {chat.SystemLibrary(), chat.ComprehensiveLibrary(), chat.MergeLibrary()}) {
      library->ClearAll();
    }
    GCSystemChatMsgNotify notice;
    notice.set_chatType(CHAT_TYPE::CHAR_TYPE_BACKEND_RUMOR);
    notice.set_content("The ferry sails at dusk");
    notice.set_rumorCount(static_cast<uint32_t>(count));
    server.Push(notice);
    ASSERT_TRUE(RunUntil([] { return !UIMgr::Inst().GetWinShow(WinID::Rumor); }, 120)) << count;
    LetTimePass(5);
    // In the system channel, in all channels together, and on the strip of the main screen.
    for (const auto& library : {chat.SystemLibrary(), chat.ComprehensiveLibrary(), chat.MergeLibrary()}) {
      int shown = 0;
      for (const Ptr<ChatItem>& line : library->mList) shown += line->text == "The ferry sails at dusk";
      EXPECT_EQ(shown, std::max(count, 1)) << "a count of " << count;
    }
  }
}

// All through its scroll, what shows of a rumour keeps a little inside the strip's ends, so that no letter is cut at
// the strip's rim.
TEST_F(Broadcasts, ARumourComesAndGoesInsideTheStripsEnds) {
  constexpr float kInside = 10;
  RumorMgr& rumors = RumorMgr::Inst();
  rumors.Reset();
  rumors.AddRumorItem(Line("", "Keep to the roads after dark; wolves roam the woods."));
  player.Open(WinID::Rumor);
  const Ref<IWin> strip = player.Window<IWin>(WinID::Rumor);
  ASSERT_TRUE(strip);
  const Bounds band = strip->GetNode()->GetComponentInChildren<Sprite>()->WorldBounds();
  const Bounds clip = strip->GetNode()->GetComponentInChildren<ClipArea>()->WorldBounds();
  const Ref<RichText> text = strip->GetNode()->GetComponentInChildren<RichText>();
  int seen = 0;
  for (int step = 0; step < 1200 && UIMgr::Inst().GetWinShow(WinID::Rumor); ++step) {
    RunSeconds(0.1f);
    const Bounds words = UIUtility::GetRendererBoundsInChildren(text->GetNode());
    const float from = std::max(words.Min().x, clip.Min().x);
    const float to = std::min(words.Max().x, clip.Max().x);
    if (from >= to) continue;
    ++seen;
    EXPECT_GE(from, band.Min().x + kInside);
    EXPECT_LE(to, band.Max().x - kInside);
  }
  EXPECT_GT(seen, 0);
}

TEST_F(Broadcasts, WithASpeedOfNothingAScrollEndsAtOnceAndTheStripMovesOn) {
  ConfigMgr::Inst().ConstantConstant.Put({.constantid = RumorMgr::kSpeedConst, .constantdata = 0});
  RumorMgr& rumors = RumorMgr::Inst();
  rumors.Reset();
  rumors.AddRumorItem(Line("", "first"));
  rumors.AddRumorItem(Line("", "second"));
  player.Open(WinID::Rumor);
  ASSERT_TRUE(RunUntil([] { return !UIMgr::Inst().GetWinShow(WinID::Rumor); }, 5));
  EXPECT_EQ(rumors.RumorLibrary()->GetItemCount(), 0);
  // Read again at every use, so a corrected table takes effect.
  ConfigMgr::Inst().ConstantConstant.Put({.constantid = RumorMgr::kSpeedConst, .constantdata = 150});
  EXPECT_EQ(rumors.Speed(), 150);
}

TEST_F(Broadcasts, ARumourWithALinkRunsItWhenTheStripIsTapped) {
  RumorMgr& rumors = RumorMgr::Inst();
  rumors.Reset();
  const auto item = Line("", "Seen at 【the mill】");
  const auto link = New<LinkInfo>();
  link->linkType = enumRichTextLinkType::PlayPosition;
  link->linkData = "10,0,12,100001";
  item->linkInfos.Add(link);
  rumors.AddRumorItem(item);
  std::string heard;
  RichTextManager::Inst().AddEventListener(enumRichTextLinkType::PlayPosition, [&](const Any& callback) {
    heard = Cast<RichTextCallBack>(callback)->param;
  });
  UIMgr::Inst().Open(WinID::Rumor);
  player.Settle();
  player.Tap("UIRumor/Tap");
  EXPECT_EQ(heard, "10,0,12,100001");
}

// The strip is news for the main screen: a window that the player opens lies over it, and a rumour in the meantime
// neither covers the window nor takes its taps.
TEST_F(Broadcasts, TheStripLiesOverTheMainScreenAndUnderAnOpenWindow) {
  RumorMgr& rumors = RumorMgr::Inst();
  rumors.Reset();
  const auto item = Line("", "Seen at 【the mill】");
  item->linkInfos.Add(New<LinkInfo>());
  rumors.AddRumorItem(item);
  UIMgr::Inst().Open(WinID::Rumor);
  EXPECT_TRUE(player.CanTap("UIRumor/Tap"));
  player.Open(WinID::MapUI);
  ASSERT_TRUE(UIMgr::Inst().GetWinShow(WinID::Rumor));
  EXPECT_FALSE(player.CanTap("UIRumor/Tap"));
  player.Close(WinID::MapUI);
  EXPECT_TRUE(player.CanTap("UIRumor/Tap"));
}

TEST_F(Broadcasts, ShoutsShowFiveSecondsEachAndAClosedBoxTakesNothingUnseen) {
  HornMgr& horns = HornMgr::Inst();
  for (const char* text : {"one", "two", "three"}) horns.OpenHornWinByAdd(Line("Ada Brook", text));
  player.Settle();
  EXPECT_THAT(StripText(WinID::Horn), HasSubstr("one"));
  const auto box = player.Window<HornUI>(WinID::Horn);
  const Ref<Sprite> bg = box->GetNode()->FindInTree("bg")->GetComponent<Sprite>();
  EXPECT_EQ(bg->Dimensions(), Vec2(550, 70));
  LetTimePass(5.1f);
  EXPECT_THAT(StripText(WinID::Horn), HasSubstr("two"));
  // Closed, the box gives up its switch; opened again within a second, it shows the third shout its full five.
  UIMgr::Inst().Close(WinID::Horn);
  ASSERT_TRUE(RunUntil([&] { return StripText(WinID::Horn).find("three") != std::string::npos; }, 1.5f));
  LetTimePass(4.6f);
  EXPECT_THAT(StripText(WinID::Horn), HasSubstr("three"));
  LetTimePass(0.6f);
  EXPECT_FALSE(UIMgr::Inst().GetWinShow(WinID::Horn));
}

// The horn's input counts the horns in the bag, warns from a hundred on while typing, sends up to a hundred as a shout
// and closes; an empty or longer text stays in the open window and goes nowhere.
TEST_F(Broadcasts, TheHornsInputSendsAShoutOfAHundredAndRefusesEmptyOrLonger) {
  ItemProtoInfo horns;
  horns.set_item_id(HornInputUI::kHornID);
  horns.set_item_num(3);
  SandboxBag::Of(server).Gain(server, horns);
  RunFrames(3);
  player.Open(WinID::HornInput);
  EXPECT_EQ(player.Find("m_hornNum")->GetComponent<sp2dUILabel>()->GetText(), "3");
  const Ref<TextInput> field = player.Find("m_input")->GetComponent<TextInput>();
  const struct {
    std::string text;
    const char* alert;
  } refused[] = {{"", "Write something first."}, {std::string(101, 'a'), "That is too long."}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.text.size());
    field->SetText(c.text);
    player.Tap("Send");
    server.Settle();
    EXPECT_EQ(player.Alert(), c.alert);
    EXPECT_TRUE(player.Shows(WinID::HornInput));
    EXPECT_EQ(server.Unexpected<CGChatMsgReq>(), 0);
    LetTimePass(3);
  }
  player.Type("m_input", std::string(99, 'b'));
  EXPECT_EQ(player.Alert(), "") << "ninety-nine is no warning";
  player.Type("m_input", std::string(100, 'c'));
  EXPECT_EQ(player.Alert(), "That is too long.");
  player.Tap("Send");
  const auto shout = server.Expect<CGChatMsgReq>();
  EXPECT_EQ(shout.chatType(), CHAT_TYPE::CHAT_TYPE_HORN);
  EXPECT_THAT(shout.chatContent().First().describes(), testing::EndsWith("." + std::string(100, 'c')));
  EXPECT_FALSE(player.Shows(WinID::HornInput));
}

// An item's link goes with the shout only while both its brackets stand in the text: once one is typed away, the next
// extension drops the link; the horns gained meanwhile are counted.
TEST_F(Broadcasts, TheHornsInputKeepsALinkOnlyWhileItsBracketsStand) {
  ItemProtoInfo horns;
  horns.set_item_id(HornInputUI::kHornID);
  horns.set_item_num(3);
  SandboxBag::Of(server).Gain(server, horns);
  RunFrames(3);
  player.Open(WinID::HornInput);
  player.Tap("Extend").Tap("Items");
  const List<Ref<BaseItem>> items = player.Find("ItemsPage")->GetComponentInChildren<ListItemContainer>()->GetAllShow();
  ASSERT_FALSE(items.IsEmpty());
  player.Tap(items.First()->GetNode());
  const Ref<TextInput> field = player.Find("m_input")->GetComponent<TextInput>();
  const std::string linked = "【" + items.First()->Data<BagItem>()->name() + "】";
  EXPECT_EQ(field->GetText(), linked);
  ChatMgr& chat = ChatMgr::Inst();
  ASSERT_TRUE(chat.lastInputChatItem);
  EXPECT_EQ(chat.lastInputChatItem->linkInfos.Count(), 1);

  // An emoji beside a whole link keeps it.
  const auto tapEmoji = [&] {
    player.Tap("Emoji");
    player.Tap(player.Find("EmojiPage")->GetComponentInChildren<ListItemContainer>()->GetAllShow()[0]->GetNode());
  };
  tapEmoji();
  EXPECT_EQ(chat.lastInputChatItem->linkInfos.Count(), 1);
  player.Type("m_input", linked.substr(0, linked.size() - std::string("】").size()));
  tapEmoji();
  EXPECT_TRUE(chat.lastInputChatItem->linkInfos.IsEmpty()) << field->GetText();

  // The horns gained meanwhile are counted with the line that tells of them.
  horns.set_item_num(2);
  SandboxBag::Of(server).Gain(server, horns);
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Find("m_hornNum")->GetComponent<sp2dUILabel>()->GetText(), "5");
}

TEST_F(Broadcasts, FiveTeamLinesTakeTheFourLanesFromTheTopAndTheFifthWaits) {
  for (int i = 0; i < 5; ++i) BarrageMgr::Inst().OpenBarrageWinByAdd(Line("Tomas Reed", "line " + std::to_string(i)));
  player.Settle();
  LetTimePass(0.6f);
  RunFrames(4);
  const auto window = UIMgr::Inst().GetWin(WinID::Barrage);
  ASSERT_TRUE(window);
  std::vector<float> lanes;
  for (const Ref<Node>& line : window->GetNode()->FindInTree("Lanes")->Children()) {
    if (line->IsActiveSelf()) lanes.push_back(line->LocalPosition().y);
  }
  EXPECT_THAT(lanes, testing::Pointwise(testing::FloatNear(0.01f), std::vector<float>{60, 20, -20, -60}));
  EXPECT_EQ(BarrageMgr::Inst().BarrageInfoLibrary()->GetItemCount(), 1);
  LetTimePass(3);
  EXPECT_EQ(BarrageMgr::Inst().BarrageInfoLibrary()->GetItemCount(), 0);
}

// A lane is free again once the end of its line has cleared the start, so a short line frees its lane before a long
// one; the lines after the first four take the lanes in the order in which they came free.
TEST_F(Broadcasts, AfterTheFirstFourLinesTheLanesGoInTheOrderTheyCameFree) {
  // Lanes 0 to 3 from the top; lane 2 comes free first, then lanes 0, 3 and 1.
  for (const int length : {20, 80, 5, 50}) {
    BarrageMgr::Inst().OpenBarrageWinByAdd(Line("Tomas Reed", std::string(static_cast<size_t>(length), 'w')));
  }
  player.Settle();
  RunSeconds(0.7f);
  RunSeconds(12);
  for (int i = 0; i < 4; ++i) BarrageMgr::Inst().OpenBarrageWinByAdd(Line("Tomas Reed", "next"));
  RunFrames(4);
  std::vector<float> lanes;
  for (const Ref<Node>& line : UIMgr::Inst().GetWin(WinID::Barrage)->GetNode()->FindInTree("Lanes")->Children()) {
    const Ref<RichText> text = line->GetComponentInChildren<RichText>();
    if (line->IsActiveSelf() && text && text->GetText().find("next") != std::string::npos)
      lanes.push_back(line->LocalPosition().y);
  }
  EXPECT_THAT(lanes, testing::Pointwise(testing::FloatNear(0.01f), std::vector<float>{-20, 60, -60, 20}));
}

// Measured head and text together: the next line of a lane starts behind the last one without touching it, and a
// line is taken away only once the whole of it has left the screen on the left.
TEST_F(Broadcasts, ALaneTakesItsNextLineBehindTheLastAndALineGoesOnlyOnceOffTheScreen) {
  for (int i = 0; i < 5; ++i) BarrageMgr::Inst().OpenBarrageWinByAdd(Line("Tomas Reed", "line " + std::to_string(i)));
  player.Settle();
  // Frame by frame, so that the lanes' clocks and the flights' keep step.
  RunSeconds(0.7f);
  const auto window = UIMgr::Inst().GetWin(WinID::Barrage);
  ASSERT_TRUE(window);
  const Ref<Node> lanes = window->GetNode()->FindInTree("Lanes");
  const auto box = [&](const Ref<Node>& line) {
    return UIUtility::GetRendererBoundsInChildren(lanes, line, true, false);
  };
  const auto flying = [&] {
    std::vector<Ref<Node>> lines;
    for (const Ref<Node>& line : lanes->Children()) {
      if (line->IsActiveSelf()) lines.push_back(line);
    }
    return lines;
  };
  ASSERT_EQ(flying().size(), 4u);
  const Ref<Node> first = flying()[0];
  float firstRight = box(first).Max().x;
  bool followed = false;
  for (int frame = 0; frame < 600 && first; ++frame) {
    const std::vector<Ref<Node>> lines = flying();
    if (!followed && lines.size() == 5) {
      followed = true;
      const Ref<Node> fifth = lines.back();
      EXPECT_FLOAT_EQ(fifth->LocalPosition().y, first->LocalPosition().y);
      EXPECT_GE(box(fifth).Min().x, box(first).Max().x - 0.01f);
    }
    firstRight = box(first).Max().x;
    RunFrames(1);
  }
  EXPECT_TRUE(followed);
  EXPECT_FALSE(first);
  // The lanes span the screen, centred on it; the last frame drawn is one frame's flight short of the end at most.
  const float left = -static_cast<float>(std::max(Screen::Width(), GlobalSettings::GameWidth) / 2);
  EXPECT_LE(firstRight, left + static_cast<float>(RumorMgr::Inst().Speed()) * kTestFrameTime + 0.01f);
}

class Fireworks : public Broadcasts {
 protected:
  static CGOperateClientNotify Notice(const std::string& name, uint64_t effect) {
    CGOperateClientNotify notice;
    notice.set_type(3);
    notice.set_type_val(effect);
    notice.set_name(name);
    notice.set_str("Happy days");
    notice.set_cid(500001);
    return notice;
  }
};

// A server that floods the overlays faster than they show fills none of their queues past its bound.
TEST_F(Fireworks, AFloodOfShoutsTeamLinesAndFireworksQueuesNoMoreThanItsBound) {
  constexpr int kFlood = 200;
  for (int i = 0; i < kFlood; ++i) {
    HornMgr::Inst().OpenHornWinByAdd(Line("Ada Brook", "shout " + std::to_string(i)));
    BarrageMgr::Inst().OpenBarrageWinByAdd(Line("Tomas Reed", "line " + std::to_string(i)));
    FireworkMgr::Inst().AddFireWorkByOther(Notice("Ada Brook", 1));
  }
  EXPECT_EQ(HornMgr::Inst().HornInfoLibrary()->GetItemCount(), HornMgr::kMostQueued);
  EXPECT_EQ(BarrageMgr::Inst().BarrageInfoLibrary()->GetItemCount(), BarrageMgr::kMostQueued);
  EXPECT_EQ(FireworkMgr::Inst().FireworkInfoLib()->GetItemCount(), FireworkMgr::kMostQueued);
  EXPECT_THAT(HornMgr::Inst().GetCurrentHornInfo()->text, HasSubstr("shout 0")) << "the first to come shows first";
}

TEST_F(Fireworks, AnAnnouncedFireworkScrollsPlaysItsEffectAndGoesIntoTheChat) {
  List<std::string> effects;
  GameEvent::Inst().AddEventListener(enumGameEvent::Firework, [&effects](const Any& notice) {
    if (const auto path = As<std::string>(Cast<FireworkMgr::FireworkRetnObj>(notice)->obj)) effects.Add(*path);
  });
  const int before = ChatMgr::Inst().ComprehensiveLibrary()->GetItemCount();
  server.Push(Notice("Ada Brook", 85000001));
  player.Settle();
  EXPECT_THAT(StripText(WinID::Firework), HasSubstr("Ada Brook : "));
  EXPECT_THAT(StripText(WinID::Firework), HasSubstr("Happy days"));
  EXPECT_THAT(effects, testing::ElementsAre("efx_firework"));
  const Ptr<ChatItem> line = ChatMgr::Inst().ComprehensiveLibrary()->mList.Last();
  EXPECT_EQ(ChatMgr::Inst().ComprehensiveLibrary()->GetItemCount(), before + 1);
  EXPECT_EQ(line->channelType, ChannelType::Firework);

  // Hidden: another's firework still scrolls, without its effect; the player's own always plays.
  SettingData::Inst().hideFireworkOtherPlayer = true;
  ASSERT_TRUE(RunUntil([] { return !UIMgr::Inst().GetWinShow(WinID::Firework); }, 20));
  server.Push(Notice("Tomas Reed", 85000001));
  player.Settle();
  EXPECT_THAT(StripText(WinID::Firework), HasSubstr("Tomas Reed"));
  EXPECT_EQ(effects.Count(), 1);
  ASSERT_TRUE(RunUntil([] { return !UIMgr::Inst().GetWinShow(WinID::Firework); }, 20));
  server.Push(Notice(kRoleName, 85000001));
  player.Settle();
  EXPECT_EQ(effects.Count(), 2);
  SettingData::Inst().hideFireworkOtherPlayer = false;
}

// A greeting written with full stops and a slash comes as a chat line does, and reads as it was written.
TEST_F(Fireworks, AGreetingReadsAsItWasWritten) {
  CGOperateClientNotify notice = Notice("Ada Brook", 85000001);
  notice.set_str("0,0.Happy days. 1|sprit2");
  server.Push(notice);
  player.Settle();
  std::string drawn;
  for (const RIWidget& piece : ReadRichMarkup(StripText(WinID::Firework), {}, {})) drawn += piece.text;
  EXPECT_THAT(drawn, HasSubstr("Happy days. 1/2"));
}

TEST_F(Fireworks, AFireworkWithoutAnEffectRowStillScrollsAndTheNextOneFollows) {
  List<std::string> effects;
  GameEvent::Inst().AddEventListener(enumGameEvent::Firework, [&effects](const Any& notice) {
    if (const auto path = As<std::string>(Cast<FireworkMgr::FireworkRetnObj>(notice)->obj)) effects.Add(*path);
  });
  server.Push(Notice("Ada Brook", 99999));
  server.Push(Notice("Tomas Reed", 85000001));
  player.Settle();
  EXPECT_THAT(StripText(WinID::Firework), HasSubstr("Ada Brook"));
  EXPECT_TRUE(effects.IsEmpty());
  ASSERT_TRUE(RunUntil([&] { return StripText(WinID::Firework).find("Tomas") != std::string::npos; }, 20));
  EXPECT_THAT(effects, testing::ElementsAre("efx_firework"));
  ASSERT_TRUE(RunUntil([] { return !UIMgr::Inst().GetWinShow(WinID::Firework); }, 20));
}

TEST_F(Fireworks, TheOtherNoticesMakeASceneEffectOrLeaveTheFireworksAlone) {
  CGOperateClientNotify effect;
  effect.set_type(5);
  effect.mutable_dstpos().set_x(1);
  effect.mutable_dstpos().set_y(0);
  effect.mutable_dstpos().set_z(2);
  server.Push(effect);
  CGOperateClientNotify offer;
  offer.set_type(0);
  server.Push(offer);
  RunFrames(3);
  const auto made = EffectMgr::Inst().GetListUI<Effect>().Find(
      [](const Ref<Effect>& one) { return one->loadPath() == "Effect/UI/Burst"; });
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetPosition(), Vec3(1, 0, 2));
  EXPECT_FALSE(UIMgr::Inst().GetWinShow(WinID::Firework));
  EXPECT_EQ(FireworkMgr::Inst().FireworkInfoLib()->GetItemCount(), 0);
}

}  // namespace
TEST(RumorTexts, EachPlaceholderTakesTheNextParameterAndTheEscapesBecomeBreaks) {
  EXPECT_EQ(RumorHelper::GetRumorString("xxx was seen in xxx.\\nBeware {{{xxx}}}", {"Ada", "the mill", "1"}),
            "Ada was seen in the mill.\nBeware [1]");
}

// The overlays close themselves on an empty queue, so the sweep gives each something to show.
SWEEP_WINDOW(Rumor) {
  RumorMgr::Inst().AddRumorItem(Line("", "The bridge to the east is open again."));
  return nullptr;
}

SWEEP_WINDOW(Horn) {
  HornMgr::Inst().AddHornItem(Line("Ada Brook", "Selling a fine bow, whisper me"));
  return nullptr;
}

// The barrage's lines fly over the whole screen, from beyond its right edge to beyond its left.
SWEEP_WINDOW(Barrage) {
  textTravels = true;
  BarrageMgr::Inst().AddBarrageItem(Line("Tomas Reed", "Boss at the north gate"));
  return nullptr;
}

SWEEP_WINDOW(Firework) {
  const auto firework = New<FireworkItem>();
  firework->senderName = "Lina Holt";
  firework->firewokeEffectId = 85000001;
  firework->content = "Happy days to all";
  FireworkMgr::Inst().FireworkInfoLib()->AddItem(firework);
  return nullptr;
}

}  // namespace kelm
