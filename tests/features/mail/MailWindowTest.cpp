#include <gmock/gmock.h>

#include "engine/toolkit/controls/ToggleGroup.h"

#include "config/tables/Functionunlock.h"
#include "engine/platform/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/mail/MailItem.h"
#include "features/mail/MailLibrary.h"
#include "features/mail/MailMgr.h"
#include "features/mail/windows/MailItemData.h"
#include "features/mail/windows/MailRecieve.h"
#include "features/mail/windows/MailRecieveRightUI.h"
#include "features/mail/windows/MailRedControl.h"
#include "features/mail/windows/MailUI.h"
#include "features/mail/windows/MailViews.h"
#include "features/mail/windows/WinMailParam.h"
#include "features/mail/write/MailAddItemUI.h"
#include "features/mail/write/MailContactsUI.h"
#include "features/mail/write/MailWrite.h"
#include "features/mail/write/MailWriteItem.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialLibrary.h"
#include "features/social/SocialMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Chat.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxMail.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/parts/NumInputPanel.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {
namespace {

using ProtoBuf::MailHead;
using testing::HasSubstr;

constexpr uint32_t kIronOrePlace = 5;  // 45 of them in the sandbox's starting bag
constexpr uint32_t kBrothPlace = 3;    // 3 of them
constexpr uint32_t kIronOre = 180102001;

enum Kind : uint32_t { kTrade, kNormal, kPlayer, kSystem, kPay, kReturn };

MailHead Head(uint32_t id, uint32_t kind, const std::string& title, uint64_t createTime, bool read = false) {
  MailHead head;
  head.set_mailId(id);
  head.set_type(kind);
  ProtoBuf::MailStrProto topic;
  topic.set_str(title);
  head.set_topic(topic);
  head.set_createTime(createTime);
  head.set_status(read ? 2 : 0);
  head.set_sendPlayerName("Ada Brook");
  head.set_sendPlayerId(500001);
  return head;
}

ProtoBuf::WCAskMailRsp Details(uint32_t id, const std::string& body) {
  ProtoBuf::WCAskMailRsp reply;
  reply.set_mailId(id);
  ProtoBuf::MailStrProto text;
  text.set_str(body);
  reply.set_content(text);
  return reply;
}

// The tests answer in the sandbox's place.
class MailWindow : public InWorld {
 protected:
  MailWindow() {
    server.Mute<ProtoBuf::CWAskMailReq>();
    server.Mute<ProtoBuf::CWSendMailReq>();
    server.Mute<ProtoBuf::CWGetMailAttachmentReq>();
    server.Mute<ProtoBuf::CWDeleteMailReq>();
  }

  uint32_t Now() const { return GameData::Inst().CurTime(); }

  void Deliver(std::initializer_list<MailHead> heads) {
    ProtoBuf::WCGetMailItemListRsp list;
    for (const MailHead& head : heads) list.mailHead().Add(head);
    server.Push(list);
  }
  // Opens the inbox, which asks for the first mail, and answers that.
  void OpenInbox(const std::string& firstBody = "Hello there.") {
    player.Open(WinID::Mail, New<WinMailParam>());
    const auto asked = server.Expect<ProtoBuf::CWAskMailReq>();
    server.Reply(Details(asked.mailId(), firstBody));
    server.Settle();
  }
  Ptr<MailItem> Mail(int32_t id) const { return mails.MailInfo()->Find(id); }
  Ref<MailWrite> WritePage() {
    player.Open(WinID::Mail, New<WinMailParam>());
    player.Tap("Write");
    return player.Window<MailUI>(WinID::Mail)->write;
  }
  // Puts `count` of the bag's stack at `place` in the next free slot.
  void PutInSlot(const Ref<MailWrite>& page, const std::string& slot, uint32_t place, int count) {
    player.Tap(slot + "/item");
    const Ptr<BagItem> offered = mails.GetItemByGid(place);
    ASSERT_TRUE(offered) << "place " << place << " is not offered";
    page->addItem->SelIndex(0, offered);
    page->addItem->MaxClick();
    page->addItem->PlusClick();
    EXPECT_EQ(page->addItem->num->GetText(), std::to_string(offered->num)) << "no more than the stack";
    while (page->addItem->countNum > count) page->addItem->MinusClick();
    page->addItem->CommitClick();
    player.Settle();
  }

  MailMgr& mails = MailMgr::Inst();
};

TEST_F(MailWindow, OpensOnTheFirstMailAndMarksItRead) {
  BeginOnAFreshSecond();
  Deliver({Head(1, kPlayer, "Market day", Now() - 3600, true), Head(2, kSystem, "Welcome", Now() - 60),
           Head(3, kPlayer, "A question", Now() - 600)});
  player.Open(WinID::Mail, New<WinMailParam>());
  // Unread mails lead; among them the newer.
  const auto asked = server.Expect<ProtoBuf::CWAskMailReq>();
  EXPECT_EQ(asked.mailId(), 2u);
  server.Reply(Details(2, "The town council greets you."));
  server.Settle();
  EXPECT_TRUE(player.Sees("3/100"));
  EXPECT_TRUE(player.Sees("The town council greets you."));
  EXPECT_TRUE(player.Sees("(" + UIUtility::getStringFromTime(Now() - 60) + ")"));
  EXPECT_TRUE(Mail(2)->state);
  // The tick marks a mail read with nothing left to take.
  for (const Ref<MailItemData>& row : Scene::FindComponents<MailItemData>()) {
    if (!row->GetNode()->IsActiveInHierarchy()) continue;
    if (row->mailID != 2) EXPECT_EQ(row->isRead->IsActiveSelf(), row->mailID == 1) << row->mailID;
  }
  player.Shot("mail-inbox");

  // Delete all keeps the unread mail, and says so.
  player.Tap("Delete all");
  const auto deleted = server.Expect<ProtoBuf::CWDeleteMailReq>();
  EXPECT_EQ(deleted.idList(), (List<uint32_t>{2, 1}));
  EXPECT_THAT(player.Alert(), HasSubstr("Unread letters were kept"));
  ProtoBuf::WCDeleteMailRsp gone;
  gone.idList() = deleted.idList();
  server.Reply(gone);
  server.Settle();
  EXPECT_TRUE(player.Sees("1/100"));

  player.Tap("Take all");
  EXPECT_THAT(player.Alert(), HasSubstr("nothing to take"));
}

// One letter is deleted only once it is read with nothing left to take; "Take all" takes from every letter at once,
// which the server answers by naming them, and "Delete all" keeps those with something still to take.
TEST_F(MailWindow, DeletingOneLetterAndTakingFromAll) {
  server.Mute<ProtoBuf::CWGetAllMailAttachmentReq>();
  MailHead gift = Head(2, kSystem, "A gift", Now() - 50);
  gift.set_has_attach(1);
  Deliver({Head(1, kPlayer, "Old news", Now() - 100, true), gift});
  OpenInbox();
  ASSERT_EQ(mails.SelID, 2);
  player.Tap("Delete");
  EXPECT_EQ(player.Alert(), "Read the letter and take what it brings before you delete it.");
  EXPECT_EQ(server.Unexpected<ProtoBuf::CWDeleteMailReq>(), 0);

  player.Tap("Delete all");
  EXPECT_EQ(server.Expect<ProtoBuf::CWDeleteMailReq>().idList(), (List<uint32_t>{1}));
  EXPECT_EQ(player.Alert(), "Letters with something still to take were kept.");

  player.Tap("Take all");
  server.Expect<ProtoBuf::CWGetAllMailAttachmentReq>();
  EXPECT_TRUE(IsBusy()) << "until the reply";
  ProtoBuf::GCGetAllMailAttachmentRsp taken;
  taken.idList().Add(2);
  server.Reply(taken);
  server.Expect<ProtoBuf::CWAskMailReq>();
  server.Settle();
  EXPECT_FALSE(IsBusy());
  EXPECT_TRUE(Mail(2)->fetch);
  EXPECT_FALSE(player.CanTap("Take")) << "nothing is left to take";
  player.Tap("Delete");
  EXPECT_EQ(server.Expect<ProtoBuf::CWDeleteMailReq>().idList(), (List<uint32_t>{2}));
}

// A refused taking is told, lets the player go on, and leaves the letter with its goods.
TEST_F(MailWindow, ARefusedTakingIsToldAndChangesNothing) {
  server.Mute<ProtoBuf::CWGetAllMailAttachmentReq>();
  MailHead gift = Head(2, kSystem, "A gift", Now() - 50);
  gift.set_has_attach(1);
  Deliver({gift});
  OpenInbox();
  player.Tap("Take");
  server.Expect<ProtoBuf::CWGetMailAttachmentReq>();
  EXPECT_TRUE(IsBusy()) << "until the reply";
  server.Reply(WithReturnCode<ProtoBuf::GCGetMailAttachmentRsp>(ERetCode(1018)));
  server.Settle();
  EXPECT_FALSE(IsBusy());
  EXPECT_THAT(player.Alert(), HasSubstr("taken already"));
  EXPECT_FALSE(Mail(2)->fetch);
  EXPECT_TRUE(player.CanTap("Take"));

  player.Tap("Take all");
  server.Expect<ProtoBuf::CWGetAllMailAttachmentReq>();
  ProtoBuf::GCGetAllMailAttachmentRsp refused = WithReturnCode<ProtoBuf::GCGetAllMailAttachmentRsp>(ERetCode(1021));
  refused.idList().Add(2);
  server.Reply(refused);
  server.Settle();
  EXPECT_FALSE(IsBusy());
  EXPECT_FALSE(Mail(2)->fetch);
  EXPECT_TRUE(player.CanTap("Take"));
}

// Each kind of letter offers its own buttons; what was already done is greyed.
TEST_F(MailWindow, EachKindOfLetterOffersItsButtons) {
  struct Case {
    const char* what;
    uint32_t kind;
    bool attached, fetched;
    std::vector<std::string> usable;
  };
  const Case cases[] = {
      {"goods for sale", kTrade, true, false, {"Pay", "Refuse"}},
      {"goods bought", kTrade, true, true, {"Delete"}},
      {"a plain letter", kNormal, false, false, {"Delete"}},
      {"a player's gift", kPlayer, true, false, {"Take", "Delete"}},
      {"a system letter", kSystem, false, false, {"Delete"}},
      {"goods come back", kReturn, true, false, {"Take", "Delete"}},
      {"a payment taken", kPay, true, true, {"Delete"}},
  };
  const std::vector<std::string> all{"Reply", "Pay", "Refuse", "Take", "Delete"};
  std::optional<float> firstPlace;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MailHead head = Head(9, c.kind, "Letter", Now() - 10, c.fetched);
    head.set_has_attach(c.attached ? 1 : 0);
    head.set_fetch(c.fetched ? 1 : 0);
    Deliver({head});
    OpenInbox("Read me.");
    for (const std::string& button : all) {
      const bool usable = std::ranges::find(c.usable, button) != c.usable.end();
      EXPECT_EQ(player.CanTap(button), usable) << button;
    }
    // The pane shows the letter's title and body; the shown buttons stand side by side from the row's start.
    const Ref<MailRecieveRightUI> pane = player.Window<MailUI>(WinID::Mail)->recieve->rightObj;
    EXPECT_EQ(pane->title->GetText(), "Letter");
    EXPECT_EQ(pane->sender->GetText(), c.kind == kPlayer ? "Ada Brook" : c.kind == kSystem ? "Town Council" : "");
    EXPECT_TRUE(player.Sees("Read me."));
    std::vector<float> places;
    for (const Ref<Button>& button : pane->buttons) {
      if (button->GetNode()->IsActiveInHierarchy()) places.push_back(button->GetNode()->Position().x);
    }
    std::ranges::sort(places);
    ASSERT_FALSE(places.empty());
    if (!firstPlace) firstPlace = places.front();
    EXPECT_NEAR(places.front(), *firstPlace, 0.5f);
    for (size_t i = 1; i < places.size(); ++i) EXPECT_NEAR(places[i] - places[i - 1], 132, 0.5f) << i;
    player.Close(WinID::Mail);
  }
}

