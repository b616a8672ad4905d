/*
 * Checks how a table row's template and a notice's parameters become a line of text. Each "xxx" in
 * the template is matched in order with a type code, and the code decides whether the value comes
 * from the texts, the numbers, the players or the items. The fixture writes the row under a fixed
 * id first and then expands it, either directly or through ChatMgr, which also decides where the
 * line is kept. The later tests cover mail, which uses the same codes with its own templates, and
 * the link of the totem notice.
 */
#include <gmock/gmock.h>

#include "config/tables/Chat.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Mail.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "config/tables/Operate.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/SystemChatInfoHelper.h"
#include "features/mail/MailItem.h"
#include "protocol/Chat.h"
#include "tests/support/Errors.h"
#include "tests/support/InterfaceTest.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kRow = 8199001;
constexpr int kSword = 190199001;
constexpr int kHerb = 180199001;
// The fixture does not add this row. The test compares with what the map table already holds, so
// the table has to contain it.
constexpr int kMap = 100001;

class Notices : public InterfaceTest {
 protected:
  // The qualities decide the colours expected later: 2 gives the Herb 26c55e and 4 gives the Sword
  // b36cda.
  Notices() {
    ConfigMgr::Inst().ItemItem.Put({.id = kHerb, .name = "Herb", .itemQuality = 2});
    ConfigMgr::Inst().EquipEquip.Put({.id = kSword, .name = "Sword", .quality = 4});
  }

  // Puts the row under kRow again, so a test can call this several times and the last call counts.
  // The codes are filled up to ten with 0, which stands for an empty slot.
  static void Row(std::string text, List<int> codes, int channel = 6) {
    codes.Resize(10, 0);
    ConfigMgr::Inst().ChatChat.Put(
        {.chatId = kRow, .chatType = 6, .channel = channel, .chatContent = std::move(text), .type = codes});
  }

  static CharacterPlayerMiniInfo Player(const std::string& name) {
    CharacterPlayerMiniInfo player;
    player.set_playerId(900);
    player.set_playerName(name);
    player.set_level(12);
    return player;
  }

  // Runs the expansion without ChatMgr, so an exception from a bad row reaches the test instead of
  // being handled on the way.
  static ChatItem Expand(const List<std::string>& texts, const List<uint32_t>& numbers,
                         const List<CharacterPlayerMiniInfo>& players = {}, const List<ItemProtoInfo>& items = {}) {
    ChatItem item;
    SystemChatInfoHelper::AnasysChat(kRow, texts, numbers, players, items, item);
    return item;
  }
};

TEST_F(Notices, EachKindOfParameterHasItsOwnCounter) {
  // Code 103 takes the next player and 100 the next text. The player also becomes the line's
  // speaker, which is why id, name and level are checked.
  Row("xxx says xxx", {103, 100});
  const ChatItem said = Expand({"hello"}, {}, {Player("Ada")});
  EXPECT_EQ(said.text, "Ada says hello");
  EXPECT_EQ(said.actorID, 900u);
  EXPECT_EQ(said.name, "Ada");
  EXPECT_EQ(said.level, 12u);
  EXPECT_TRUE(said.is_sys);
  EXPECT_EQ(said.channelType, ChannelType::System);

  // Code 101 takes the next number. The text in between does not move the numbers on, so the two
  // 101s get 5 and 7.
  Row("xxx, xxx, xxx", {101, 100, 101}, 0);
  const ChatItem counted = Expand({"T"}, {5, 7});
  EXPECT_EQ(counted.text, "5, T, 7");
  EXPECT_EQ(counted.channelType, ChannelType::Msg) << "a row of no channel is a floating message";
}

// The kinds at either end of the second range name a monster and an event by their rows.
TEST_F(Notices, AMonsterAndAnEventAreNamedByTheirRows) {
  ConfigMgr::Inst().MonsterMonster.Put({.monsterID = 77002, .monsterName = "Old Tusk"});
  // Code 108 takes 77002 from the numbers and shows the name of that monster's row, not the number
  // itself.
  Row("xxx has been slain", {108});
  EXPECT_EQ(Expand({}, {77002}).text, "Old Tusk has been slain");
  ConfigMgr::Inst().OperateHuodong.Put({.huoDongId = 77001, .name = "Lantern Night"});
  Row("xxx has begun", {113});
  EXPECT_EQ(Expand({}, {77001}).text, "Lantern Night has begun");
}

