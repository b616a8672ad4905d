/*
 * Drives the small chat strip of the main screen and the chat window that it opens. Lines are
 * pushed through the server and then read back in two ways, from the strip's own list and from the
 * positions of its cells, because the two orders differ once the strip is full. The tests of a
 * single row skip the server and hand a ChatItem straight to a cell. The last tests open and close
 * the window and check where it rests, so they depend on letting enough time pass for the slide.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/minichat/MiniChatItemData.h"
#include "features/chat/minichat/MiniChatUI.h"
#include "features/chat/windows/ChatUI.h"
#include "protocol/Chat.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/TableItemContainer.h"
#include "ui/widgets/richtext/RichText.h"

namespace kelm {
namespace {

using testing::ElementsAre;

class MiniChat : public InWorld {
 protected:
  // The server's own rumours of the entry have come and gone.
  MiniChat() {
    // Waiting comes before clearing: a rumour that arrived after the clear would take one of the
    // strip's places and upset the expected rows.
    LetTimePass(2);
    chat.MergeLibrary()->ClearAll();
  }

  // Sends a world line from Ada Brook, with the "0,0." size prefix that is cut off again before
  // display. Both sides are settled before returning, so the caller can read the strip at once.
  void Say(const std::string& text) {
    GCChatMsgRsp line;
    line.set_chatType(CHAT_TYPE::CHAT_TYPE_WORLD);
    line.set_ret(0);
    line.chatContent().Emplace().set_describes("0,0." + text);
    line.mutable_fromPlayerInfo().set_playerName("Ada Brook");
    server.Push(line);
    server.Settle();
    player.Settle();
  }

  static Ref<MiniChatUI> Strip() { return Scene::FindComponents<MiniChatUI>().First(); }

  // Gives the order of the strip's data, which is not always the order on the screen; OnScreen
  // gives that.
  static std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const Ptr<ChatItem>& line : Strip()->dataLists) rows.push_back(line->text);
    return rows;
  }

  // The lines as the strip shows them, from its top down.
  static std::vector<std::string> OnScreen() {
    std::vector<Ref<MiniChatItemData>> cells;
    for (const Ref<MiniChatItemData>& cell : Scene::FindComponents<MiniChatItemData>()) {
      // Cells without a line or hidden ones are left out, since they would add rows that the
      // player does not see.
      if (cell->Item() && cell->GetNode()->IsActiveInHierarchy()) cells.push_back(cell);
    }
    // The y axis points up, so sorting by falling y gives the reading order from the top.
    std::sort(cells.begin(), cells.end(), [](const Ref<MiniChatItemData>& a, const Ref<MiniChatItemData>& b) {
      return a->GetNode()->Position().y > b->GetNode()->Position().y;
    });
    std::vector<std::string> rows;
    for (const Ref<MiniChatItemData>& cell : cells) rows.push_back(cell->Item()->text);
    return rows;
  }

  ChatMgr& chat = ChatMgr::Inst();
};

TEST_F(MiniChat, TheStripShowsTheFourNewestLinesNewestFirst) {
  Say("one");
  Say("two");
  Say("three");
  EXPECT_THAT(Rows(), ElementsAre("one", "two", "three"));
  EXPECT_THAT(OnScreen(), ElementsAre("one", "two", "three")) << "a short list reads down to its end";
  Say("four");
  Say("five");
  // With five lines said, "one" has dropped out and the data is turned round to newest first. On
  // the screen the newest still stands at the bottom, as it did with three lines.
  EXPECT_THAT(Rows(), ElementsAre("five", "four", "three", "two"));
  EXPECT_THAT(OnScreen(), ElementsAre("two", "three", "four", "five")) << "a full one grows up from the bottom";
  EXPECT_TRUE(player.Sees("Ada Brook: five"));
  player.Shot("minichat_newest");

  chat.RaiseRefresh(ChatMgr::ChatRefreshType::ChangeChannel, ChannelType::World);
  // The library is emptied before the next refresh is raised. If the strip read it again for that
  // kind of refresh, its rows would vanish.
  chat.MergeLibrary()->ClearAll();
  chat.RaiseRefresh(ChatMgr::ChatRefreshType::ExtendInput, List<Any>{});
  EXPECT_THAT(Rows(), ElementsAre("five", "four", "three", "two")) << "only new lines refresh the strip";
}

TEST_F(MiniChat, AVoiceRowsBubbleStopsShortOfTheRowsEnd) {
  const auto voice = New<ChatItem>();
  voice->isVoice = true;
  voice->name = "Ada Brook";
  const Ref<MiniChatItemData> row = Scene::FindComponents<MiniChatItemData>().First();
  ASSERT_TRUE(row);
  // Two ordinary lengths, one far too long and one negative, because the bubble's width follows
  // the duration.
  for (const int seconds : {10, 50, 100000, -7}) {
    voice->duration = seconds;
    row->CustomizeListObject(voice);
    const Ref<Node> bubble = row->GetNode()->FindChild("Voice/Bubble");
    // The right end is the bubble's left edge plus its width.
    const float end = bubble->LocalPosition().x + bubble->GetComponent<Sprite>()->Dimensions().x;
    EXPECT_LE(end, MiniChatItemData::kVoiceRowWidth) << seconds;
    // Below 17 seconds, which includes -7, the bubble must keep a width of at least 70. For longer
    // records only a negative width is ruled out here.
    EXPECT_GE(bubble->GetComponent<Sprite>()->Dimensions().x, seconds < 17 ? 70 : 0) << seconds;
  }
}

// A player's line is headed by his name; a line of the system's own by nothing.
TEST_F(MiniChat, OnlyAPlayersLineNamesItsSpeaker) {
  const Ref<MiniChatItemData> row = Scene::FindComponents<MiniChatItemData>().First();
  ASSERT_TRUE(row);
  for (const bool system : {false, true}) {
    const auto line = New<ChatItem>();
    line->channelType = system ? ChannelType::System : ChannelType::World;
    line->is_sys = system;
    line->name = system ? "" : "Ada Brook";
    line->text = "The gates close at dusk.";
    row->CustomizeListObject(line);
    const std::string shown = row->GetNode()->GetComponentInChildren<RichText>()->GetText();
    EXPECT_THAT(shown, testing::EndsWith("The gates close at dusk.")) << system;
    // "Ada Brook" has 9 characters, so the colon must come directly after the name, wherever in
    // the text the name starts. For the system's line no colon with a space may appear at all.
    EXPECT_EQ(shown.find(": "), system ? std::string::npos : shown.find("Ada Brook") + 9) << shown;
  }
}

TEST_F(MiniChat, TheStripOpensTheWindowWhichSlidesInAndClosesOnce) {
  player.Tap("Lines/Open");
  EXPECT_TRUE(player.Shows(WinID::Chat));
  // Half a second is enough for the slide to end; the position is only meaningful after that.
  LetTimePass(0.5f);
  player.Settle();
  const Ref<ChatUI> window = player.Window<ChatUI>(WinID::Chat);
  EXPECT_NEAR(window->GetNode()->LocalPosition().x, -360, 1) << "at rest";
  window->CloseBtn();
  // The second press comes while the window is already sliding out. It must neither keep the
  // window open nor stop it from opening again later.
  window->CloseBtn();
  LetTimePass(0.5f);
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::Chat));
  player.Tap("Lines/Open");
  LetTimePass(0.5f);
  EXPECT_TRUE(player.Shows(WinID::Chat)) << "and opens again";
}

// Closed by something else while it slides in, the window comes back to its own place the next time.
TEST_F(MiniChat, AWindowClosedWhileItSlidesInOpensAgainAtItsPlace) {
  player.Tap("Lines/Open");
  RunSeconds(0.1f);
  const Ref<ChatUI> window = player.Window<ChatUI>(WinID::Chat);
  ASSERT_TRUE(window->GetNode()->IsActiveInHierarchy());
  // The window comes in from the left and rests at -360, so a smaller x, beyond the tolerance of
  // 1, proves that it is still moving.
  ASSERT_LT(window->GetNode()->LocalPosition().x, -361) << "on its way in";
  // Closing through the manager goes past the window's own button and cuts the slide short.
  UIMgr::Inst().Close(WinID::Chat);
  player.Settle();
  ASSERT_FALSE(player.Shows(WinID::Chat));
  player.Tap("Lines/Open");
  LetTimePass(0.5f);
  player.Settle();
  // The same window object is read as before the close, so a position left over from the broken
  // slide would show here.
  EXPECT_NEAR(window->GetNode()->LocalPosition().x, -360, 1) << "at rest";
}

}  // namespace
}  // namespace kelm
