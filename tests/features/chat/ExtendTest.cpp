// The chat input's extensions in the horn's input: emoji, items, the last inputs and the position, and how the input
// turns each into text and a link.
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/broadcast/HornInputUI.h"
#include "protocol/Records.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kHorn = 180109004;

class Extensions : public InWorld {
 protected:
  void SetUp() override {
    InWorld::SetUp();
    ItemProtoInfo horns;
    horns.set_item_id(kHorn);
    horns.set_item_num(3);
    SandboxBag::Of(server).Gain(server, horns);
    RunFrames(3);
    player.Open(WinID::HornInput).Tap("Extend");
  }

  std::string Input() { return player.Find("m_input")->GetComponent<TextInput>()->GetText(); }
  Ptr<ChatItem> Pending() { return ChatMgr::Inst().lastInputChatItem; }
  // The cells of a page of the panel, in order.
  List<Ref<BaseItem>> Cells(std::string_view page) {
    return player.Find(page)->GetComponentInChildren<ListItemContainer>()->GetAllShow();
  }
};

TEST_F(Extensions, TheSeventhOfFortyEmojiAddsItsCodeToTheInput) {
  const List<Ref<BaseItem>> emoji = Cells("EmojiPage");
  ASSERT_EQ(emoji.Count(), 40);
  EXPECT_FALSE(player.Sees("I am here")) << "the panel opens on its emoji alone";
  // Each cell shows its still picture; none plays an animation.
  for (const int i : {0, 6, 39}) {
    const Ref<Node> cell = emoji[i]->GetNode();
    const std::string id = i < 9 ? "00" + std::to_string(i + 1) : "0" + std::to_string(i + 1);
    EXPECT_TRUE(cell->RequireChild("icon")->IsActiveInHierarchy()) << id;
    EXPECT_EQ(cell->RequireChild("icon")->GetComponent<Sprite>()->SpriteName(), "sprite_" + id);
    EXPECT_FALSE(cell->RequireChild("anim")->IsActiveInHierarchy()) << id;
  }
  player.Shot("extend-emoji");
  player.Tap(emoji[6]->GetNode());
  EXPECT_EQ(Input(), "&007");
  // The last of each row is as whole as the others: none is cut off at the panel's edge.
  player.Tap(emoji[9]->GetNode());
  EXPECT_EQ(Input(), "&007&010");
  // Pressing the tab of the page that is shown changes nothing.
  player.Tap("Emoji");
  EXPECT_EQ(Cells("EmojiPage").Count(), 40);
  // Every one that the picker offers shows as a picture in the line that carries it, not as its code.
  for (int i = 1; i <= 40; ++i) {
    const std::string id = std::string(i < 10 ? "00" : "0") + std::to_string(i);
    const auto line = New<ChatItem>();
    line->text = "&" + id;
    EXPECT_EQ(line->GetRichText(), "/ig" + id) << id;
  }
}

TEST_F(Extensions, AnItemBecomesOneLinkInPlaceOfTheBracketedOne) {
  player.Tap("Items");
  player.Shot("extend-items");
  const List<Ref<BaseItem>> items = Cells("ItemsPage");
  for (const bool gear : {true, false}) {
    SCOPED_TRACE(gear ? "a piece of gear" : "an item");
    const List<Ref<BaseItem>> cells = items.Where(
        [&](const Ref<BaseItem>& cell) { return (cell->Data<BagItem>()->type() == BagItem::kEquipType) == gear; });
    ASSERT_FALSE(cells.IsEmpty());
    const Ptr<BagItem> item = cells.First()->Data<BagItem>();
    player.Type("m_input", "ab【old】cd");
    player.Tap(cells.First()->GetNode());
    ASSERT_TRUE(Pending());
    ASSERT_EQ(Pending()->linkInfos.Count(), 1);
    EXPECT_EQ(Input(), "ab【" + item->name() + "】cd");
    const Ptr<LinkInfo> link = Pending()->linkInfos[0];
    EXPECT_EQ(link->linkType, gear ? enumRichTextLinkType::EquipItem : enumRichTextLinkType::BagItem);
    if (!gear) EXPECT_EQ(link->linkData, std::to_string(item->id()));
    player.Tap(cells.First()->GetNode());
    EXPECT_EQ(Pending()->linkInfos.Count(), 1);
  }
  // A lone bracket is the player's own text: the link goes after it.
  const Ptr<BagItem> item = items.First()->Data<BagItem>();
  for (const std::string typed : {"ab【old", "old】cd"}) {
    player.Type("m_input", typed);
    player.Tap(items.First()->GetNode());
    EXPECT_EQ(Input(), typed + "【" + item->name() + "】");
  }
}

// The page shows the bag as it is now: an item used up while it is open leaves no cell bound to nothing.
TEST_F(Extensions, TheItemsPageFollowsTheBagWhileItIsOpen) {
  player.Tap("Items");
  const auto horns = [&] {
    int count = 0;
    for (const Ref<BaseItem>& cell : Cells("ItemsPage")) count += cell->Data<BagItem>()->id() == kHorn;
    return count;
  };
  ASSERT_EQ(horns(), 1);
  SandboxBag::Of(server).Take(server, kHorn, 3);
  RunFrames(3);
  EXPECT_EQ(horns(), 0);
}

TEST_F(Extensions, AHistoryEntryComesBackWholeAndAFourthLinkIsRefused) {
  List<Ptr<ChatItem>>& last = ChatMgr::Inst().LastList();
  for (const char* text : {"first", "second", "newest 【a】【b】【c】"}) {
    const auto item = New<ChatItem>();
    item->text = text;
    last.Add(item);
  }
  for (int i = 0; i < 3; ++i) last.Last()->linkInfos.Add(New<LinkInfo>());
  player.Tap("History");
  player.Shot("extend-history");
  player.Tap("HistoryPage/0");
  EXPECT_EQ(Input(), "newest 【a】【b】【c】");
  EXPECT_EQ(Pending(), last.Last());
  player.Tap("Items");
  player.Tap(Cells("ItemsPage")[0]->GetNode());
  EXPECT_THAT(player.Alert(), HasSubstr("no more links"));
  EXPECT_EQ(Pending()->linkInfos.Count(), 3);
}

TEST_F(Extensions, ThePositionReplacesTheInputWithTheMapAndThePlace) {
  player.Type("m_input", "gone");
  player.Tap("Position");
  player.Tap("I am here");
  EXPECT_THAT(Input(), testing::MatchesRegex(R"(I am here:Kelmford\(-?[0-9]+,-?[0-9]+\))"));
  ASSERT_TRUE(Pending());
  ASSERT_EQ(Pending()->linkInfos.Count(), 1);
  EXPECT_EQ(Pending()->linkInfos[0]->linkType, enumRichTextLinkType::PlayPosition);
  EXPECT_THAT(Pending()->linkInfos[0]->linkData, testing::EndsWith(",100001"));
}

}  // namespace
}  // namespace kelm