// Until sending mail is open to the player the write page stays shut, and the inbox stays shown.
TEST_F(MailWindow, TheWritePageWaitsUntilSendingIsOpen) {
  ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put(
      {.functionId = 640113002, .openTips = "This is not open yet.", .taskid = "910004"});
  Deliver({Head(1, kPlayer, "Old news", Now() - 100, true)});
  OpenInbox();
  player.Tap("Write");
  EXPECT_THAT(player.Alert(), HasSubstr("not open"));
  EXPECT_FALSE(player.CanTap("Send"));
  EXPECT_TRUE(player.CanTap("Delete all"));
}

// Each inbox row shows its kind's icon, its title and sender, and a dot while unread; a clip while something waits to
// be taken, and a tick once it is read with nothing left to take. The chosen row is marked.
TEST_F(MailWindow, EachRowShowsItsKindTitleSenderAndWhetherItIsUnread) {
  MailHead trade = Head(2, kTrade, "Ore for sale", Now() - 200);
  trade.set_has_attach(1);
  MailHead payment = Head(4, kPay, "Payment", Now() - 50, true);
  payment.set_has_attach(1);
  MailHead taken = Head(5, kSystem, "A gift", Now() - 400, true);
  taken.set_has_attach(1);
  taken.set_fetch(1);
  Deliver({Head(1, kNormal, "A note", Now() - 300, true), trade, Head(3, kPlayer, "From Ada", Now() - 100), payment,
           taken});
  OpenInbox();
  struct Row {
    const char* title;
    const char* icon;
    const char* sender;
    bool unread, clip, tick;
  };
  const std::map<int32_t, Row> rows{{1, {"A note", "youxiang_xinxi", "", false, false, true}},
                                    {2, {"Ore for sale", "youxiang_fujian", "", true, true, false}},
                                    {3, {"From Ada", "youxiang_xitong", "Ada Brook", true, false, false}},
                                    {4, {"Payment", "youxiang_fujian", "", false, true, false}},
                                    {5, {"A gift", "youxiang_xitong", "Town Council", false, false, true}}};
  ASSERT_TRUE(rows.at(mails.SelID).unread) << "an unread letter leads";
  int seen = 0;
  for (const Ref<MailItemData>& row : Scene::FindComponents<MailItemData>()) {
    if (!row->GetNode()->IsActiveInHierarchy()) continue;
    SCOPED_TRACE(row->mailID);
    const Row& expected = rows.at(row->mailID);
    ++seen;
    EXPECT_EQ(row->title->GetText(), expected.title);
    EXPECT_EQ(row->icon->SpriteName(), expected.icon);
    EXPECT_EQ(row->sender->GetText(), expected.sender) << "only a player's or the town's letter names its sender";
    const bool chosen = row->mailID == mails.SelID;
    EXPECT_EQ(row->bgsel->IsActiveSelf(), chosen);
    EXPECT_EQ(row->redIcon->IsActiveSelf(), expected.unread && !chosen);
    EXPECT_EQ(row->attachment->IsActiveSelf(), expected.clip);
    EXPECT_EQ(row->isRead->IsActiveSelf(), expected.tick);
  }
  EXPECT_EQ(seen, 5);
}

// A tapped letter is marked, loses its dot and fills the pane at once, before its details come; its chime takes the
// place of the last one's, and closing the window stops it.
TEST_F(MailWindow, ATappedLetterIsMarkedAndShownAtOnceWithItsChime) {
  Deliver({Head(1, kPlayer, "First", Now() - 100), Head(2, kPlayer, "Second", Now() - 200)});
  const auto chimes = [] { return AudioMgr::Inst().group(AudioMgr::Type0_ui)._list.Count(); };
  const int quiet = chimes();
  OpenInbox();
  ASSERT_EQ(mails.SelID, 1);
  EXPECT_EQ(chimes(), quiet + 1) << "the first letter chimes as it opens";
  const auto row = [](int32_t id) {
    for (const Ref<MailItemData>& shown : Scene::FindComponents<MailItemData>()) {
      if (shown->GetNode()->IsActiveInHierarchy() && shown->mailID == id) return shown;
    }
    ADD_FAILURE() << "no row for " << id;
    return Ref<MailItemData>();
  };
  ASSERT_TRUE(row(2)->redIcon->IsActiveSelf());
  player.Tap("Second");
  EXPECT_EQ(server.Expect<ProtoBuf::CWAskMailReq>().mailId(), 2u);
  EXPECT_TRUE(row(2)->bgsel->IsActiveSelf());
  EXPECT_FALSE(row(1)->bgsel->IsActiveSelf()) << "one letter is marked at a time";
  EXPECT_FALSE(row(2)->redIcon->IsActiveSelf());
  EXPECT_EQ(player.Window<MailUI>(WinID::Mail)->recieve->rightObj->title->GetText(), "Second");
  EXPECT_EQ(chimes(), quiet + 1) << "the last chime stops";
  player.Close(WinID::Mail);
  EXPECT_EQ(chimes(), quiet);
}

