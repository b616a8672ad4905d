// The overlays of the whole server, seen by a player in the town: a rumour, a horn shout, the team's barrage and a
// firework, with the client's own rumours coming back.
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/windows/BagShowUI.h"
#include "features/bag/windows/BindPlayerBagData.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/broadcast/RumorMgr.h"
#include "features/settings/SettingData.h"
#include "protocol/Chat.h"
#include "protocol/ReturnCodes.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/richtext/RichText.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kHorn = 180109004;
constexpr int kFirework = 180109040;

class Overlays : public InWorld {
 protected:
  // The game master's verb, as a player types it into the chat.
  void Verb(const std::string& verb, const List<std::string>& args = {}) {
    ChatMgr::Inst().RequestGM(verb, args);
    server.Settle();
    RunFrames(3);
  }

  std::string Shown(WinID id) {
    const auto window = UIMgr::Inst().GetWin(id);
    if (!window || !UIMgr::Inst().GetWinShow(id)) return {};
    const Ref<RichText> text = window->GetNode()->GetComponentInChildren<RichText>();
    return text ? text->GetText() : std::string();
  }

  bool InChat(std::string_view text) {
    return ChatMgr::Inst().ComprehensiveLibrary()->mList.Exists(
        [&](const Ptr<ChatItem>& line) { return line->text.find(text) != std::string::npos; });
  }
};

JOURNEY(Overlays, ChatRumourScrollsOnceAndComesBack) {
  // The client's own rumours: about a second after entering, and again a minute later.
  ASSERT_TRUE(RunUntil([&] { return Shown(WinID::Rumor).find("Fair day") != std::string::npos; }, 4));
  player.Shot("rumour-strip");
  EXPECT_TRUE(InChat("Fair day"));
  ASSERT_TRUE(RunUntil([] { return !UIMgr::Inst().GetWinShow(WinID::Rumor); }, 30));
  LetTimePass(40);
  ASSERT_TRUE(RunUntil([&] { return Shown(WinID::Rumor).find("Fair day") != std::string::npos; }, 30));
  ASSERT_TRUE(RunUntil([] { return !UIMgr::Inst().GetWinShow(WinID::Rumor); }, 60));

  // The server's rumour about a bot scrolls from the right, at the constant speed, and is in the chat.
  Verb("rumor", {"400109004", "Ada Brook"});
  ASSERT_TRUE(RunUntil([&] { return Shown(WinID::Rumor).find("Ada Brook") != std::string::npos; }, 3));
  const Ref<Node> moving = UIMgr::Inst().GetWin(WinID::Rumor)->GetNode()->FindInTree("Move");
  RunSeconds(1);
  const float before = moving->LocalPosition().x;
  RunSeconds(1);
  EXPECT_NEAR(before - moving->LocalPosition().x, RumorMgr::Inst().Speed(), 10);
  EXPECT_TRUE(InChat("Ada Brook has been seen"));
  EXPECT_TRUE(RunUntil([] { return !UIMgr::Inst().GetWinShow(WinID::Rumor); }, 30));
}

JOURNEY(Overlays, ChatHornShoutFromTheBag) {
  // Without a horn the chat bar's button offers the mall.
  player.Tap("Horn");
  EXPECT_FALSE(player.Shows(WinID::HornInput));
  EXPECT_THAT(player.Alert(), HasSubstr("Town Crier's Horn"));
  player.Tap("Cancel");
  Verb("additem", {std::to_string(kHorn), "2"});
  ASSERT_EQ(BagMgr::Inst().GetBagItemCount(kHorn), 2) << player.Alert();
  player.Tap("Horn");
  ASSERT_TRUE(player.Shows(WinID::HornInput));
  EXPECT_TRUE(player.Sees("2"));
  player.Shot("horn-input");
  player.Type("m_input", "Selling wolf pelts");
  player.Tap("Send");
  EXPECT_FALSE(player.Shows(WinID::HornInput));
  ASSERT_TRUE(RunUntil([&] { return Shown(WinID::Horn).find("Selling wolf pelts") != std::string::npos; }, 3));
  EXPECT_THAT(Shown(WinID::Horn), HasSubstr(std::string(kRoleName) + " : "));
  player.Shot("horn-box");
  LetTimePass(5.5f);
  EXPECT_FALSE(UIMgr::Inst().GetWinShow(WinID::Horn));
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kHorn), 1);
}

JOURNEY(Overlays, ChatTeamBarrageFliesInFourLanes) {
  Verb("teamtalk", {"6"});
  ASSERT_TRUE(RunUntil([] { return UIMgr::Inst().GetWinShow(WinID::Barrage); }, 2));
  RunSeconds(1);
  player.Shot("barrage");
  EXPECT_TRUE(player.Sees("Boss at the north gate"));
  EXPECT_TRUE(RunUntil([&] { return player.Sees("Loot is shared"); }, 30));
}

JOURNEY(Overlays, ChatFireworkFromItsTips) {
  Verb("additem", {std::to_string(kFirework), "2"});
  player.Open(WinID::Package);
  RunFrames(2);
  player.Settle();
  const Ref<BagShowUI> list = player.Window<BagShowUI>(WinID::BagShow);
  ASSERT_TRUE(list) << testing::PrintToString(player.Texts());
  ListItemContainer& cells = *list->GetComponent<BindPlayerBagData>()->m_Container;
  const int index = cells.m_ItemDatas.FindIndex([](const Any& data) {
    const auto item = As<BagItem>(data);
    return item && item->id() == kFirework;
  });
  ASSERT_GE(index, 0);
  player.Tap(cells.getBaseItem(index)->GetNode()).Tap("Use");
  ASSERT_TRUE(player.Shows(WinID::FireworkInput));
  player.Tap("Set off");
  EXPECT_THAT(player.Alert(), HasSubstr("Write something"));
  // A hundred characters are already one too many, and typing them says so.
  player.Type("m_inputTxt", std::string(100, 'a'));
  EXPECT_THAT(player.Alert(), HasSubstr("too long"));
  player.Tap("Set off");
  EXPECT_TRUE(player.Shows(WinID::FireworkInput)) << "nor are they set off";
  player.Type("m_inputTxt", "Happy harvest");
  player.Shot("firework-input");
  player.Tap("Set off");
  ASSERT_TRUE(RunUntil([&] { return Shown(WinID::Firework).find("Happy harvest") != std::string::npos; }, 3));
  EXPECT_THAT(Shown(WinID::Firework), HasSubstr(std::string(kRoleName) + " : "));
  RunSeconds(1);
  player.Shot("firework-strip");
  EXPECT_TRUE(player.Find("efx_firework"));
  EXPECT_TRUE(InChat("Happy harvest"));
  ASSERT_TRUE(RunUntil([] { return !UIMgr::Inst().GetWinShow(WinID::Firework); }, 30));
  EXPECT_FALSE(player.Find("efx_firework"));

  // With others' fireworks hidden, a bot's scrolls without its effect.
  SettingData::Inst().hideFireworkOtherPlayer = true;
  Verb("firework", {"Lina Holt", "Cheers"});
  ASSERT_TRUE(RunUntil([&] { return Shown(WinID::Firework).find("Cheers") != std::string::npos; }, 3));
  EXPECT_FALSE(player.Find("efx_firework"));
  SettingData::Inst().hideFireworkOtherPlayer = false;
}

}  // namespace
}  // namespace kelm
