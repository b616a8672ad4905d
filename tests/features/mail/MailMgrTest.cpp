/*
 * Drives the mail manager the way the server would, by handing it reply messages directly, and
 * checks the mails it then holds, the refresh events it raises and the log lines it writes. The
 * helpers build a mail head and wrap it in a list reply or a notice, and the fixture supplies the
 * table rows those messages refer to. Order matters within a test: a list reply or notice must put
 * a mail in the box before a details, delete or attachment reply can act on it. The last test
 * needs no manager and compares pairs of mails through the sort comparer alone.
 */
#include <gmock/gmock.h>

#include "config/tables/Constant.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Mail.h"
#include "config/tables/Msg.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagItem.h"
#include "features/equipment/EquipItem.h"
#include "features/mail/MailItem.h"
#include "features/mail/MailLibrary.h"
#include "features/mail/MailMgr.h"
#include "protocol/Chat.h"
#include "tests/support/Errors.h"
#include "tests/support/InterfaceTest.h"

namespace kelm {
namespace {

using ProtoBuf::MailHead;
using Retn = MailMgr::MailRetnType;

// The potion gets a row in the item table and the sword one in the equipment table, so an
// attachment's id decides which kind of object it becomes.
constexpr int kPotion = 180101001;
constexpr int kSword = 190101001;
constexpr int kSystemSender = 130100231;

// Status, attachment and fetch flags stay unset here, so a test that depends on them sets them on
// the returned head or on the stored mail.
MailHead Head(uint32_t id, uint32_t type, std::string title = "Hello") {
  MailHead head;
  head.set_mailId(id);
  head.set_type(type);
  ProtoBuf::MailStrProto topic;
  topic.set_str(std::move(title));
  head.set_topic(topic);
  return head;
}

// Keeps the order of the heads, which is why tests can find the first head at index 0, the second
// at 1 and so on.
ProtoBuf::WCGetMailItemListRsp List_(std::initializer_list<MailHead> heads) {
  ProtoBuf::WCGetMailItemListRsp reply;
  for (const MailHead& head : heads) reply.mailHead().Add(head);
  return reply;
}

ProtoBuf::WCNewMailNotify Notice(const MailHead& head) {
  ProtoBuf::WCNewMailNotify notice;
  notice.set_mailHead(head);
  return notice;
}

// The manager is reached through Inst() and outlives a single test, so the fixture brings it back
// to an empty box with nothing selected before each test body runs.
class Mailbox : public InterfaceTest {
 protected:
  // Adds the rows first, because the manager looks up sender names, item ids and the full-box
  // message while it handles replies and queries.
  Mailbox() {
    ConfigMgr::Inst().ItemItem.Put({.id = kPotion, .name = "Potion", .stackLimit = 99});
    ConfigMgr::Inst().ItemItem.Put({.id = MailMgr::kGoldID, .name = "Gold", .stackLimit = 999999});
    ConfigMgr::Inst().ItemItem.Put({.id = MailMgr::kDiamondID, .name = "Diamonds", .stackLimit = 999999});
    ConfigMgr::Inst().ItemItem.Put({.id = MailMgr::kBindDiamondID, .name = "Bound diamonds", .stackLimit = 999999});
    ConfigMgr::Inst().ItemItem.Put({.id = MailMgr::kArenaScoreID, .name = "Arena points", .stackLimit = 999999});
    ConfigMgr::Inst().EquipEquip.Put({.id = kSword});
    ConfigMgr::Inst().ConstantConstant.Put({.constantid = kSystemSender, .stringdata = "Town Council"});
    ConfigMgr::Inst().MsgMsg.Put({.id = 100813, .content = "Your mailbox is full."});
    // Records the kind of each refresh in the order raised, so a test can compare the whole
    // sequence and also notice an event too many.
    GameEvent::Inst().AddEventListener(enumGameEvent::UI_MailRefresh_Event, [this](const Any& change) {
      events.push_back(Cast<MailMgr::MailRetnObj>(change)->type);
    });
    // An empty list reply clears mails left by an earlier test. It raises no event, so the record
    // still starts empty although the listener is already registered.
    mails.ResponseMailItemList({});
    mails.SelID = -1;
  }