// An empty mailbox says so and opens no letter; the first letter to arrive takes the word away.
TEST_F(MailWindow, AnEmptyBoxSaysSo) {
  Deliver({});
  player.Open(WinID::Mail, New<WinMailParam>());
  server.Settle();
  EXPECT_TRUE(player.Sees("No mail"));
  EXPECT_TRUE(player.Sees("0/100"));
  EXPECT_FALSE(player.CanTap("Delete"));
  EXPECT_EQ(player.Window<MailUI>(WinID::Mail)->recieve->rightObj->noneObj->mailData->GetText(), "") << "no date";
  ProtoBuf::WCNewMailNotify notice;
  notice.set_mailHead(Head(1, kPlayer, "First", Now()));
  server.Push(notice);
  server.Reply(Details(server.Expect<ProtoBuf::CWAskMailReq>().mailId(), "The first words."));
  server.Settle();
  EXPECT_FALSE(player.Sees("No mail"));
  EXPECT_TRUE(player.Sees("1/100"));

  // The last letter deleted, the pane is emptied with it.
  player.Tap("Delete");
  ProtoBuf::WCDeleteMailRsp gone;
  gone.idList() = server.Expect<ProtoBuf::CWDeleteMailReq>().idList();
  server.Reply(gone);
  server.Settle();
  EXPECT_TRUE(player.Sees("No mail"));
  const Ref<MailRecieveRightUI> pane = player.Window<MailUI>(WinID::Mail)->recieve->rightObj;
  EXPECT_EQ(pane->title->GetText(), "");
  EXPECT_EQ(pane->sender->GetText(), "");
  EXPECT_FALSE(player.Sees("The first words."));
  EXPECT_FALSE(player.CanTap("Delete"));
}

// Delete all sends nothing when it keeps every letter, and says nothing when it keeps none; take all sends nothing
// when everything has been taken.
TEST_F(MailWindow, DeleteAllAndTakeAllSendNothingWhenNothingIsLeftToDo) {
  server.Mute<ProtoBuf::CWGetAllMailAttachmentReq>();
  MailHead gift = Head(1, kSystem, "A gift", Now() - 50, true);
  gift.set_has_attach(1);
  Deliver({gift});
  OpenInbox();
  player.Tap("Delete all");
  EXPECT_EQ(player.Alert(), "Letters with something still to take were kept.");
  EXPECT_EQ(server.Unexpected<ProtoBuf::CWDeleteMailReq>(), 0);
  player.Close(WinID::Mail);
  LetTimePass(3.5f);

  gift.set_fetch(1);
  Deliver({gift, Head(2, kNormal, "A note", Now() - 60, true)});
  OpenInbox();
  player.Tap("Take all");
  EXPECT_EQ(player.Alert(), "There is nothing to take.");
  EXPECT_EQ(server.Unexpected<ProtoBuf::CWGetAllMailAttachmentReq>(), 0);
  LetTimePass(3.5f);
  player.Tap("Delete all");
  EXPECT_EQ(server.Expect<ProtoBuf::CWDeleteMailReq>().idList(), (List<uint32_t>{1, 2}));
  EXPECT_EQ(player.Alert(), "");
}

TEST_F(MailWindow, ANewMailWhileOpenKeepsTheSelection) {
  Deliver({Head(1, kPlayer, "First", Now() - 100), Head(2, kPlayer, "Second", Now() - 50)});
  OpenInbox();
  const int32_t selected = mails.SelID;
  MailHead fresh = Head(3, kPlayer, "Third", Now());
  ProtoBuf::WCNewMailNotify notice;
  notice.set_mailHead(fresh);
  server.Push(notice);
  const auto asked = server.Expect<ProtoBuf::CWAskMailReq>();
  EXPECT_EQ(static_cast<int32_t>(asked.mailId()), selected) << "the selected mail opens again";
  server.Settle();
  EXPECT_TRUE(player.Sees("3/100"));
  EXPECT_TRUE(player.Sees("Third"));
}

// A hundred letters or more fill the box, which says so as it opens; past a hundred the oldest go.
TEST_F(MailWindow, AFullBoxIsTrimmedToTheNewestHundred) {
  for (const uint32_t count : {105u, 100u, 99u}) {
    SCOPED_TRACE(count);
    ProtoBuf::WCGetMailItemListRsp list;
    for (uint32_t i = 1; i <= count; ++i) list.mailHead().Add(Head(i, kNormal, "Letter", Now() - 1000 + i, true));
    server.Push(list);
    player.Open(WinID::Mail, New<WinMailParam>());
    server.Expect<ProtoBuf::CWAskMailReq>();
    EXPECT_EQ(player.Alert().find("mailbox is full") != std::string::npos, count >= 100);
    EXPECT_EQ(mails.MailInfo()->GetItemCount(), std::min(count, 100u));
    EXPECT_EQ(static_cast<bool>(Mail(5)), count <= 100) << "the oldest go";
    EXPECT_TRUE(Mail(6));
    player.Close(WinID::Mail);
    LetTimePass(3.5f);
  }
}

TEST_F(MailWindow, ATradeMailCountsDownItsHour) {
  BeginOnAFreshSecond();
  MailHead trade = Head(7, kTrade, "Ore for sale", Now() - 3500);
  trade.set_has_attach(1);
  Deliver({trade});
  OpenInbox("Good ore, cheap.");
  EXPECT_TRUE(player.Sees("01:40 left to pay or refuse"));
  LetTimePass(3);
  EXPECT_TRUE(player.Sees("01:37 left to pay or refuse"));
  EXPECT_TRUE(player.CanTap("Refuse"));
  player.Tap("Refuse");
  EXPECT_EQ(server.Expect<ProtoBuf::CWNdrMailReq>().mailId(), 7u);
  // No reply names the price of a received trade: the question shows none.
  player.Tap("Pay");
  EXPECT_THAT(player.Alert(), HasSubstr("pay the seller"));
  player.Tap("OK");
  EXPECT_EQ(server.Expect<ProtoBuf::CWGetMailAttachmentReq>().mailId(), 7u);
  ProtoBuf::GCGetMailAttachmentRsp paid;
  paid.set_mailId(7);
  server.Reply(paid);
  server.Expect<ProtoBuf::CWAskMailReq>();
  server.Settle();
  EXPECT_TRUE(Mail(7)->fetch);
  EXPECT_FALSE(player.CanTap("Pay")) << "a paid trade greys its button";
}

// The count-down stops at nothing left; a trade letter older than its hour shows nothing left.
TEST_F(MailWindow, ATradeMailsCountDownStopsAtNothingLeft) {
  BeginOnAFreshSecond();
  for (const uint32_t age : {3598u, 4000u}) {
    SCOPED_TRACE(age);
    MailHead trade = Head(7, kTrade, "Ore for sale", Now() - age);
    trade.set_has_attach(1);
    Deliver({trade});
    OpenInbox("Good ore, cheap.");
    EXPECT_TRUE(player.Sees(age < 3600 ? "00:02 left to pay or refuse" : "00:00 left to pay or refuse"));
    LetTimePass(2);
    EXPECT_TRUE(player.Sees("00:00 left to pay or refuse"));
    LetTimePass(2);
    EXPECT_TRUE(player.Sees("00:00 left to pay or refuse")) << "and stays there";
    player.Close(WinID::Mail);
  }
}

// A payment shows its gold (3700 copper reads 37 silver), or its gems where it pays no gold.
TEST_F(MailWindow, APaymentShowsWhatItPays) {
  struct Case {
    uint32_t gold, diamond;
    const char* shown;
  };
  for (const Case& c : {Case{3700, 0, "37"}, Case{0, 250, "250"}}) {
    SCOPED_TRACE(c.shown);
    Deliver({Head(9, kPay, "Payment", Now() - 10)});
    player.Open(WinID::Mail, New<WinMailParam>());
    ProtoBuf::WCAskMailRsp details = Details(server.Expect<ProtoBuf::CWAskMailReq>().mailId(), "For the herbs.");
    details.set_gold(c.gold);
    details.set_diamond(c.diamond);
    server.Reply(details);
    server.Settle();
    EXPECT_THAT(player.Texts(WinID::Mail), testing::Contains(c.shown));
    player.Close(WinID::Mail);
  }
}

