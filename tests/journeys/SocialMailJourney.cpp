// Mail and renaming from the player's side: the dot of an unread letter, reading and taking a reward, deleting,
// writing to a friend and hearing back, selling goods by a trade letter and being paid, answering a bot's trade, and
// giving the hero a new name.
#include <gmock/gmock.h>

#include "engine/toolkit/controls/TextInput.h"
#include "features/bag/BagMgr.h"
#include "features/mail/MailItem.h"
#include "features/mail/MailLibrary.h"
#include "features/mail/MailMgr.h"
#include "features/mail/rename/UIChangeName.h"
#include "features/mail/windows/MailUI.h"
#include "features/mail/windows/WinMailParam.h"
#include "features/mail/write/MailAddItemUI.h"
#include "features/mail/write/MailWrite.h"
#include "features/trade/windows/WinMallParam.h"
#include "protocol/Attributes.h"
#include "protocol/Chat.h"
#include "protocol/Combat.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/parts/NumInputPanel.h"
#include "world/actors/GameData.h"
#include "world/actors/Property.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr uint32_t kIronOrePlace = 5;
constexpr uint32_t kMoonpetalPlace = 6;
constexpr uint32_t kRenameScroll = 8400001;

class MailTrip : public InWorld {
 protected:
  MailMgr& mails = MailMgr::Inst();

  Ref<MailUI> Window() { return player.Window<MailUI>(WinID::Mail); }
  Ptr<MailItem> Titled(const std::string& title) const {
    return mails.MailInfo()->mList.Find([&](const Ptr<MailItem>& mail) { return mail->title == title; });
  }
  void Select(const std::string& title) {
    player.Tap(title);
    server.Settle();
  }
  void Give(const Ref<MailWrite>& page, const std::string& slot, uint32_t place, int count) {
    player.Tap(slot + "/item");
    page->addItem->SelIndex(0, mails.GetItemByGid(place));
    page->addItem->MaxClick();
    while (page->addItem->countNum > count) page->addItem->MinusClick();
    page->addItem->CommitClick();
    player.Settle();
  }
  uint32_t Gold() { return SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD); }
};

