/*
 * Checks how one chat line is taken apart and rebuilt, and how a bounded list of such lines lets
 * go of old ones. The first cases give an item its raw text, let it split off the size prefix, and
 * then compare the forms derived from what is left: rich text with links and emoji, the bubble's
 * text, and plain text. The later cases fill a library through AddItem and look at which items
 * survive its limits on count and on bytes. Order matters there, since the oldest lines go first
 * and the newest one stays.
 */
#include <functional>

#include <gmock/gmock.h>

#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "tests/support/Errors.h"
#include "tests/support/InterfaceTest.h"
#include "ui/widgets/richtext/RichTextConfig.h"

namespace kelm {
namespace {

using ChatLines = InterfaceTest;

// Puts the whole wire string into text first, because SetSizeValue parses it in place: it moves
// the prefix into size and leaves the message behind.
Ptr<ChatItem> Received(std::string text) {
  const auto item = New<ChatItem>();
  item->text = std::move(text);
  item->SetSizeValue();
  return item;
}

Ptr<LinkInfo> Link(enumRichTextLinkType type, std::string name, std::string data, std::string color = "") {
  const auto link = New<LinkInfo>();
  link->linkType = type;
  link->linkName = std::move(name);
  link->linkData = std::move(data);
  link->linkColor = std::move(color);
  return link;
}

// Fractions are cut, not rounded: 120.9 by 45.5 becomes "120,45.". A decimal point could not be
// written anyway, as the first full stop ends the prefix when it is read back.
TEST_F(ChatLines, TheSizePrefixTruncatesTheMeasuredBubble) {
  ChatItem item;
  EXPECT_EQ(item.GetSizeText(), "0,0.");
  item.size = {120.9f, 45.5f};
  EXPECT_EQ(item.GetSizeText(), "120,45.");
  EXPECT_TRUE(item.showSize());
}

// Another player's client writes the prefix; whatever it says, the message keeps its text.
TEST_F(ChatLines, AReceivedPrefixIsCutOffAndOnlyABelievableSizeIsKept) {
  struct Case {
    std::string wire;
    std::string text;
    Vec2 size;
  };
  // Only the first full stop ends the prefix, so "Hi. How are you." keeps its own. A third number
  // is ignored. Width may run from 0 to 1280 inclusive; 1281, a negative width or a height of
  // 1000000 leaves the size at zero, yet the prefix is still removed from the text.
  const Case cases[] = {
      {"120,45.Hi. How are you.", "Hi. How are you.", {120, 45}},
      {"120,45,7.three numbers", "three numbers", {120, 45}},
      {"1280,720.the largest", "the largest", {1280, 720}},
      {"0,45.the narrowest", "the narrowest", {0, 45}},
      {"0,1000000.tall", "tall", {0, 0}},
      {"1281,10.wide", "wide", {0, 0}},
      {"-5,20.negative", "negative", {0, 0}},
      {"no full stop", "no full stop", {0, 0}},
  };
  for (const Case& test : cases) {
    const auto item = Received(test.wire);
    EXPECT_EQ(item->text, test.text) << test.wire;
    EXPECT_EQ(item->size, test.size) << test.wire;
  }
  // Refusing a size is not an error: this runs before the malformed prefixes below, which do log.
  EXPECT_TRUE(TakeErrors().empty());

  for (const std::string wire : {"a,b.text", "12.text", ",.text"}) {
    EXPECT_EQ(Received(wire)->text, wire) << "a prefix that is not two numbers leaves the line whole";
    EXPECT_TRUE(Logged("Bad chat data")) << wire;
  }
}

// Two links with the same name each take the next occurrence in the text. The second has no
// colour, so its opening bracket is missing while the closing [-] is still written, and "【Gone】"
// adds nothing because the text never mentions it.
TEST_F(ChatLines, LinksTakeTheirNamesInOrderAndEmojiOnlyKnownIds) {
  ChatItem item;
  item.text = "【Sword】 and 【Sword】";
  item.linkInfos = {Link(enumRichTextLinkType::BagItem, "【Sword】", "7", "ffc600"),
                    Link(enumRichTextLinkType::EquipItem, "【Sword】", "9,1"),
                    Link(enumRichTextLinkType::BagItem, "【Gone】", "8")};
  EXPECT_EQ(item.GetRichText(), "/ev0,7/eve/ul[ffc600]【Sword】[-]/ule and /ev1,9,1/eve/ul【Sword】[-]/ule");
  EXPECT_EQ(item.text, "【Sword】 and 【Sword】") << "the item is not changed";

  // The ids go into the shared config, one as a sprite and one as an animation, which decides
  // between /ig and /an. "&1" and "&12" are registered in neither and stay as typed.
  RichTextConfig& emoji = RichTextConfig::msInst();
  emoji.mSpriteInterpreter.Set("007", "sprite_007");
  emoji.mAniInterpreter.Set("101", "anim_101");
  item.linkInfos.Clear();
  item.text = "hi&007 &101! & there&1&12";
  EXPECT_EQ(item.GetRichText(), "hi/ig007 /an101! & there&1&12");
}

TEST_F(ChatLines, TheBubbleOverAPlayerLosesTheFirstLinksMarkup) {
  ChatItem item;
  item.text = "look 【Sword】 here";
  item.linkInfos = {Link(enumRichTextLinkType::BagItem, "【Sword】", "7", "ffc600")};
  EXPECT_EQ(item.GetShowText(), "look [ffc600]【Sword】[-] here");

  // ClearRichText cuts from the opening tag through the closing one and joins what stands on both
  // sides, so "a<b>c" gives "ac". If nothing would remain, the text comes back unchanged instead
  // of empty.
  EXPECT_EQ(ChatItem::ClearRichText("/ev", "/eve", "/ev1/eve"), "/ev1/eve") << "nothing on either side";
  EXPECT_EQ(ChatItem::ClearRichText("/ev", "/eve", "ab"), "ab");
  EXPECT_EQ(ChatItem::ClearRichText("/ev", "/eve", "/ev1/eveSword"), "Sword") << "nothing before";
  EXPECT_EQ(ChatItem::ClearRichText("/ev", "/eve", "Sword/ev1/eve"), "Sword") << "nothing after";
  EXPECT_EQ(ChatItem::ClearRichText("<", ">", "a<b>c"), "ac");
}

TEST_F(ChatLines, MarkupComesOffForThePlainText) {
  // Paired tags go together with their content, and no space is put in their place, hence "upthe".
  // A lone slash is dropped but the letter after it stays.
  const std::pair<const char*, const char*> cases[] = {
      {"[ff0000]Hi[-]", "Hi"},
      {"a/b", "ab"},
      {"/ev0,5/eveSword", "Sword"},
      {"Meet at the mill", "Meet at the mill"},
      {"up/n2/nethe hill", "upthe hill"},
  };
  for (const auto& [marked, plain] : cases) EXPECT_EQ(ChatItem::ClearMarkup(marked), plain) << marked;
  ChatItem item;
  item.text = "[ff0000]Hi[-]";
  EXPECT_EQ(item.GetNormalText(), "Hi");
}

TEST_F(ChatLines, AFullLibraryDropsBackToOneBelowItsCap) {
  ChatLibrary library;
  for (int i = 0; i < ChatLibrary::kMaxChatData; ++i) {
    const auto item = New<ChatItem>();
    item->id = i;
    library.AddItem(item);
  }
  // Reaching the cap removes nothing. The 101st line does: ids 0 and 1 go, which leaves 99 with id
  // 2 in front.
  EXPECT_EQ(library.GetItemCount(), 100);
  const auto newest = New<ChatItem>();
  library.AddItem(newest);
  EXPECT_EQ(library.GetItemCount(), 99);
  EXPECT_EQ(library.GetItemAtIndex(0)->id, 2) << "the two oldest went";
  EXPECT_EQ(library.GetItemAtIndex(98), newest);

  // These fields are set after the item was added, so the lookups must read the shared item itself
  // and not an index built in AddItem.
  newest->roomID = "1_2";
  newest->requestID = 77;
  EXPECT_EQ(library.GetChatItemByRoomID("1_2"), newest);
  EXPECT_EQ(library.GetChatItemByRequestID(77), newest);
  EXPECT_EQ(library.GetChatItemByRoomID(""), library.GetItemAtIndex(0)) << "no room matches the first without one";
}

TEST_F(ChatLines, ALibraryOfLongLinesKeepsTheNewestWithinItsBytes) {
  ChatLibrary library;
  const auto texts = [&] {
    size_t bytes = 0;
    for (int i = 0; i < library.GetItemCount(); ++i) bytes += library.GetItemAtIndex(i)->text.size();
    return bytes;
  };
  const std::string longest(40000, 'w');
  for (int i = 0; i < ChatLibrary::kMaxChatData; ++i) {
    const auto item = New<ChatItem>();
    item->id = i;
    item->text = longest;
    library.AddItem(item);
  }
  EXPECT_LE(texts(), ChatLibrary::kMostBytes);
  EXPECT_GT(texts() + longest.size(), ChatLibrary::kMostBytes) << "no more went than had to";
  EXPECT_EQ(library.GetItemAtIndex(library.GetItemCount() - 1)->id, ChatLibrary::kMaxChatData - 1);

  // Whichever of its sender's texts is long, the newest line stays, alone; the next one puts it out.
  const std::function<void(ChatItem&, std::string)> fills[] = {
      [](ChatItem& item, std::string text) { item.voiceText = std::move(text); },
      [](ChatItem& item, std::string text) { item.name = std::move(text); },
      [](ChatItem& item, std::string text) { item.roomID = std::move(text); },
      [](ChatItem& item, std::string text) { item.rumorParam.Add(std::move(text)); },
      [](ChatItem& item, std::string text) { item.playerParm.Add(std::move(text)); },
  };
  for (const auto& fill : fills) {
    const auto huge = New<ChatItem>();
    // One byte over the bound in a single field shows that this field counts towards the total.
    fill(*huge, std::string(ChatLibrary::kMostBytes + 1, 'x'));
    library.AddItem(huge);
    EXPECT_EQ(library.GetItemCount(), 1) << "the newest stays, however long";
    EXPECT_EQ(library.GetItemAtIndex(0), huge);
    const auto next = New<ChatItem>();
    next->text = "hello";
    library.AddItem(next);
    EXPECT_EQ(library.GetItemCount(), 1);
    EXPECT_EQ(library.GetItemAtIndex(0), next);
  }

  // Needs a fresh library: the one above still holds "hello", whose five bytes would push the two
  // halves past the bound.
  ChatLibrary full;
  for (const size_t bytes : {ChatLibrary::kMostBytes / 2, ChatLibrary::kMostBytes / 2}) {
    const auto half = New<ChatItem>();
    half->text = std::string(bytes, 'h');
    full.AddItem(half);
  }
  EXPECT_EQ(full.GetItemCount(), 2) << "texts of just the bound's bytes all stay";
}

}  // namespace
}  // namespace kelm