// Each letter shows what it carries in its own part: a gift's rewards, the goods on offer, the goods that came back,
// or the money received.
TEST_F(MailWindow, EachLetterShowsWhatItCarries) {
  struct Case {
    uint32_t kind;
    bool goods, received;
  };
  for (const Case& c :
       {Case{kSystem, true, false}, Case{kTrade, true, false}, Case{kReturn, true, false}, Case{kPay, false, true}}) {
    SCOPED_TRACE(c.kind);
    MailHead head = Head(9, c.kind, "Letter", Now() - 10);
    head.set_has_attach(1);
    Deliver({head});
    player.Open(WinID::Mail, New<WinMailParam>());
    ProtoBuf::WCAskMailRsp details = Details(server.Expect<ProtoBuf::CWAskMailReq>().mailId(), "As agreed.");
    if (c.goods) {
      ProtoBuf::MailAttachmentList attachments;
      ProtoBuf::ItemProtoInfo ore;
      ore.set_item_id(kIronOre);
      ore.set_item_num(17);
      attachments.itemInfo().Add(ore);
      details.set_attachmentList(attachments);
    } else {
      details.set_gold(3700);
    }
    server.Reply(details);
    server.Settle();
    const std::vector<std::string> texts = player.Texts(WinID::Mail);
    EXPECT_EQ(std::ranges::count(texts, "17") > 0, c.goods);
    EXPECT_EQ(std::ranges::count(texts, "Received") > 0, c.received);
    int rows = 0;
    for (const Ref<MailItemData>& row : Scene::FindComponents<MailItemData>()) {
      if (row->mailID != 9 || !row->GetNode()->IsActiveInHierarchy()) continue;
      ++rows;
      EXPECT_TRUE(row->attachment->IsActiveSelf()) << "the clip marks what is left to take";
    }
    EXPECT_EQ(rows, 1);
    player.Close(WinID::Mail);
  }
}

// What a letter brings is ticked once taken; a payment says the buyer has paid, in the place of its date.
TEST_F(MailWindow, TakenRewardsAreTickedAndAPaymentSaysItIsPaid) {
  for (const bool taken : {false, true}) {
    SCOPED_TRACE(taken ? "taken" : "waiting");
    MailHead head = Head(9, kSystem, "A gift", Now() - 10, taken);
    head.set_has_attach(1);
    head.set_fetch(taken ? 1 : 0);
    Deliver({head});
    player.Open(WinID::Mail, New<WinMailParam>());
    ProtoBuf::WCAskMailRsp details = Details(server.Expect<ProtoBuf::CWAskMailReq>().mailId(), "For you.");
    ProtoBuf::MailAttachmentList attachments;
    ProtoBuf::ItemProtoInfo ore;
    ore.set_item_id(kIronOre);
    ore.set_item_num(17);
    attachments.itemInfo().Add(ore);
    details.set_attachmentList(attachments);
    server.Reply(details);
    server.Settle();
    int rewards = 0;
    for (const Ref<MailBaseItemUi>& reward : Scene::FindComponents<MailBaseItemUi>()) {
      if (!reward->GetNode()->IsActiveInHierarchy()) continue;
      ++rewards;
      EXPECT_EQ(reward->hasRecieved->IsActiveSelf(), taken);
      const List<Ref<Sprite>> drawn = reward->item->GetNode()->GetComponentsInChildren<Sprite>();
      EXPECT_TRUE(drawn.Exists([](const Ref<Sprite>& sprite) { return sprite->GetNode()->IsActiveInHierarchy(); }));
      EXPECT_EQ(drawn.Exists([](const Ref<Sprite>& sprite) { return sprite->IsGrey(); }), taken)
          << "a taken reward is greyed";
    }
    EXPECT_EQ(rewards, 1);
    player.Close(WinID::Mail);
  }
  Deliver({Head(8, kPay, "Payment", Now() - 10)});
  OpenInbox("For the herbs.");
  EXPECT_TRUE(player.Sees("The buyer has paid. The money is yours to take."));
}

// The main screen's mail button carries a dot while unread mail waits: a new letter lights it at once, and once
// everything is read the main screen shown again puts it out.
TEST_F(MailWindow, TheMailButtonsDotShowsWhileUnreadMailWaits) {
  const auto dot = [] {
    for (const Ref<MailRedControl>& red : Scene::FindComponents<MailRedControl>()) {
      if (red->GetNode()->IsActiveInHierarchy()) return red->redObject->IsActiveInHierarchy();
    }
    ADD_FAILURE() << "no mail button in sight";
    return false;
  };
  Deliver({Head(1, kPlayer, "Old news", Now() - 100, true)});
  OpenInbox();
  player.Close(WinID::Mail);
  EXPECT_FALSE(dot());

  ProtoBuf::WCNewMailNotify notice;
  notice.set_mailHead(Head(2, kPlayer, "Fresh news", Now()));
  server.Push(notice);
  server.Settle();
  EXPECT_TRUE(dot());
  // Details read while the main screen shows leave the dot as it is, until the screen is shown again.
  server.Push(Details(2, "Read elsewhere."));
  server.Settle();
  ASSERT_TRUE(Mail(2)->state);
  EXPECT_TRUE(dot());

  OpenInbox();
  EXPECT_TRUE(Mail(2)->state);
  player.Close(WinID::Mail);
  EXPECT_FALSE(dot());
}

// The contacts list the friends, with their levels and fighting power; a tap on one names the addressee, whom the
// letter then reaches by id.
TEST_F(MailWindow, AContactTappedBecomesTheAddressee) {
  const Ref<MailWrite> page = WritePage();
  player.Tap("Contacts");
  server.Settle();
  EXPECT_FALSE(player.Sees("No friends or recent contacts yet."));
  EXPECT_FALSE(player.Sees("Pick a contact, or tap a slot to add an item.")) << "the contacts take the hint's place";
  EXPECT_THAT(player.Texts(WinID::Mail),
              testing::IsSupersetOf({"Ada Brook", "Oskar Vane", "Mara Quill", "55", "15200", "19", "2100"}));
  Ref<Node> row;
  int offline = 0;
  for (const Ref<ContactsItem>& contact : Scene::FindComponents<ContactsItem>()) {
    if (contact->name->GetText() == "Oskar Vane") row = contact->GetNode()->Child(0);
    const Ptr<SocialItem> person = As<SocialItem>(contact->m_Data);
    if (!person || !contact->GetNode()->IsActiveInHierarchy()) continue;
    // An offline contact's head is grey.
    EXPECT_EQ(contact->head->IsGrey(), !person->online) << person->name;
    EXPECT_FALSE(contact->head->SpriteName().empty()) << person->name;
    EXPECT_FALSE(contact->vocation->SpriteName().empty()) << person->name;
    if (!person->online) ++offline;
  }
  EXPECT_GT(offline, 0);
  ASSERT_TRUE(row);
  player.Tap(row);
  EXPECT_EQ(page->sender->GetText(), "Oskar Vane");
  player.Type("Title", "Greetings").Type("Body", "Well met.");
  player.Tap("Send");
  const auto sent = server.Expect<ProtoBuf::CWSendMailReq>();
  EXPECT_EQ(sent.targetName(), "Oskar Vane");
  EXPECT_EQ(sent.targetId(), SandboxPeople::Of(server).Get("Oskar Vane").id);

  // With no friends and no recent contacts, the panel says so.
  SocialMgr::Inst().FriendLibrary()->mList.Clear();
  SocialMgr::Inst().TemporaryLibrary()->mList.Clear();
  player.Tap("Slot1/item").Tap("Contacts");
  server.Settle();
  EXPECT_TRUE(player.Sees("No friends or recent contacts yet."));
}

// Past its length a title, an addressee or a body is warned of, with the length it holds, and kept as typed: the
// server judges it.
TEST_F(MailWindow, ATextPastItsLengthIsWarnedOfButKept) {
  WritePage();
  struct Case {
    const char* field;
    size_t limit;
  };
  for (const Case& c : {Case{"Title", 20}, Case{"To", 20}, Case{"Body", 200}}) {
    SCOPED_TRACE(c.field);
    player.Type(c.field, std::string(c.limit, 'a'));
    EXPECT_EQ(player.Alert(), "");
    const std::string longer(c.limit + 1, 'b');
    player.Type(c.field, longer);
    EXPECT_EQ(player.Alert(), Format("That is too long: {0} letters at most.", c.limit));
    LetTimePass(3.5f);
  }
  const Ref<MailWrite> page = player.Window<MailUI>(WinID::Mail)->write;
  EXPECT_EQ(page->content->GetText(), std::string(201, 'b'));
}

// Escapes leave each field of a letter as it is typed; the rest of the text, square brackets and backslashes too,
// stays.
TEST_F(MailWindow, EscapesLeaveEachFieldAsItIsTyped) {
  const Ref<MailWrite> page = WritePage();
  player.Type("To", "#Ada Brook").Type("Title", "#Ore, [at] last. x\\y").Type("Body", "Five [of] them\\. [square]");
  EXPECT_EQ(page->sender->GetText(), "Ada Brook");
  EXPECT_EQ(page->title->GetText(), "Ore, [at] last. x\\y");
  EXPECT_EQ(page->content->GetText(), "Five [of] them\\. [square]");
}