TEST_F(Notices, ItemsBecomeLinksAndEquipmentWithoutItsRecordItsColouredName) {
  Row("xxx", {110});
  EXPECT_EQ(Expand({}, {kHerb}).text, "/ev0," + std::to_string(kHerb) + "/eve/ul[26c55e]【Herb】[-]/ule");
  // An id alone does not describe a piece of equipment, so there is no link, only the name in its
  // colour. With a record of the same item id, the lines below expect a link that starts with
  // "/ev1,".
  EXPECT_EQ(Expand({}, {kSword}).text, "[b36cda]Sword[-]");
  ItemProtoInfo record;
  record.set_item_id(kSword);
  EXPECT_THAT(Expand({}, {kSword}, {}, {record}).text, testing::StartsWith("/ev1,"));
  EXPECT_THAT(Expand({}, {kSword}, {}, {record}).text, HasSubstr("【Sword】"));

  // Code 109 reads 3 as a camp and 102 reads the next number as a map. The camp gives an empty
  // name, so the text starts with the space before "in".
  Row("xxx in xxx", {109, 102});
  EXPECT_EQ(Expand({}, {3, kMap}).text, " in " + ConfigMgr::GetMapMapCfg(kMap)->mapName) << "camp 3 has no name";
}

// A notice that cannot be filled is dropped, with its id in the log, and the chat goes on.
TEST_F(Notices, AMissingParameterRowOrSlotFailsTheWholeLine) {
  Row("xxx and xxx", {100, 100});
  // The first placeholder gets "one" and the second finds no text left, which throws.
  EXPECT_ANY_THROW(Expand({"one"}, {}));
  Row("xxx", {108});
  EXPECT_ANY_THROW(Expand({}, {4}));
  Row("xxx and xxx", {100, 0, 100});
  EXPECT_ANY_THROW(Expand({"a", "b"}, {})) << "the second placeholder meets the empty slot";
  // Three placeholders with only two codes set. This case does not throw: the text stays empty and
  // the error goes to the log.
  Row("xxx xxx xxx", {100, 100});
  EXPECT_EQ(Expand({"a", "b"}, {}).text, "");
  EXPECT_TRUE(Logged("arg.length error"));

  // The row is still the one from the last Row call, and the notice brings no parameters.
  GCSystemChatMsgNotify notice;
  notice.set_chatType(CHAT_TYPE::CHAT_TYPE_SYSTEM);
  notice.set_msgType(kRow);
  ChatMgr::Inst().UpdateSystemChatNotify(notice);
  EXPECT_TRUE(Logged(std::to_string(kRow)));
  EXPECT_EQ(ChatMgr::Inst().SystemLibrary()->GetItemCount(), 0);
}

TEST_F(Notices, TheNoticesChannelIsTheRowsAndNoneMeansAFloatingMessage) {
  Row("The gates close in xxx minutes.", {101}, 0);
  GCSystemChatMsgNotify notice;
  notice.set_chatType(CHAT_TYPE::CHAT_TYPE_NONE);
  notice.set_msgType(kRow);
  notice.parmas().Add(5);
  ChatMgr::Inst().UpdateSystemChatNotify(notice);
  // The number 5 fills the placeholder, and the line appears as a floating message instead of
  // being filed in the chat.
  EXPECT_EQ(player.Alert(), "The gates close in 5 minutes.");
  EXPECT_EQ(ChatMgr::Inst().ComprehensiveLibrary()->GetItemCount(), 0);

  // The notice is used again with its number 5 still in it. Code 100 draws from the texts, so the
  // leftover number does not matter.
  Row("A camp rumour of xxx.", {100}, 2);
  notice.set_chatType(CHAT_TYPE::CHAT_TYPE_CAMP_RUMOR);
  notice.text().Add("the north");
  ChatMgr::Inst().UpdateSystemChatNotify(notice);
  ASSERT_EQ(ChatMgr::Inst().CampLibrary()->GetItemCount(), 1);
  const Ptr<ChatItem> line = ChatMgr::Inst().CampLibrary()->GetItemAtIndex(0);
  EXPECT_EQ(line->text, "A camp rumour of the north.");
  EXPECT_EQ(line->rumorID, kRow);
}