JOURNEY(MailTrip, SocialMail) {
  // The letters of a new role: a reward from the town, one read and one unread.
  Await("the mailbox", [&] { return mails.MailInfo()->GetItemCount() == 3; });
  for (const Ptr<MailItem>& mail : mails.MailInfo()->mList) {
    EXPECT_GE(int64_t{mail->createTime}, static_cast<int64_t>(Role().info.createTime()))
        << mail->title << " is dated before the role was made";
  }
  player.Close(WinID::Mail);
  EXPECT_TRUE(player.Find("MailDot/redObject")) << "the dot shows while a letter waits";

  player.Tap("Mail");
  server.Settle();
  EXPECT_TRUE(player.Sees("3/100"));
  EXPECT_TRUE(player.Sees("The town council greets you."));
  EXPECT_TRUE(Titled("Welcome to Kelmford")->state);
  player.Shot("mail-0-inbox");

  // The reward: its gold and potions, taken behind the busy indicator.
  const uint32_t goldBefore = Gold();
  player.Tap("Take");
  server.Settle();
  EXPECT_TRUE(Titled("Welcome to Kelmford")->fetch);
  EXPECT_EQ(Gold(), goldBefore + 5000);
  EXPECT_FALSE(player.CanTap("Take"));
  player.Shot("mail-1-taken");

  // Delete all keeps the letter that nobody has read.
  player.Tap("Delete all");
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("Unread letters were kept"));
  EXPECT_EQ(mails.MailInfo()->GetItemCount(), 1);

  // A letter to a friend, who writes back.
  player.Tap("Write");
  const Ref<MailWrite> page = Window()->write;
  const Ptr<SandboxPerson> ada = SandboxPeople::Of(server).Named("Ada Brook");
  page->SetData(ada->name, ada->id);
  player.Type("Title", "Hello there").Type("Body", "See you in the vale, friend.");
  const Ref<Node> body = player.Find("Body");
  EXPECT_GT(body->FindInTree("Text")->Position().y, body->Position().y + 30) << "a letter begins at the top";
  player.Tap("Send");
  // A letter goes as it was written, its blanks and full stop kept.
  EXPECT_EQ(server.Expect<ProtoBuf::CWSendMailReq>().content(), "See you in the vale, friend.");
  server.Settle();
  EXPECT_EQ(page->title->GetText(), "") << "the page clears once the letter is gone";
  LetTimePass(4);
  EXPECT_TRUE(Titled("Re: Hello there")) << "the answer arrives";
  player.Shot("mail-2-written");

  // Goods for a price: five ore and two petals for 1 gold 20 silver.
  Give(page, "Slot1", kIronOrePlace, 5);
  Give(page, "Slot2", kMoonpetalPlace, 2);
  page->SetData(ada->name, ada->id);
  player.Tap("GoldField").Tap("Key1");
  page->numPanel->Hide();
  player.Tap("SilverField").Tap("Key2").Tap("Key0");
  page->numPanel->Hide();
  player.Tap("Send");
  EXPECT_THAT(player.Alert(), HasSubstr("Send these goods"));
  player.Shot("mail-3-trade");
  player.Tap("OK");
  server.Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemFromGID(kIronOrePlace)->num, 40);
  LetTimePass(4);
  // The letter takes the name of the last item put in it.
  const Ptr<MailItem> payment = Titled("Payment for Moonpetal");
  ASSERT_TRUE(payment) << "the buyer pays";
  EXPECT_EQ(
      mails.MailInfo()->mList.Where([](const Ptr<MailItem>& mail) { return mail->title == "Re: Hello there"; }).Count(),
      1)
      << "an answer comes once";
  player.Tap("Inbox");
  Select("Payment for Moonpetal");
  EXPECT_EQ(payment->gold, 12000);
  const uint32_t beforePay = Gold();
  player.Tap("Take");
  server.Settle();
  EXPECT_EQ(Gold(), beforePay + 12000);
  player.Shot("mail-4-paid");

  // A bot's goods for sale: an hour to answer, refused, and then gone.
  EXPECT_EQ(GmVerbs::Run(server, *server.Peer(), "mail", {"trade"}), 0u);
  server.Settle();
  Select("Herbs for sale");
  // An hour to answer, as it counts down from the moment the letter came, in the second before at the latest.
  const bool sameSecond = player.Sees("60:00 left to pay or refuse");
  EXPECT_TRUE(sameSecond || player.Sees("59:59 left to pay or refuse"));
  LetTimePass(1);
  EXPECT_TRUE(player.Sees(sameSecond ? "59:59 left to pay or refuse" : "59:58 left to pay or refuse"));
  player.Tap("Pay");
  EXPECT_THAT(player.Alert(), HasSubstr("pay the seller"));
  player.Tap("Cancel");
  player.Shot("mail-5-offer");
  player.Tap("Refuse");
  server.Expect<ProtoBuf::CWNdrMailReq>();
  LetTimePass(2);
  EXPECT_FALSE(Titled("Herbs for sale"));
}

JOURNEY(MailTrip, SocialRename) {
  ProtoBuf::ItemProtoInfo scroll;
  scroll.set_item_id(kRenameScroll);
  scroll.set_item_num(1);
  SandboxBag::Of(server).Gain(server, scroll);
  server.Settle();
  // From the character sheet, where the player's own name stands.
  player.Tap("Portrait").Tap("Attributes").Tap("ChangeName");
  ASSERT_TRUE(player.Shows(WinID::ChangeName));
  EXPECT_TRUE(player.Find("ItemIcon"));
  player.Type("NewName", "名");
  player.Tap("Rename");
  EXPECT_THAT(player.Alert(), HasSubstr("4 to 14"));
  player.Shot("rename-0-short");
  player.Type("NewName", "Rowena");
  player.Tap("Rename");
  server.Settle();
  EXPECT_EQ(GameData::playerProperty()->name, "Rowena");
  EXPECT_FALSE(player.Shows(WinID::ChangeName));
  EXPECT_EQ(server.State<Accounts>().Playing().info.playername(), "Rowena");
  EXPECT_FALSE(BagMgr::Inst().IsEnoughItemInBag(kRenameScroll, 1)) << "the scroll is used up";

  // Without a scroll, the mall offers one.
  server.ForgetRequests();
  player.Tap("ChangeName");
  player.Type("NewName", "Rowan");
  player.Tap("Rename");
  EXPECT_THAT(player.Alert(), HasSubstr("Rename Scroll"));
  player.Shot("rename-1-offer");
  EXPECT_EQ(server.Unexpected<ProtoBuf::ChangeNameReq>(), 0);
}

}  // namespace
}  // namespace kelm