TEST_F(MailWindow, APayMailWithoutAttachmentOffersAReply) {
  Deliver({Head(8, kPay, "Payment", Now() - 10, true), Head(9, kNormal, "A note", Now() - 5, true)});
  OpenInbox();
  player.Tap("Payment");
  server.Reply(Details(server.Expect<ProtoBuf::CWAskMailReq>().mailId(), "Thank you."));
  server.Settle();
  EXPECT_TRUE(player.CanTap("Delete"));
  EXPECT_TRUE(player.CanTap("Reply"));
  EXPECT_FALSE(player.Find("Take"));
  player.Tap("Reply");
  EXPECT_EQ(server.Expect<ProtoBuf::CWAskMailReq>().mailId(), 9u) << "the window opens again on its first letter";
  player.Settle();
  // The reply opens the write page for the sender, whom a pay mail names by id alone.
  const Ref<MailUI> window = player.Window<MailUI>(WinID::Mail);
  EXPECT_EQ(window->group->SelectedIndex(), 1);
  EXPECT_EQ(window->write->Mail().destPlayerID, 500001u);
}

TEST_F(MailWindow, ANormalMailCarriesNoPriceLeftFromACancelledTrade) {
  const Ref<MailWrite> page = WritePage();
  player.Type("To", "Ada Brook").Type("Title", "Ore");
  PutInSlot(page, "Slot1", kIronOrePlace, 5);
  EXPECT_EQ(page->title->GetText(), "Ore") << "the title she wrote stays";
  EXPECT_EQ(mails.GetItemByGid(kIronOrePlace)->num, 40);
  page->gold->SetText("1");
  page->silver->SetText("20");
  player.Tap("Send");
  EXPECT_THAT(player.Alert(), HasSubstr("Send these goods"));
  player.Tap("Cancel");
  // Emptied, the slot gives its five back, and the letter is a normal one again.
  page->item1->DelItem();
  EXPECT_EQ(mails.GetItemByGid(kIronOrePlace)->num, 45);
  EXPECT_TRUE(player.Sees("Put an item in a slot to ask a price")) << "with no goods, no price to ask";
  player.Tap("Send");
  EXPECT_THAT(player.Alert(), HasSubstr("write something"));
  player.Type("Body", "Ore? 5/6 of it. Soon.");
  player.Tap("Send");
  // Send rests for a second after a letter goes.
  EXPECT_FALSE(player.CanTap("Send"));
  for (int i = 0; i < 9; ++i) FrameLoop::Step(0.1f);
  EXPECT_FALSE(player.CanTap("Send"));
  for (int i = 0; i < 2; ++i) FrameLoop::Step(0.1f);
  EXPECT_TRUE(player.CanTap("Send"));
  const auto sent = server.Expect<ProtoBuf::CWSendMailReq>();
  EXPECT_EQ(sent.mailType(), 1u);
  EXPECT_EQ(sent.content(), "Ore? 5/6 of it. Soon.") << "a letter's full stops and slashes stay";
  EXPECT_EQ(sent.targetName(), "Ada Brook") << "an addressee keeps the blank in the name";
  EXPECT_EQ(sent.sellType(), 0u);
  EXPECT_EQ(sent.sellNum(), 0u);
  EXPECT_TRUE(sent.mailAttachment().IsEmpty());
  EXPECT_EQ(sent.targetId(), 0u) << "a typed addressee goes by name";
  server.Reply(WithReturnCode<ProtoBuf::WCSendMailRsp>(ERetCode(1002)));
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("Nobody has that name"));
  EXPECT_EQ(page->title->GetText(), "Ore") << "a refused letter stays on the page";
  server.Reply(ProtoBuf::WCSendMailRsp());
  server.Settle();
  EXPECT_EQ(page->title->GetText(), "") << "a sent letter clears the page";
  EXPECT_EQ(page->sender->GetText(), "");
  EXPECT_EQ(page->content->GetText(), "");
  EXPECT_THAT(player.Texts(WinID::Msg), testing::Contains("Your letter is on its way.")) << "and says so";
}

TEST_F(MailWindow, ATradeMailSendsItsGoodsAndPrice) {
  const Ref<MailWrite> page = WritePage();
  page->SetData("Tomas Reed", 500002);
  PutInSlot(page, "Slot1", kIronOrePlace, 5);
  EXPECT_EQ(page->title->GetText(), "Iron Ore") << "the item names the letter";
  EXPECT_FALSE(player.Sees("tap a slot to add an item")) << "the hint gives way to the goods";
  EXPECT_FALSE(player.Sees("Put an item in a slot to ask a price"));
  const int offered = Cast<ListItemContainer>(page->addItem->container)->GetAllShow().Count();
  PutInSlot(page, "Slot2", kBrothPlace, 3);
  EXPECT_FALSE(mails.GetItemByGid(kBrothPlace)) << "a whole stack leaves the list";
  EXPECT_EQ(Cast<ListItemContainer>(page->addItem->container)->GetAllShow().Count(), offered - 1)
      << "and the shown choice at once";
  EXPECT_EQ(mails.itemIndex, 2) << "the next empty slot is offered";
  struct Price {
    const char* gold;
    const char* silver;
    const char* copper;
    bool accepted;
  };
  // The keypad writes thousands separators.
  for (const Price& price :
       {Price{"999,999", "99", "99", false}, Price{"", "", "", false}, Price{"214,748", "36", "47", true}}) {
    page->gold->SetText(price.gold);
    page->silver->SetText(price.silver);
    page->copper->SetText(price.copper);
    player.Tap("Send");
    if (!price.accepted) {
      EXPECT_THAT(player.Alert(), HasSubstr("give a price")) << price.gold;
      continue;
    }
    player.Tap("OK");
  }
  const auto sent = server.Expect<ProtoBuf::CWSendMailReq>();
  EXPECT_EQ(sent.mailType(), 0u);
  EXPECT_EQ(sent.targetId(), 500002u);
  EXPECT_EQ(sent.sellType(), 1u);
  EXPECT_EQ(sent.sellNum(), 2147483647u);
  ASSERT_EQ(sent.mailAttachment().Count(), 2);
  EXPECT_EQ(sent.title(), "Troll Broth") << "named after the last item put in";
  for (const ProtoBuf::MailAttachment& attachment : sent.mailAttachment()) EXPECT_EQ(attachment.type(), 1u);
  EXPECT_EQ(sent.mailAttachment()[0].gridIndex(), kIronOrePlace);
  EXPECT_EQ(sent.mailAttachment()[0].num(), 5u);
  EXPECT_EQ(sent.mailAttachment()[1].gridIndex(), kBrothPlace);
  EXPECT_EQ(sent.mailAttachment()[1].num(), 3u);
  EXPECT_FALSE(sent.has_content()) << "a trade carries no body";
  // Sent, the page is cleared: with no goods left, the price gives way to its hint.
  server.Reply(ProtoBuf::WCSendMailRsp());
  player.Settle();
  EXPECT_EQ(page->title->GetText(), "");
  EXPECT_TRUE(player.Sees("Put an item in a slot to ask a price"));
  for (const Ref<sp2dUILabel>& price : {page->gold, page->silver, page->copper}) EXPECT_EQ(price->GetText(), "");
  EXPECT_FALSE(page->item1->hasItem());
  EXPECT_TRUE(page->item1->add->IsActiveInHierarchy()) << "the slot shows its plus again";
}

// Goods may be asked for in diamonds; in gold the copper counts too. A letter needs an addressee and a title.
TEST_F(MailWindow, APriceIsAskedInDiamondsOrInCoinsAndALetterNeedsItsAddresseeAndTitle) {
  const Ref<MailWrite> page = WritePage();
  PutInSlot(page, "Slot1", kIronOrePlace, 5);
  player.Tap("Send");
  EXPECT_EQ(server.Unexpected<ProtoBuf::CWSendMailReq>(), 0) << "nobody to send to";
  EXPECT_EQ(player.Alert(), "");
  page->SetData("Tomas Reed", 500002);
  page->title->SetText("");
  player.Tap("Send");
  EXPECT_EQ(player.Alert(), "Please give the letter a title.");
  player.Type("Title", "Ore");

  // A tap beside the keypad closes it and still presses what it fell on, through the veil behind the keys.
  player.Tap("Diamonds").Tap("DiamondField").Tap("Key2").Tap("Key5");
  RunSeconds(1);
  TapAt(ScreenPointOf(*player.Find("Send")));
  player.Settle();
  EXPECT_FALSE(page->numPanel->IsActiveSelf());
  EXPECT_EQ(player.Alert(), "Send these goods to Tomas Reed for 25/ig992?") << "in diamonds";
  player.Tap("OK");
  const auto inDiamonds = server.Expect<ProtoBuf::CWSendMailReq>();
  EXPECT_EQ(inDiamonds.sellType(), 2u);
  EXPECT_EQ(inDiamonds.sellNum(), 25u);

  player.Tap("Gold").Tap("CopperField").Tap("Key7");
  page->numPanel->Hide();
  player.Tap("Send");
  EXPECT_EQ(player.Alert(), "Send these goods to Tomas Reed for 7/ig991?") << "in copper";
  player.Tap("OK");
  const auto inCoins = server.Expect<ProtoBuf::CWSendMailReq>();
  EXPECT_EQ(inCoins.sellType(), 1u);
  EXPECT_EQ(inCoins.sellNum(), 7u);
}