  // Takes a position in the box, not a mail id. Positions shift when an earlier mail is deleted.
  Ptr<MailItem> At(int index) const { return mails.MailInfo()->GetItemAtIndex(index); }
  int Count() const { return mails.MailInfo()->GetItemCount(); }
  // Gives the mails ids from 1 to count. The reply replaces the box, so Fill(99) followed by
  // Fill(100) leaves 100 mails, not 199.
  void Fill(int count) {
    ProtoBuf::WCGetMailItemListRsp reply;
    for (int i = 0; i < count; ++i) reply.mailHead().Add(Head(i + 1, 2));
    mails.ResponseMailItemList(reply);
  }

  // Bound by its initializer before the constructor body runs, which already uses it.
  MailMgr& mails = MailMgr::Inst();
  std::vector<Retn> events;
};

// A system mail (type 3) takes its sender from the constant table and drops the name in the head,
// a player mail (type 2) keeps the name and id it was sent with, and type 0 ends up with no sender
// name.
TEST_F(Mailbox, HeadsBecomeMailsByTheirKind) {
  MailHead system = Head(1, 3, "Reward");
  system.set_sendPlayerName("ignored");
  system.set_status(2);
  system.set_has_attach(1);
  system.set_createTime((uint64_t{7} << 32) | 1'700'000'000u);  // only the low half is a time
  MailHead player = Head(2, 2);
  player.set_sendPlayerName("Ada Brook");
  player.set_sendPlayerId(500001);
  MailHead trade = Head(0x8000'0001u, 0);  // an id past the int32 range is kept bit for bit
  trade.set_sendPlayerName("Tomas Reed");
  trade.set_fetch(1);
  mails.ResponseMailItemList(List_({system, player, trade}));
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(At(0)->title, "Reward");
  EXPECT_EQ(At(0)->sendPlayerName, "Town Council");
  EXPECT_TRUE(At(0)->state);
  EXPECT_TRUE(At(0)->hasAttachment);
  EXPECT_EQ(At(0)->createTime, 1'700'000'000);
  EXPECT_EQ(At(1)->sendPlayerName, "Ada Brook");
  EXPECT_EQ(At(1)->sendPlayerID, 500001u);
  EXPECT_FALSE(At(1)->state);
  // The unsigned id turns negative when stored: 0x80000001 becomes -2147483647, and the comparison
  // needs the same cast.
  EXPECT_EQ(At(2)->mailID, static_cast<int32_t>(0x8000'0001u));
  EXPECT_EQ(At(2)->sendPlayerName, "");  // only player and system mails name a sender
  EXPECT_TRUE(At(2)->fetch);
  EXPECT_TRUE(events.empty()) << "a list reply raises nothing";

  // A notice is unread whatever its head says, goes to the end, and is announced.
  MailHead read = Head(9, 2);
  // In a list this status makes a mail read, as the first head above shows, so the unread result
  // below comes from the notice itself.
  read.set_status(2);
  mails.MailNotify(Notice(read));
  EXPECT_EQ(Count(), 4);
  EXPECT_FALSE(At(3)->state);
  EXPECT_TRUE(mails.MailRedShow());
  EXPECT_EQ(events, std::vector<Retn>{Retn::Notify});

  mails.ResponseMailItemList(List_({Head(5, 1)}));
  EXPECT_EQ(Count(), 1) << "a second list replaces the first";
  mails.ResponseMailItemList({});
  EXPECT_EQ(Count(), 0);
}

// A system mail may name a row of the mail table and the values to fill into it. A listed head's own title wins over
// the row; a notice's row wins over its text.
TEST_F(Mailbox, TitlesAndBodiesAreFilledFromTheMailTable) {
  // The title holds one "xxx" and the body two, matched by one and two non-zero type entries.
  // Values replace the marks from left to right.
  ConfigMgr::Inst().MailMail.Put({.mailID = 7100,
                                  .mailten = "A gift from xxx",
                                  .mailcon = "The xxx thank you for xxx.",
                                  .mailtenType = {100, 0, 0},
                                  .mailconType = {100, 100, 0, 0, 0, 0, 0, 0}});
  // An empty own text leaves the string field unset, which is different from setting it to "". The
  // blank topic below covers the second case by setting it explicitly.
  const auto filled = [](const std::string& own, std::initializer_list<std::string> values) {
    ProtoBuf::MailStrProto text;
    if (!own.empty()) text.set_str(own);
    ProtoBuf::MailParamProto param;
    param.set_cfgid(7100);
    for (const std::string& value : values) param.str_param().Add(value);
    text.set_param(param);
    return text;
  };
  MailHead listed = Head(1, 3);
  listed.set_topic(filled("", {"the Elders"}));
  MailHead titled = Head(2, 3);
  titled.set_topic(filled("Given", {"the Elders"}));
  // An empty title given as such counts as none.
  ProtoBuf::MailStrProto blankTopic = filled("", {"the Wardens"});
  blankTopic.set_str("");
  MailHead blank = Head(6, 3);
  blank.set_topic(blankTopic);
  mails.ResponseMailItemList(List_({listed, titled, Head(3, 3, "Plain"), blank}));
  EXPECT_EQ(At(0)->title, "A gift from the Elders");
  EXPECT_EQ(At(1)->title, "Given");
  EXPECT_EQ(At(2)->title, "Plain");
  EXPECT_EQ(At(3)->title, "A gift from the Wardens");

  MailHead noticed = Head(4, 3);
  noticed.set_topic(filled("Ignored", {"the Guild"}));
  mails.MailNotify(Notice(noticed));
  mails.MailNotify(Notice(Head(5, 3, "Just words")));
  EXPECT_EQ(At(4)->title, "A gift from the Guild");
  EXPECT_EQ(At(5)->title, "Just words");

  // Details are matched by mail id: id 1 sits at index 0 and id 3 at index 2. With the values
  // "Elders" and "your help" the two marks of the body are filled in turn.
  ProtoBuf::WCAskMailRsp details;
  details.set_mailId(1);
  details.set_content(filled("", {"Elders", "your help"}));
  mails.ResponseMailInfo(details);
  EXPECT_EQ(At(0)->content, "The Elders thank you for your help.");
  details.set_mailId(3);
  ProtoBuf::MailStrProto plain;
  plain.set_str("Nothing to fill.");
  details.set_content(plain);
  mails.ResponseMailInfo(details);
  EXPECT_EQ(At(2)->content, "Nothing to fill.");
}

// The one id that reads as "nothing selected" cannot be a mail; too many heads are a broken reply.
TEST_F(Mailbox, BrokenHeadsAndListsAreCutDown) {
  // As a signed 32-bit number this id is -1, the value SelID holds when no mail is selected. The
  // head is dropped and the valid one beside it is still kept.
  mails.ResponseMailItemList(List_({Head(0xFFFF'FFFFu, 2), Head(3, 2)}));
  EXPECT_TRUE(Logged("stands for none"));
  EXPECT_EQ(Count(), 1);
  mails.MailNotify(Notice(Head(0xFFFF'FFFFu, 2)));
  EXPECT_TRUE(Logged("stands for none"));
  EXPECT_EQ(Count(), 1);
  // Five heads more than the limit: the surplus is logged and cut, and the box ends up holding
  // exactly the limit.
  Fill(MailMgr::kSaneMailCount + 5);
  EXPECT_TRUE(Logged("heads"));
  EXPECT_EQ(Count(), MailMgr::kSaneMailCount);
}

// The head carries no status, so the read flag checked below comes from the arrival of the
// details.
TEST_F(Mailbox, DetailsFillTheMailAndLeaveOutUnknownItems) {
  mails.ResponseMailItemList(List_({Head(4, 3)}));
  ProtoBuf::WCAskMailRsp reply;
  reply.set_mailId(4);
  ProtoBuf::MailStrProto body;
  body.set_str("Take these.");
  reply.set_content(body);
  reply.set_gold(5000);
  reply.set_diamond(3);
  reply.set_bindDiamond(40);
  reply.set_arenaScore(12);
  ProtoBuf::MailAttachmentList attachments;
  // Id 999 has no row in either table, so it is left out and the sword moves up to index 1. Two of
  // the three attachments remain.
  for (const uint32_t id : {uint32_t(kPotion), 999u, uint32_t(kSword)}) {
    ProtoBuf::ItemProtoInfo item;
    item.set_item_id(id);
    item.set_item_num(2);
    attachments.itemInfo().Add(item);
  }
  reply.set_attachmentList(attachments);
  mails.ResponseMailInfo(reply);
  // Held across the later replies: the second details reply must update this same object for the
  // last check to mean anything.
  const Ptr<MailItem> mail = At(0);
  EXPECT_EQ(mail->content, "Take these.");
  EXPECT_TRUE(mail->state);
  ASSERT_EQ(mail->Items().Count(), 2);
  EXPECT_EQ(mail->Items()[0]->id(), kPotion);
  EXPECT_EQ(mail->Items()[0]->num, 2);
  EXPECT_TRUE(As<EquipItem>(mail->Items()[1])) << "a piece of equipment comes as one";
  EXPECT_EQ(mail->Items()[1]->id(), kSword);
  EXPECT_EQ(events, std::vector<Retn>{Retn::MailInfo});

  // What it shows: the money first, in a fixed order, then the same attachment objects.
  const List<Ptr<BagItem>> shown = mails.GetItemByMailInfo(*mail);
  // Four currency entries plus two attachments. The amounts are not part of Items(), which counted
  // only two.
  ASSERT_EQ(shown.Count(), 6);
  EXPECT_EQ(shown[0]->id(), MailMgr::kGoldID);
  EXPECT_EQ(shown[0]->num, 5000);
  EXPECT_EQ(shown[1]->id(), MailMgr::kDiamondID);
  EXPECT_EQ(shown[1]->num, 3);
  EXPECT_EQ(shown[2]->id(), MailMgr::kBindDiamondID);
  EXPECT_EQ(shown[2]->num, 40);
  EXPECT_EQ(shown[3]->id(), MailMgr::kArenaScoreID);
  EXPECT_EQ(shown[3]->num, 12);
  EXPECT_EQ(shown[4], mail->Items()[0]);
  EXPECT_EQ(shown[5], mail->Items()[1]);

  reply.set_mailId(77);
  mails.ResponseMailInfo(reply);
  EXPECT_EQ(events.size(), 1u) << "details of a mail the box does not hold change nothing";

  // Asked again, the details replace the attachments rather than add to them.
  reply.set_mailId(4);
  mails.ResponseMailInfo(reply);
  EXPECT_EQ(mail->Items().Count(), 2);
}

TEST_F(Mailbox, TooManyAttachmentsAreCutDown) {
  mails.ResponseMailItemList(List_({Head(4, 3)}));
  ProtoBuf::WCAskMailRsp reply;
  reply.set_mailId(4);
  ProtoBuf::MailAttachmentList attachments;
  ProtoBuf::ItemProtoInfo item;
  item.set_item_id(kPotion);
  item.set_item_num(1);
  // The entries are identical, yet they are not merged into one stack: the count reaches the limit
  // and stops there.
  for (int i = 0; i < MailMgr::kSaneAttachmentCount + 10; ++i) attachments.itemInfo().Add(item);
  reply.set_attachmentList(attachments);
  mails.ResponseMailInfo(reply);
  EXPECT_TRUE(Logged("attachments"));
  EXPECT_EQ(At(0)->Items().Count(), MailMgr::kSaneAttachmentCount);
}

// Replies may name ids the box does not hold, here 99 and 42. These are passed over, and each
// reply still raises one event however many ids it lists.
TEST_F(Mailbox, DeletingAndTakingChangeOnlyTheMailsNamed) {
  MailHead gift = Head(1, 3);
  gift.set_has_attach(1);
  mails.ResponseMailItemList(List_({gift, Head(2, 2), Head(3, 4)}));
  At(2)->hasAttachment = true;
  // Selects the mail about to be deleted, so the test can see the selection fall back to -1
  // instead of pointing at a missing mail.
  mails.SelID = 2;
  ProtoBuf::WCDeleteMailRsp gone;
  gone.idList().Add(2);
  gone.idList().Add(99);
  mails.ResponseDelMail(gone);
  EXPECT_EQ(mails.SelID, -1);
  EXPECT_EQ(Count(), 2);

  ProtoBuf::GCGetMailAttachmentRsp taken;
  taken.set_mailId(1);
  mails.ResponseAttachMail(taken);
  EXPECT_TRUE(At(0)->fetch);
  EXPECT_FALSE(At(0)->state) << "taking one attachment marks nothing read";

  // Id 3 is now at index 1, since deleting id 2 moved it up. Unlike taking a single attachment,
  // taking all also marks the mail read.
  ProtoBuf::GCGetAllMailAttachmentRsp all;
  all.idList().Add(3);
  all.idList().Add(42);
  mails.ResponseAllAttachMail(all);
  EXPECT_TRUE(At(1)->fetch);
  EXPECT_TRUE(At(1)->state);
  EXPECT_EQ(events, (std::vector<Retn>{Retn::DelMail, Retn::Recieve, Retn::AllRecieve}));
}

// The limit is inclusive: 99 mails still leave room and 100 count as full. Both calls agree on
// that, and the second also shows the player the text of the message row.
TEST_F(Mailbox, TheBoxIsFullAtAHundred) {
  Fill(99);
  EXPECT_FALSE(mails.IsMailMax());
  EXPECT_FALSE(mails.IsMailMaxToMsg());
  Fill(100);
  EXPECT_TRUE(mails.IsMailMax());
  EXPECT_TRUE(mails.IsMailMaxToMsg());
  EXPECT_EQ(player.Alert(), "Your mailbox is full.");
}

TEST_F(Mailbox, DeletableMailIsReadWithNothingLeftToTake) {
  struct Case {
    bool read, attachment, taken;
    // Expected answer of DelMailState: 2 for an unread mail, even one whose attachment was taken,
    // 1 for a read mail with an attachment still waiting, 0 when it may be deleted. VerifyDelMail
    // is true just for 0.
    int state;
  };
  for (const Case& c : {Case{false, false, false, 2}, Case{false, true, true, 2}, Case{true, true, false, 1},
                        Case{true, true, true, 0}, Case{true, false, false, 0}}) {
    mails.ResponseMailItemList(List_({Head(1, 2)}));
    At(0)->state = c.read;
    At(0)->hasAttachment = c.attachment;
    At(0)->fetch = c.taken;
    // On failure the three flags print as digits, so 110 means read, with an attachment, not yet
    // taken.
    EXPECT_EQ(mails.DelMailState(1), c.state) << c.read << c.attachment << c.taken;
    EXPECT_EQ(mails.VerifyDelMail(1), c.state == 0);
  }
}

// Where time decides, the later mail goes first: a read plain mail from time 1 comes after a read
// and taken one from time 9, giving 1.
TEST_F(Mailbox, TheInboxOrderPutsWhatIsWaitingFirst) {
  const auto mail = [](bool attachment, bool taken, bool read, int32_t time) {
    MailItem item;
    item.hasAttachment = attachment;
    item.fetch = taken;
    item.state = read;
    item.createTime = time;
    return item;
  };
  struct Case {
    MailItem x, y;
    int order;  // below zero: x first
  };
  const MailItemCmp cmp;
  // Times are often set against the expected result. In the first pair x is older (1 against 9)
  // and still leads, which proves that the flags decided. Several pairs return with x and y
  // swapped to check that the sign flips.
  for (const Case& c : {
           Case{mail(true, false, true, 1), mail(true, true, false, 9), -1},  // untaken leads among attachments
           Case{mail(true, true, false, 9), mail(true, false, true, 1), 1},
           Case{mail(true, true, false, 1), mail(true, true, true, 9), -1},  // then unread
           Case{mail(true, true, true, 9), mail(true, true, false, 1), 1},
           Case{mail(false, false, true, 1), mail(true, true, true, 9), 1},      // read and taken: time alone
           Case{mail(true, false, false, 9), mail(false, false, false, 1), -1},  // both unread: time alone
           Case{mail(false, false, false, 1), mail(false, false, true, 9), 1},   // plain mails: time alone
           Case{mail(false, false, false, 1), mail(true, true, true, 9), -1},    // unread plain before a taken one
           Case{mail(true, true, true, 1), mail(false, false, false, 9), 1},
           Case{mail(true, false, false, 5), mail(true, false, false, 5), 0},
           // Where one has an attachment and the other not, the unread leads whatever the time says.
           Case{mail(false, false, true, 9), mail(true, false, false, 1), 1},
           Case{mail(false, false, false, 1), mail(true, false, true, 9), -1},
           Case{mail(true, true, true, 9), mail(false, false, false, 1), 1},
           Case{mail(true, false, true, 9), mail(false, false, false, 1), 1},
           Case{mail(true, false, false, 1), mail(false, false, true, 9), -1},
           // Both unread, or both read with nothing taken: time alone.
           Case{mail(false, false, false, 1), mail(true, false, false, 9), 1},
           Case{mail(false, false, true, 1), mail(true, false, true, 9), 1},
           Case{mail(true, false, false, 1), mail(false, false, false, 9), 1},
           Case{mail(true, false, true, 1), mail(false, false, true, 9), 1},
           Case{mail(false, false, false, 9), mail(true, false, false, 1), -1},
           Case{mail(false, false, true, 9), mail(true, false, true, 1), -1},
           Case{mail(false, false, false, 1), mail(true, true, false, 9), -1},
           // A taken letter still unread goes before a read one without attachment, after an unread one.
           Case{mail(true, true, false, 1), mail(false, false, true, 9), -1},
           Case{mail(true, true, false, 9), mail(false, false, false, 1), 1},
       }) {
    // The match is exact, so Compare has to return -1, 0 or 1 and not merely a number with the
    // right sign.
    EXPECT_EQ(cmp.Compare(c.x, c.y), c.order) << c.x.createTime << " against " << c.y.createTime;
  }
}

}  // namespace
}  // namespace kelm