// Another feature may ask for a rumour's text to show in its own window: the line is kept in the chat's All channel,
// and only a rumour gives a text.
TEST_F(Notices, ARumoursTextIsGivenToTheFeatureThatAsksAndKeptInTheChat) {
  // Row() is not used because it fixes chatType to 6, while this row needs 9.
  List<int> codes{103, 100};
  codes.Resize(10, 0);
  ConfigMgr::Inst().ChatChat.Put(
      {.chatId = kRow, .chatType = 9, .channel = 1, .chatContent = "xxx fell to xxx.", .type = codes});
  GCSystemChatMsgNotify notice;
  notice.set_chatType(CHAT_TYPE::CHAT_TYPE_RUMOR);
  notice.set_msgType(kRow);
  notice.players().Add(Player("Ada"));
  notice.text().Add("the Boar King");
  ChatMgr& chat = ChatMgr::Inst();
  EXPECT_EQ(chat.GetRumorText(notice), "Ada fell to the Boar King.");
  ASSERT_EQ(chat.ComprehensiveLibrary()->GetItemCount(), 1);
  const Ptr<ChatItem> kept = chat.ComprehensiveLibrary()->GetItemAtIndex(0);
  EXPECT_EQ(kept->rumorID, kRow);
  EXPECT_THAT(kept->playerParm.View(), testing::ElementsAre("Ada"));
  EXPECT_EQ(chat.WorldLibrary()->GetItemCount(), 0) << "nowhere else";

  // The same row sent as a system message gives no text to the caller, but its line is still kept,
  // so the count rises to 2. An id without a row, tried next, leaves the count as it is.
  notice.set_chatType(CHAT_TYPE::CHAT_TYPE_SYSTEM);
  EXPECT_EQ(chat.GetRumorText(notice), "") << "no rumour";
  EXPECT_EQ(chat.ComprehensiveLibrary()->GetItemCount(), 2);
  notice.set_msgType(kRow + 1);
  EXPECT_EQ(chat.GetRumorText(notice), "") << "no row";
  EXPECT_EQ(chat.ComprehensiveLibrary()->GetItemCount(), 2);
}

TEST_F(Notices, MailTextsTakeTextsForPlayersAndFallBackToTheirTemplate) {
  constexpr int kMail = 8199002;
  // The title has three code slots and the content eight, each set with its own template.
  ConfigMgr::Inst().MailMail.Put({.mailID = kMail,
                                  .mailten = "From xxx",
                                  .mailcon = "xxx sends xxx and xxx.",
                                  .mailtenType = {103, 0, 0},
                                  .mailconType = {103, 110, 101, 0, 0, 0, 0, 0}});
  MailItem mail;
  SystemChatInfoHelper::AnasysMailTitle(kMail, {"Ada"}, {}, mail);
  // Mail brings no player records, so 103 takes "Ada" from the texts. Then 110 turns the first
  // number into the sword's name and 101 prints the 3.
  SystemChatInfoHelper::AnasysMailInfo(kMail, {"Ada"}, {static_cast<uint32_t>(kSword), 3}, mail);
  EXPECT_EQ(mail.title, "From Ada");
  EXPECT_EQ(mail.content, "Ada sends Sword and 3.") << "a plain name, no link";

  SystemChatInfoHelper::AnasysMailInfo(kMail, {}, {}, mail);
  EXPECT_EQ(mail.content, "xxx sends xxx and xxx.") << "too few parameters leave the template";
  // Four placeholders are more than the three slots of a title. The earlier title "From Ada" is
  // replaced by an empty one.
  ConfigMgr::Inst().MailMail.Put({.mailID = kMail, .mailten = "xxx xxx xxx xxx", .mailtenType = {103, 0, 0}});
  SystemChatInfoHelper::AnasysMailTitle(kMail, {"Ada"}, {}, mail);
  EXPECT_EQ(mail.title, "");
  EXPECT_TRUE(Logged("arg.length error"));
}

TEST_F(Notices, TheTotemNoticeEndsWithItsLink) {
  // The link is joined on directly, so the space before it comes from the caller's text.
  const std::string text = SystemChatInfoHelper::GuildTotemToString("Grown. ");
  EXPECT_EQ(text, "Grown. /ev11,11/eve/ulVisit the totem/ule");
}

}  // namespace
}  // namespace kelm