// A slot opens the bag's tradable goods, with no count until one is chosen; emptied, the slot shows its plus again
// and the list its whole stack.
TEST_F(MailWindow, AnEmptiedSlotGivesItsGoodsBackToTheList) {
  const Ref<MailWrite> page = WritePage();
  EXPECT_TRUE(player.Sees("Pick a contact, or tap a slot to add an item."));
  player.Tap("Slot1/item");
  EXPECT_FALSE(player.CanTap("Max")) << "no count before an item is chosen";
  EXPECT_TRUE(page->bg->IsActiveInHierarchy()) << "the goods lie on their well";
  EXPECT_FALSE(player.Sees("Pick a contact, or tap a slot to add an item."));
  PutInSlot(page, "Slot1", kIronOrePlace, 5);
  EXPECT_FALSE(page->item1->add->IsActiveInHierarchy());
  EXPECT_THAT(player.Texts(WinID::Mail), testing::Contains("40"));
  const auto shownIcon = [&] {
    const Ref<Sprite> icon = page->item1->item->iconObj;
    return icon->GetNode()->IsActiveInHierarchy() ? icon->SpriteName() : "";
  };
  EXPECT_EQ(shownIcon(), "ore_iron");
  player.Tap("Slot1/item");  // a tap on a full slot empties it for another choice
  EXPECT_TRUE(page->item1->add->IsActiveInHierarchy()) << "the plus of an empty slot";
  EXPECT_EQ(shownIcon(), "");
  EXPECT_THAT(player.Texts(WinID::Mail), testing::Contains("45"));
  EXPECT_THAT(player.Texts(WinID::Mail), testing::Not(testing::Contains("40")));

  // A new choice starts its count at one, whatever the last one took.
  PutInSlot(page, "Slot1", kIronOrePlace, 5);
  player.Tap("Slot2/item");
  page->addItem->SelIndex(0, mails.GetItemByGid(kBrothPlace));
  EXPECT_EQ(page->addItem->num->GetText(), "1");
  page->addItem->CommitClick();
  player.Settle();
  EXPECT_EQ(page->item2->bagItem->num, 1);
  page->item1->DelItem();
  page->item2->DelItem();

  // A whole stack left the list; emptied, its slot puts it back.
  PutInSlot(page, "Slot1", kBrothPlace, 3);
  ASSERT_FALSE(mails.GetItemByGid(kBrothPlace));
  page->item1->DelItem();
  ASSERT_TRUE(mails.GetItemByGid(kBrothPlace));
  EXPECT_EQ(mails.GetItemByGid(kBrothPlace)->num, 3);
}

// A slot tapped while the contacts are open puts the item panel in their place. The panel ticks only the item chosen,
// takes a typed count up to the stack, and once OK is pressed closes the count and offers the next empty slot.
TEST_F(MailWindow, TheItemPanelTicksTheChoiceTakesATypedCountAndOffersTheNextSlot) {
  const Ref<MailWrite> page = WritePage();
  player.Tap("Contacts");
  server.Settle();
  player.Tap("Slot1/item");
  EXPECT_FALSE(page->contacts->GetNode()->IsActiveInHierarchy());
  ASSERT_TRUE(page->addItem->GetNode()->IsActiveInHierarchy());
  Ref<MailBagItemData> ore;
  Ref<MailBagItemData> broth;
  for (const Ref<MailBagItemData>& cell :
       page->addItem->container->GetNode()->GetComponentsInChildren<MailBagItemData>()) {
    const Ptr<BagItem> item = As<BagItem>(cell->m_Data);
    if (item && item->gid == kIronOrePlace) ore = cell;
    if (item && item->gid == kBrothPlace) broth = cell;
  }
  ASSERT_TRUE(ore && broth);
  player.Tap(broth->GetNode());
  player.Tap(ore->GetNode());
  EXPECT_TRUE(ore->m_CheckIcon->IsActiveSelf());
  EXPECT_FALSE(broth->m_CheckIcon->IsActiveSelf()) << "only the chosen item is ticked";

  EXPECT_EQ(page->addItem->item->iconObj->SpriteName(), "ore_iron") << "the count box shows the item chosen";
  player.Tap("CountField");
  ASSERT_TRUE(page->addItem->numPanel->IsActiveSelf());
  player.Tap("Key9").Tap("Key9");
  EXPECT_EQ(page->addItem->num->GetText(), "45") << "no more than the stack";
  RunSeconds(1);
  TapAt(ScreenPointOf(*player.Find("OK")));
  player.Settle();
  EXPECT_FALSE(page->addItem->numPanel->IsActiveSelf()) << "a tap on OK beside the keypad closes it and is taken";
  EXPECT_FALSE(player.CanTap("Max")) << "the count box closes";
  EXPECT_TRUE(page->item2->bgsel->IsActiveSelf()) << "the next slot is offered";
  EXPECT_FALSE(page->item3->bgsel->IsActiveSelf());
}

// Leaving the write page forgets the letter begun there, and gives its goods back.
TEST_F(MailWindow, LeavingTheWritePageForgetsTheLetter) {
  const Ref<MailWrite> page = WritePage();
  player.Type("To", "Ada Brook").Type("Title", "Ore").Type("Body", "Cheap.");
  PutInSlot(page, "Slot1", kIronOrePlace, 5);
  player.Tap("Contacts");
  server.Settle();
  player.Tap("Inbox");
  server.Settle();
  player.Tap("Write");
  EXPECT_TRUE(player.Sees("Pick a contact, or tap a slot to add an item.")) << "the side panels start closed";
  EXPECT_FALSE(page->contacts->GetNode()->IsActiveInHierarchy());
  EXPECT_FALSE(page->bg->IsActiveInHierarchy());
  EXPECT_EQ(page->title->GetText(), "");
  EXPECT_EQ(page->sender->GetText(), "");
  EXPECT_EQ(page->content->GetText(), "");
  EXPECT_FALSE(page->item1->hasItem());
  EXPECT_EQ(mails.GetItemByGid(kIronOrePlace)->num, 45);
  EXPECT_TRUE(player.Sees("Put an item in a slot to ask a price"));
}

// Back from the write page the inbox opens its first letter again; closed on the write page, the window opens again
// on the inbox.
TEST_F(MailWindow, TheInboxComesBackOnItsFirstLetter) {
  Deliver({Head(1, kPlayer, "First", Now() - 100, true), Head(2, kPlayer, "Second", Now() - 200, true)});
  OpenInbox();
  player.Tap("Second");
  server.Reply(Details(server.Expect<ProtoBuf::CWAskMailReq>().mailId(), "The second."));
  player.Tap("Write");
  player.Tap("Inbox");
  EXPECT_EQ(server.Expect<ProtoBuf::CWAskMailReq>().mailId(), 1u);
  server.Settle();

  player.Tap("Write");
  player.Close(WinID::Mail);
  player.Open(WinID::Mail);
  server.Reply(Details(server.Expect<ProtoBuf::CWAskMailReq>().mailId(), "The first again."));
  server.Settle();
  EXPECT_EQ(player.Window<MailUI>(WinID::Mail)->group->SelectedIndex(), 0);
  EXPECT_TRUE(player.Sees("The first again."));
  EXPECT_TRUE(player.CanTap("Delete all"));
  EXPECT_FALSE(player.CanTap("Send"));
}

// A letter deleted above the chosen one leaves the mark on the chosen one alone.
TEST_F(MailWindow, TheChosenLetterStaysMarkedWhenOneAboveItGoes) {
  Deliver({Head(1, kPlayer, "First", Now() - 100, true), Head(2, kPlayer, "Second", Now() - 200, true),
           Head(3, kPlayer, "Third", Now() - 300, true)});
  OpenInbox();
  player.Tap("Third");
  server.Reply(Details(server.Expect<ProtoBuf::CWAskMailReq>().mailId(), "Old."));
  server.Settle();
  ASSERT_EQ(mails.SelID, 3);
  ProtoBuf::WCDeleteMailRsp gone;
  gone.idList().Add(1);
  server.Push(gone);
  server.Settle();
  int marked = 0;
  for (const Ref<MailItemData>& row : Scene::FindComponents<MailItemData>()) {
    if (!row->GetNode()->IsActiveInHierarchy() || !row->bgsel->IsActiveSelf()) continue;
    ++marked;
    EXPECT_EQ(row->mailID, 3);
  }
  EXPECT_EQ(marked, 1);

  // A new list that no longer holds the chosen letter leaves no row marked when the rows are bound again.
  Deliver({Head(2, kPlayer, "Second", Now() - 200, true)});
  ProtoBuf::WCNewMailNotify notice;
  notice.set_mailHead(Head(4, kPlayer, "Fourth", Now()));
  server.Push(notice);
  server.Settle();
  int shown = 0;
  for (const Ref<MailItemData>& row : Scene::FindComponents<MailItemData>()) {
    if (!row->GetNode()->IsActiveInHierarchy()) continue;
    ++shown;
    EXPECT_FALSE(row->bgsel->IsActiveSelf()) << row->mailID;
  }
  EXPECT_EQ(shown, 2);
}

// Only goods that may be traded are offered: bound ones stay in the bag.
TEST_F(MailWindow, BoundGoodsAreNotOffered) {
  ProtoBuf::ItemProtoInfo bound;
  bound.set_item_id(kIronOre);
  bound.set_item_num(4);
  bound.set_bind(true);
  const std::optional<int> place = SandboxBag::Of(server).FreePlace();
  ASSERT_TRUE(place);
  bound.set_index(static_cast<uint32_t>(*place));
  SandboxBag::Of(server).Put(server, bound);
  server.Settle();
  WritePage();
  player.Tap("Slot1/item");
  EXPECT_TRUE(mails.GetItemByGid(kIronOrePlace)) << "the ore that may be traded";
  EXPECT_FALSE(mails.GetItemByGid(static_cast<uint32_t>(*place))) << "the bound ore";
  List<uint32_t> tradable;
  for (const Ptr<BagItem>& item : BagMgr::Inst().AllBagLibrary()->mList) {
    if (item && item->isMarket()) tradable.Insert(0, item->gid);
  }
  List<uint32_t> offered;
  for (const Ptr<BagItem>& item : mails.Datalist()) offered.Add(item->gid);
  EXPECT_EQ(offered, tradable) << "every tradable item, the bag's last first";
}

// The count stays between one and the stack: minus stops at one, and a typed nought puts one in the slot.
TEST_F(MailWindow, TheCountStaysBetweenOneAndTheStack) {
  const Ref<MailWrite> page = WritePage();
  player.Tap("Slot1/item");
  page->addItem->SelIndex(0, mails.GetItemByGid(kIronOrePlace));
  player.Tap("+").Tap("+");
  EXPECT_EQ(page->addItem->num->GetText(), "3");
  player.Tap("-");
  EXPECT_EQ(page->addItem->num->GetText(), "2");
  player.Tap("-").Tap("-");
  EXPECT_EQ(page->addItem->num->GetText(), "1");
  player.Tap("CountField").Tap("KeyClear").Tap("Key0");
  EXPECT_EQ(page->addItem->num->GetText(), "0");
  page->addItem->numPanel->Hide();
  player.Tap("OK");
  player.Settle();
  ASSERT_TRUE(page->item1->hasItem());
  EXPECT_EQ(page->item1->bagItem->num, 1);
  EXPECT_EQ(mails.GetItemByGid(kIronOrePlace)->num, 44);
}

// One slot is marked at a time, and the contacts take the mark and the item panel away. A filled slot offers the next
// empty one round the row, and with all three full none is offered.
TEST_F(MailWindow, OneSlotIsMarkedAtATimeAndTheNextEmptyOneIsOffered) {
  const Ref<MailWrite> page = WritePage();
  const List<Ref<MailWriteItem>> slots{page->item1, page->item2, page->item3};
  const auto marked = [&] {
    std::vector<int> which;
    for (int i = 0; i < 3; ++i) {
      if (slots[i]->bgsel->IsActiveInHierarchy()) which.push_back(i + 1);
    }
    return which;
  };
  player.Tap("Slot1/item");
  EXPECT_EQ(marked(), std::vector<int>{1});
  player.Tap("Slot2/item");
  EXPECT_EQ(marked(), std::vector<int>{2});
  player.Tap("Contacts");
  server.Settle();
  EXPECT_EQ(marked(), std::vector<int>{});
  EXPECT_FALSE(page->addItem->GetNode()->IsActiveInHierarchy());
  EXPECT_TRUE(page->contacts->GetNode()->IsActiveInHierarchy());

  PutInSlot(page, "Slot3", kIronOrePlace, 1);
  EXPECT_EQ(marked(), std::vector<int>{1}) << "after the last slot, the first";
  PutInSlot(page, "Slot1", kIronOrePlace, 1);
  EXPECT_EQ(marked(), std::vector<int>{2});
  PutInSlot(page, "Slot2", kIronOrePlace, 1);
  EXPECT_EQ(marked(), std::vector<int>{});
  EXPECT_EQ(mails.GetItemByGid(kIronOrePlace)->num, 42);
}

// A piece that carries gems asks first whether to take them out, and offers no count.
TEST_F(MailWindow, APieceWithGemsAsksFirst) {
  const Ref<MailWrite> page = WritePage();
  player.Tap("Slot1/item");
  const auto gemmed = MakeBagItem<EquipItem>(190101001, 1, 2);
  gemmed->inlayList = {0, 7};
  page->addItem->SelIndex(0, gemmed);
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("still carries gems"));
  player.Tap("Cancel");
  EXPECT_FALSE(player.CanTap("Max"));
  EXPECT_FALSE(page->item1->hasItem());
}

// Cancelling the count puts nothing in the slot and leaves the stack whole.
TEST_F(MailWindow, CancellingTheCountPutsNothingInTheSlot) {
  const Ref<MailWrite> page = WritePage();
  player.Tap("Slot1/item");
  page->addItem->SelIndex(0, mails.GetItemByGid(kIronOrePlace));
  ASSERT_TRUE(player.CanTap("Max"));
  player.Tap("Cancel");
  EXPECT_FALSE(player.CanTap("Max")) << "the count box closes";
  EXPECT_FALSE(page->item1->hasItem());
  EXPECT_TRUE(page->item1->add->IsActiveInHierarchy());
  EXPECT_EQ(mails.GetItemByGid(kIronOrePlace)->num, 45);
  // Nor does the count box outlast its panel: left open for the contacts, it is closed when the panel comes back.
  page->addItem->SelIndex(0, mails.GetItemByGid(kIronOrePlace));
  ASSERT_TRUE(player.CanTap("Max"));
  player.Tap("Contacts");
  server.Settle();
  player.Tap("Slot1/item");
  ASSERT_TRUE(page->addItem->GetNode()->IsActiveInHierarchy());
  EXPECT_FALSE(player.CanTap("Max"));
}

TEST_F(MailWindow, TheKeypadWritesGroupedDigits) {
  const Ref<MailWrite> page = WritePage();
  page->GoldInputClicked();
  EXPECT_THAT(player.Alert(), HasSubstr("item in a slot first"));
  PutInSlot(page, "Slot1", kIronOrePlace, 1);
  player.Tap("GoldField");
  for (const char* key : {"Key1", "Key2", "Key3", "Key4"}) player.Tap(key);
  EXPECT_EQ(page->gold->GetText(), "1,234");
  player.Tap("KeyDel");
  EXPECT_EQ(page->gold->GetText(), "123");
  for (int i = 0; i < 8; ++i) player.Tap("Key9");
  EXPECT_EQ(page->gold->GetText(), "999999") << "gold stops at its bound";
  player.Tap("KeyClear");
  player.Tap("Key5");
  player.Tap("KeyDel");
  EXPECT_EQ(page->gold->GetText(), "");
  page->numPanel->Hide();
  player.Settle();
  for (const char* field : {"SilverField", "CopperField"}) {
    player.Tap(field).Tap("Key1").Tap("Key5").Tap("Key0");
    page->numPanel->Hide();
    player.Settle();
  }
  EXPECT_EQ(page->silver->GetText(), "99") << "a hundred copper make a silver";
  EXPECT_EQ(page->copper->GetText(), "99");
  player.Tap("DiamondField");
  for (int i = 0; i < 11; ++i) player.Tap("Key8");
  EXPECT_EQ(page->tradeNum->GetText(), "888,888,888") << "nine digits at most";
}

// The keypad has the keyboard while it shows: digits type, Backspace deletes, Return closes it and gives the keyboard
// back, and the digits reach none of the game's keys meanwhile.
TEST_F(MailWindow, TheKeypadTakesTheKeyboardsDigits) {
  const Ref<MailWrite> page = WritePage();
  PutInSlot(page, "Slot1", kIronOrePlace, 1);
  player.Tap("GoldField");
  ASSERT_TRUE(page->numPanel->IsActiveSelf());
  EXPECT_TRUE(Input::IsTyping());
  TypeOnKeyboard("1204");
  EXPECT_EQ(page->gold->GetText(), "1,204");
  player.Press(Key::Backspace);
  EXPECT_EQ(page->gold->GetText(), "120");
  EXPECT_FALSE(player.Shows(WinID::Package)) << "2 is not a shortcut while the keypad types";
  player.Press(Key::Return);
  EXPECT_FALSE(page->numPanel->IsActiveSelf());
  EXPECT_FALSE(Input::IsTyping());
  TypeOnKeyboard("7");
  EXPECT_EQ(page->gold->GetText(), "120") << "a closed keypad takes no more digits";
  player.Tap("DiamondField");
  TypeOnKeyboard("5");
  player.Press(Key::Escape);
  EXPECT_EQ(page->tradeNum->GetText(), "5");
  EXPECT_FALSE(page->numPanel->IsActiveSelf());

  // Its own keys type, take back a digit and clear; a tap beside it closes it.
  player.Tap("GoldField");
  for (const char* key : {"Key9", "Key0", "Key0", "Key1"}) player.Tap(page->numPanel->GetNode()->FindInTree(key));
  EXPECT_EQ(page->gold->GetText(), "9,001") << "a new opening starts afresh";
  player.Tap(page->numPanel->GetNode()->FindInTree("KeyDel"));
  EXPECT_EQ(page->gold->GetText(), "900");
  player.Tap(page->numPanel->GetNode()->FindInTree("KeyClear"));
  EXPECT_EQ(page->gold->GetText(), "");
  player.Tap(page->numPanel->GetNode()->FindInTree("Key3"));
  EXPECT_EQ(page->gold->GetText(), "3");
  TypeOnKeyboard("90");
  EXPECT_EQ(page->gold->GetText(), "390") << "the keyboard's first and last digits";
}

SWEEP_WINDOW(Mail) {
  ProtoBuf::WCGetMailItemListRsp list;
  MailHead trade = Head(1, kTrade, "Ore for sale", GameData::Inst().CurTime() - 100);
  trade.set_has_attach(1);
  list.mailHead().Add(trade);
  list.mailHead().Add(Head(2, kSystem, "Welcome", GameData::Inst().CurTime() - 60, true));
  MailMgr::Inst().ResponseMailItemList(list);
  return New<WinMailParam>();
}

TEST_F(MailWindow, TheInboxAndTheWritePageFitASmallScreen) {
  const OffScreen small(854, 480);
  Deliver({Head(1, kPlayer, "Market day", Now() - 3600), Head(2, kSystem, "Welcome", Now() - 60)});
  OpenInbox("The town council greets you.");
  Photograph("mail-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  player.Tap("Write");
  Photograph("mail-write-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
}

// The server hands a letter's goods over while the bag has a free grid for each, its last free grid too, and keeps
// the letter's goods when it has none. A quest item held lies beyond the grids and takes none of them.
TEST_F(InWorld, ALettersGoodsTakeTheBagsLastFreeGridButNoneBeyond) {
  constexpr uint32_t kRose = 180109031;  // not in the starting bag
  constexpr uint32_t kWolfPelt = 180103001;
  constexpr uint32_t kLetterRead = 2;
  SandboxBag& bag = SandboxBag::Of(server);
  ASSERT_EQ(SandboxBag::LabelOf(kWolfPelt), SandboxBag::kQuestLabel);
  ProtoBuf::ItemProtoInfo pelt;
  pelt.set_item_id(kWolfPelt);
  pelt.set_item_num(1);
  ASSERT_TRUE(bag.Gain(server, pelt));
  const auto freeGrids = [&] {
    int free = 0;
    for (int place = 1; place <= bag.Grids(); ++place) free += bag.items.contains(place) ? 0 : 1;
    return free;
  };
  while (freeGrids() > 1) {
    ProtoBuf::ItemProtoInfo ore;
    ore.set_index(*bag.FreePlace());
    ore.set_item_id(kIronOre);
    ore.set_item_num(1);
    bag.Put(server, ore);
  }
  const auto send = [this] {
    SandboxLetter letter;
    letter.head.set_type(kSystem);
    letter.head.set_has_attach(1);
    ProtoBuf::ItemProtoInfo rose;
    rose.set_item_id(kRose);
    rose.set_item_num(1);
    letter.items.Add(rose);
    const uint32_t id = SandboxMail::Of(server).Deliver(server, letter).head.mailId();
    server.Settle();
    MailMgr::Inst().RequestAttachMail(static_cast<int32_t>(id));
    server.Settle();
    player.Settle();
    return SandboxMail::Of(server).Find(id)->head.fetch() == 1;
  };
  EXPECT_TRUE(send()) << "the last free grid takes it";
  EXPECT_EQ(bag.Held(kRose), 1);
  EXPECT_EQ(SandboxMail::Of(server).letters.rbegin()->second.head.status(), kLetterRead)
      << "taking its goods reads the letter";
  EXPECT_FALSE(send()) << "no grid is left";
  EXPECT_EQ(bag.Held(kRose), 1);
}

// A trade letter is paid from its own purse: one that the purse cannot pay is refused in that currency's words, and
// its goods stay in the letter.
TEST_F(InWorld, ATradeLetterThatThePurseCannotPayIsRefusedInItsCurrency) {
  constexpr uint32_t kInGold = 1, kInDiamonds = 2;
  SandboxWorld& world = SandboxWorld::Of(server);
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 5);
  world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, 5);
  server.Settle();
  std::vector<std::string> refusals;
  for (const uint32_t currency : {kInGold, kInDiamonds}) {
    SandboxLetter letter;
    letter.head.set_type(kTrade);
    letter.head.set_has_attach(1);
    letter.sellType = currency;
    letter.sellNum = 6;
    ProtoBuf::ItemProtoInfo ore;
    ore.set_item_id(kIronOre);
    ore.set_item_num(1);
    letter.items.Add(ore);
    const uint32_t id = SandboxMail::Of(server).Deliver(server, letter).head.mailId();
    server.Settle();
    MailMgr::Inst().RequestAttachMail(static_cast<int32_t>(id));
    server.Settle();
    player.Settle();
    refusals.push_back(player.Alert());
    EXPECT_EQ(SandboxMail::Of(server).Find(id)->head.fetch(), 0u);
  }
  EXPECT_THAT(refusals, testing::ElementsAre("You do not have enough gold.", "You do not have enough diamonds."));
}

// The server itself refuses a letter with no title, or an ordinary one with no words, whatever a client sends.
TEST_F(InWorld, TheServerRefusesALetterWithNoTitleOrNoWords) {
  std::vector<std::string> answers;
  for (const auto& [title, words] : {std::pair{"", "Hello."}, std::pair{"Hello", ""}}) {
    MailItem letter;
    letter.mailType = MailType::Normal;
    letter.title = title;
    letter.content = words;
    letter.destPlayerName = "Ada Brook";
    MailMgr::Inst().RequestSendMail(letter);
    server.Settle();
    player.Settle();
    answers.push_back(player.Alert());
    UIMgr::Inst().ExitAllAlert();
    player.Settle();
  }
  EXPECT_THAT(answers, testing::ElementsAre("The title is too long, or empty.", "The letter is too long, or empty."));
}

// A letter opened shows its goods, and taking every letter's goods at once tells the client which letters it emptied.
TEST_F(InWorld, TakingAllGoodsAtOnceMarksTheLettersTaken) {
  SandboxLetter letter;
  letter.head.set_type(kSystem);
  letter.head.set_has_attach(1);
  ProtoBuf::ItemProtoInfo ore;
  ore.set_item_id(kIronOre);
  ore.set_item_num(1);
  letter.items.Add(ore);
  const uint32_t id = SandboxMail::Of(server).Deliver(server, letter).head.mailId();
  server.Settle();
  player.Settle();
  const Ptr<MailItem> shown = MailMgr::Inst().MailInfo()->Find(static_cast<int32_t>(id));
  ASSERT_TRUE(shown);
  EXPECT_FALSE(shown->fetch);
  // Opened, it shows its goods.
  MailMgr::Inst().RequestMailInfo(static_cast<int32_t>(id));
  server.Settle();
  player.Settle();
  ASSERT_EQ(shown->Items().Count(), 1);
  EXPECT_EQ(shown->Items()[0]->ID, static_cast<int>(kIronOre));
  MailMgr::Inst().RequestAllAttachMail();
  server.Settle();
  player.Settle();
  EXPECT_TRUE(shown->fetch);
}

}  // namespace
}  // namespace kelm
