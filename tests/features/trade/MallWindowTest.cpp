#include <gmock/gmock.h>

#include <utility>

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/InputManager.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/windows/WinBagParam.h"
#include "features/trade/GiftMallParam.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/TradeRules.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/gifts/GiftMallTips.h"
#include "features/trade/mall/BindMallData.h"
#include "features/trade/mall/MallFashionUI.h"
#include "features/trade/mall/MallInfoDescriptionUI.h"
#include "features/trade/mall/MallInfoTimer.h"
#include "features/trade/mall/MallItem.h"
#include "features/trade/mall/MallMainUI.h"
#include "features/trade/windows/WinMallParam.h"
#include "protocol/Attributes.h"
#include "protocol/Forge.h"
#include "protocol/Records.h"
#include "protocol/Trade.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Layout.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/models/UIModelItemUI.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/widgets/lists/GridItemContainer.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/views/sp2dUIGridView.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RemotePlayer.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr int kHornOffer = 7600001;
constexpr int kPouchOffer = 7600002;
constexpr int kLanternOffer = 7600003;
constexpr int kSalesPage = 200210001;
constexpr uint64_t kMonth = 30 * 86400;

SWEEP_WINDOW(Mall) { return New<WinMallParam>(); }

SWEEP_WINDOW(GiftMallTips) {
  auto param = New<GiftMallParam>();
  param->m_mallData = UIMallMgr::Inst().GetMallInfoByID(kHornOffer);
  param->m_count = 1;
  return param;
}

class MallPanel : public InWorld {
 protected:
  void SetUp() override {
    InWorld::SetUp();
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 1000);
    player.Open(WinID::Mall, New<WinMallParam>());
    server.Settle();
  }
  Ref<MallInfoDescriptionUI> Panel() { return player.Window<MallMainUI>(WinID::Mall)->mallData->infoDescription; }
  void Pick(std::string_view offer) {
    player.Tap(offer);
    server.Settle();
    player.Settle();
  }
  std::string Count() { return Panel()->calculate_num->GetText(); }
};

// A look goes by one name: the looks window names it, and each piece that the mall sells of it bears that name, a
// cut for a woman saying so after it.
TEST_F(MallPanel, EachLookAndThePiecesThatGiveItShareOneName) {
  for (const auto& look : ConfigMgr::Inst().EquipFashion.configs()) {
    for (const auto& piece : look->item) {
      if (piece.ID == 0) continue;
      const auto row = ConfigMgr::GetItemItemCfg(piece.ID);
      ASSERT_TRUE(row) << look->name << " is given by item " << piece.ID << ", which the tables lack";
      EXPECT_TRUE(row->name == look->name || row->name == look->name + " (women's)")
          << "the look " << look->name << " is sold as " << row->name;
    }
  }
}

TEST_F(MallPanel, TheMallAndItsPurchasePanelFitASmallScreen) {
  const OffScreen small(854, 480);
  Pick("Town Crier's Horn");
  Photograph("mall-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
}

// What PAY buys is what the confirmation asked about, whatever arrives while it is open.
TEST_F(MallPanel, ARefreshWhileAConfirmationIsOpenBuysWhatWasConfirmed) {
  Pick("Town Crier's Horn");
  player.Tap("+").Tap("+");
  player.Tap("Buy");
  ASSERT_THAT(player.Alert(), HasSubstr("Town Crier's Horn"));

  Mall_GetTimeRsp time;
  time.set_mall_id(kHornOffer);
  time.set_time(3600);
  time.set_count(4);
  server.Push(time);
  C2C_Mall_Fresh refresh;
  refresh.set_mall_type(kSalesPage);
  server.Push(refresh);
  player.Settle();
  EXPECT_EQ(Panel()->m_clickCount(), 1);  // the panel starts the offer afresh
  Panel()->SetDescription(UIMallMgr::Inst().GetMallInfoByID(kPouchOffer));
  Panel()->set_m_clickCount(7);

  player.Tap("Pay");
  const auto bought = server.Expect<Mall_BuyReq>();
  EXPECT_EQ(bought.mall_id(), static_cast<uint32_t>(kHornOffer));
  EXPECT_EQ(bought.count(), 3u);
  EXPECT_EQ(bought.char_id(), GameData::playerProperty()->id);
}

// The second tap of a double tap on the confirmation's Pay is the same touch: it neither pays again nor goes on to the
// offer that the closed question uncovers. A tap of its own there, later, chooses that offer.
TEST_F(MallPanel, ADoubleTapOnPayBuysOnceAndChoosesNothingUnderIt) {
  player.Tap("Sundries");
  Pick("Moonpetal");
  const int card = Panel()->m_mallData->id;
  player.Tap("Buy");
  const Ref<Node> pay = player.Find("Pay");
  ASSERT_TRUE(pay);
  const Vec2 point = ScreenPointOf(*pay);
  player.DoubleTap("Pay");
  server.Settle();
  player.Settle();
  EXPECT_EQ(server.Expect<Mall_BuyReq>().mall_id(), static_cast<uint32_t>(card));
  EXPECT_EQ(server.Unexpected<Mall_BuyReq>(), 0);
  EXPECT_EQ(Panel()->m_mallData->id, card) << "the second tap chose the offer under the question";
  const Ref<Button> under = InputManager::ButtonAt(point);
  ASSERT_TRUE(under && under->OwnNode().IsWithin(Scene::FindNode("UIMall")->FindInTree("Offers")))
      << "no offer lies under the question's Pay";

  RunSeconds(1);
  TapAt(point);
  player.Settle();
  EXPECT_NE(Panel()->m_mallData->id, card);
}

TEST_F(MallPanel, TheCountIsChangedWithinTheOffersLimits) {
  // Without an offer the buy button is hidden; pressed all the same, it refuses.
  Panel()->OnclickBuy();
  EXPECT_THAT(player.Alert(), HasSubstr("Choose how many first"));
  Panel()->set_m_clickCount(1);
  Panel()->OnclickBuy();
  EXPECT_THAT(player.Alert(), HasSubstr("Pick something first"));
  Pick("Town Crier's Horn");
  // Minus stops at nothing, and nothing is not bought.
  player.Tap("-").Tap("-");
  EXPECT_EQ(Count(), "0");
  player.Tap("Buy");
  EXPECT_THAT(player.Alert(), HasSubstr("Choose how many first"));
  // Plus stops at what is left: five horns a day.
  for (int i = 0; i < 7; ++i) player.Tap("+");
  EXPECT_EQ(Count(), "5");

  // The keypad: no leading nought, three digits at most, the cap, and clearing to nothing.
  EXPECT_TRUE(player.Sees("85"));
  player.Tap("Count");
  EXPECT_EQ(Count(), "");
  EXPECT_FALSE(player.Sees("85")) << "the total starts again from nothing";
  player.Tap("0");
  EXPECT_EQ(Count(), "");
  player.Tap("4");
  EXPECT_EQ(Count(), "4");
  EXPECT_TRUE(player.Sees("68"));
  player.Tap("9");
  EXPECT_EQ(Count(), "5");  // 49 is more than is left
  player.Tap("delete");
  EXPECT_EQ(Count(), "0");
  EXPECT_FALSE(player.Sees("85")) << "nothing typed costs nothing";
  player.Tap("clear");
  EXPECT_EQ(Count(), "0");
  player.Tap("OK");
  EXPECT_EQ(Panel()->m_clickCount(), 0);
  player.Tap("Count").Tap("OK");
  EXPECT_EQ(Count(), "0") << "a keypad closed untouched says nothing is to be bought";

  // Without a limit the stack is the cap.
  Pick("Coin Pouch");
  player.Tap("Count").Tap("1").Tap("2").Tap("3");
  EXPECT_EQ(Count(), "99");
  player.Tap("OK").Tap("Count").Tap("1").Tap("2").Tap("OK");
  EXPECT_EQ(Count(), "12");
  EXPECT_EQ(UIMallMgr::Inst().clickCount, 12);
  EXPECT_TRUE(player.Sees("108"));
  player.Tap("Count").Tap("2").Tap("0").Tap("OK");
  EXPECT_EQ(Count(), "20") << "a nought after a digit counts";

  // Another page forgets the offer, and a keypad left open reads one again.
  player.Tap("Count").Tap("7");
  player.Tap("Materials");
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("Choose something to buy"));
  ASSERT_TRUE(Panel()->calculateUI->IsActiveInHierarchy());
  EXPECT_EQ(Panel()->otherCalculate_num->GetText(), "1");
}

// Enter closes the keypad with its count; other keys leave it open.
TEST_F(MallPanel, EnterClosesTheKeypadWithItsCount) {
  Pick("Coin Pouch");
  player.Tap("Count");
  ASSERT_TRUE(Panel()->calculateUI->IsActiveInHierarchy());
  player.Tap("1").Tap("2").Press(KeyOf('b'));
  EXPECT_TRUE(Panel()->calculateUI->IsActiveInHierarchy()) << "a letter is not an answer";
  player.Press(Key::Return);
  EXPECT_FALSE(Panel()->calculateUI->IsActiveInHierarchy());
  EXPECT_EQ(Count(), "12");
}

// A coin purse in gold, silver and copper is the widest holding there is; the top-up button stays clear of it and of
// the total, and their captions end before them.
TEST_F(MallPanel, TheHoldingAndTotalStayClearOfTheirCaptionsAndTheTopUpButton) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 4'000'000'000u);
  server.Settle();
  player.Tap("Materials");
  server.Settle();
  Pick("Healing Draught");
  player.Tap("Count").Tap("9").Tap("9").Tap("OK");
  const Ref<Node> topUp = player.Find("Top up");
  ASSERT_TRUE(topUp);
  const Node& space = *Panel()->GetNode();
  const Bounds button = SubtreeBounds(*topUp, space);
  for (const Ref<Node>& amount : {Panel()->curItem->GetNode(), Panel()->moneyItem->GetNode()}) {
    const Bounds shown = SubtreeBounds(*amount, space);
    const Vec3 apart = glm::abs(shown.center - button.center) - shown.Extents() - button.Extents();
    EXPECT_TRUE(apart.x > 0 || apart.y > 0) << amount->Name() << " runs under the button";
  }
  ExpectCaptionsEndBeforeWhatFollows(Panel()->GetNode(), {"Total", "You have"}, "the mall");
}

// A gift that the diamonds do not cover is refused before it is sent; a message emptied before sending becomes the
// default one.
TEST_F(MallPanel, AGiftIsPaidForAndAlwaysCarriesAMessage) {
  Pick("Town Crier's Horn");
  player.Tap("+").Tap("Give");
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::GiftMallTips));
  const auto window = player.Window<GiftMallTips>(WinID::GiftMallTips);
  const auto giveTo = [&](std::string_view name) {
    player.Tap(player.Find(name)->Parent()->FindChild("Give"));
    EXPECT_TRUE(window->m_verifyGiftObj->IsActiveSelf());
  };
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 30);  // two at 17 are 34
  server.Settle();
  giveTo("Ada Brook");
  player.Tap(window->m_verifyGiftObj->FindInTree("Give"));
  EXPECT_THAT(player.Alert(), HasSubstr("not have enough"));
  EXPECT_FALSE(window->m_verifyGiftObj->IsActiveSelf());
  player.Tap("Cancel");
  EXPECT_EQ(server.Unexpected<Mall_HandselReq>(), 0);

  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 1000);
  server.Settle();
  giveTo("Ada Brook");
  player.Type("m_massage", "");
  player.Tap(window->m_verifyGiftObj->FindInTree("Give"));
  const auto gift = server.Expect<Mall_HandselReq>();
  EXPECT_EQ(gift.count(), 2u);
  EXPECT_EQ(gift.msg(), "From your friend, for Ada Brook.");
}

// A typed id lists the friend of that id alone; the player's own id is refused.
TEST_F(MallPanel, AFriendSearchedByIdIsListedAlone) {
  Pick("Town Crier's Horn");
  player.Tap("Give");
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::GiftMallTips));
  SandboxPeople& people = SandboxPeople::Of(server);
  for (const auto& [wanted, other] : {std::pair{"Ada Brook", "Oskar Vane"}, {"Oskar Vane", "Ada Brook"}}) {
    SCOPED_TRACE(wanted);
    player.Type("m_input", ToText(people.Get(wanted).id));
    player.Tap("Search");
    EXPECT_TRUE(player.Sees(wanted));
    EXPECT_FALSE(player.Sees(other));
  }
  player.Type("m_input", ToText(GameData::playerProperty()->id));
  player.Tap("Search");
  EXPECT_THAT(player.Alert(), HasSubstr("your own name"));
  player.Type("m_input", "  ");
  player.Tap("Search");
  EXPECT_EQ(player.Alert(), "Type a name to search for.");
}

// A closed offer leaves no gap: the next offer takes its place.
TEST_F(MallPanel, AnOfferThatTheServerClosesLeavesTheListAtTheNextRefresh) {
  const Vec3 pouchAt = player.Find("Coin Pouch")->Position();
  C2C_Mall_Fresh refresh;
  refresh.set_mall_type(kSalesPage);
  MallProtoInfo closed;
  closed.set_mall_id(kPouchOffer);
  closed.set_is_close(1);
  refresh.data().Add(closed);
  server.Push(refresh);
  player.Settle();
  EXPECT_FALSE(player.Sees("Coin Pouch"));
  const Ref<Node> lantern = player.Find("Lantern of the Fair");
  ASSERT_TRUE(lantern);
  EXPECT_LT(glm::length(lantern->Position() - pouchAt), 0.5f);
}

// A purchase redraws the list in place: the cells on screen stay, and the bought offer stays chosen.
TEST_F(MallPanel, APurchaseRedrawsTheListInPlace) {
  Pick("Coin Pouch");
  const Ref<Node> cell = player.Find("Coin Pouch");
  ASSERT_TRUE(cell);
  player.Tap("+").Tap("Buy").Tap("Pay");
  server.Expect<Mall_BuyReq>();
  server.Settle();
  player.Settle();
  EXPECT_TRUE(cell);
  EXPECT_EQ(player.Find("Coin Pouch"), cell);
  EXPECT_EQ(Panel()->sName->GetText(), "Coin Pouch");
  EXPECT_EQ(player.Alert(), "Bought.");
}

// A purchase that leaves less than the same count again would cost turns the total short at once.
TEST_F(MallPanel, APurchaseThatLeavesTooLittleForAsManyAgainShowsTheTotalShort) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 20);  // two pouches, not four
  server.Settle();
  Pick("Coin Pouch");
  player.Tap("+");
  ASSERT_EQ(Count(), "2");
  const auto total = [&] { return Panel()->moneyItem->diamondTxt->GetText(); };
  const std::string affordable = total();
  ASSERT_THAT(affordable, testing::Not(HasSubstr("[")));
  player.Tap("Buy").Tap("Pay");
  server.Expect<Mall_BuyReq>();
  server.Settle();
  player.Settle();
  ASSERT_EQ(player.Alert(), "Bought.");
  EXPECT_EQ(Count(), "1");
  EXPECT_EQ(total(), UIUtility::setTextColor("9", TextType::NoCondition)) << "one pouch costs 9 of the 2 left";
}

// The total typed on the keypad is measured against the purse as the keypad closes, though the purse changed
// while it was open.
TEST_F(MallPanel, TheKeypadClosedMeasuresItsTotalAgainstThePurseOfThatMoment) {
  Pick("Coin Pouch");
  player.Tap("Count").Tap("1").Tap("2");
  const auto total = [&] { return Panel()->moneyItem->diamondTxt->GetText(); };
  ASSERT_EQ(total(), "108");
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 100);
  server.Settle();
  player.Settle();
  player.Tap("OK");
  EXPECT_EQ(Count(), "12");
  EXPECT_EQ(total(), UIUtility::setTextColor("108", TextType::NoCondition)) << "twelve pouches cost more than 100";
}

// The pages that show a figure of their own take the offer list away; a page of offers brings it back.
TEST_F(MallPanel, TheFashionAndMountPagesTakeTheOfferListAway) {
  const Ref<MallMainUI> mall = player.Window<MallMainUI>(WinID::Mall);
  for (const char* page : {"Fashion", "Mounts"}) {
    player.Tap("Sales");
    server.Settle();
    player.Settle();
    ASSERT_TRUE(mall->mallData->GetNode()->IsActiveSelf()) << page;
    ASSERT_TRUE(player.Sees("Town Crier's Horn")) << page;
    player.Tap(page);
    server.Settle();
    player.Settle();
    EXPECT_FALSE(mall->mallData->GetNode()->IsActiveSelf()) << page;
    EXPECT_FALSE(player.Sees("Town Crier's Horn")) << page;
  }
}

// A window over the mall makes it forget the offer chosen in it: shown again, it marks and describes none.
TEST_F(MallPanel, AWindowOverTheMallMakesItForgetTheChosenOffer) {
  Pick("Coin Pouch");
  const Ref<BindMallData> list = player.Window<MallMainUI>(WinID::Mall)->mallData;
  ASSERT_NE(list->currentSel, -1);
  const auto marked = [&] {
    const Ref<MallItem> cell = player.Find("Coin Pouch")->GetComponentInParent<MallItem>();
    return cell && cell->check->IsActiveSelf();
  };
  ASSERT_TRUE(marked());
  const auto sheet = New<WinBagParam>();
  sheet->m_Type = WinBagParam::ModuleType::PlayerAttrsInfo;
  player.Open(WinID::Bag, sheet);
  player.Settle();
  ASSERT_FALSE(list->GetNode()->IsActiveInHierarchy()) << "the mall is covered";
  player.Close(WinID::Bag);
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Mall));
  EXPECT_EQ(list->currentSel, -1);
  EXPECT_FALSE(marked());
  EXPECT_TRUE(Panel()->descriptionSpriteUI->IsActiveSelf()) << "the panel describes no offer";
  EXPECT_FALSE(Panel()->descriptionTextUI->IsActiveSelf());
}

// Shown again from under a window that covered it, the list stays where the player had scrolled it.
TEST_F(MallPanel, AWindowOverTheMallLeavesItsListWhereItWasScrolled) {
  auto sundries = New<WinMallParam>();
  sundries->m_Type = 2;
  player.Open(WinID::Mall, sundries);
  server.Settle();
  player.Settle();
  const Ref<BindMallData> list = player.Window<MallMainUI>(WinID::Mall)->mallData;
  const Ref<sp2dUIGridView> view = As<GridItemContainer>(list->container)->gridView();
  ASSERT_GT(view->ScrollRange(), 0) << "the page scrolls";
  view->SetValue(1);
  player.Settle();
  const auto sheet = New<WinBagParam>();
  sheet->m_Type = WinBagParam::ModuleType::PlayerAttrsInfo;
  player.Open(WinID::Bag, sheet);
  player.Settle();
  ASSERT_FALSE(list->GetNode()->IsActiveInHierarchy()) << "the mall is covered";
  player.Close(WinID::Bag);
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Mall));
  EXPECT_FLOAT_EQ(view->Value(), 1);
}

// Shown again from under a window, the mall leaves its list alone only then: opened afresh after it, it asks the
// server for its page as every opening does.
TEST_F(MallPanel, OpenedAfterBeingCoveredItAsksForItsPageAgain) {
  const auto sheet = New<WinBagParam>();
  sheet->m_Type = WinBagParam::ModuleType::PlayerAttrsInfo;
  player.Open(WinID::Bag, sheet);
  player.Settle();
  player.Close(WinID::Bag);
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Mall));
  player.Close(WinID::Mall);
  server.ForgetRequests();
  player.Open(WinID::Mall, New<WinMallParam>());
  EXPECT_EQ(server.Expect<Mall_AskData>().mall_type(), static_cast<uint32_t>(kSalesPage));
}

// A mall opened again chooses nothing: the panel shows its picture, not the last offer's words.
TEST_F(MallPanel, OpenedAgainThePanelDescribesNoOffer) {
  Pick("Coin Pouch");
  ASSERT_TRUE(Panel()->descriptionTextUI->IsActiveSelf());
  player.Close(WinID::Mall);
  player.Open(WinID::Mall, New<WinMallParam>());
  server.Settle();
  player.Settle();
  EXPECT_FALSE(Panel()->descriptionTextUI->IsActiveSelf());
  EXPECT_TRUE(Panel()->descriptionSpriteUI->IsActiveSelf());
}

// The top-up button opens the purchase window.
TEST_F(MallPanel, TheTopUpButtonAnswers) {
  Pick("Town Crier's Horn");
  player.Tap("Top up");
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::Purchase));
  EXPECT_EQ(player.Alert(), "");
}

TEST_F(MallPanel, TheGiftButtonIsGreyForOffersInBoundDiamonds) {
  Pick("Town Crier's Horn");
  EXPECT_TRUE(player.CanTap("Give"));
  player.Tap("Bound diamonds");
  server.Settle();
  Pick("Mana Draught");
  EXPECT_FALSE(player.CanTap("Give"));
}

// A sold-out offer's Buy reads as unavailable, as its cell does, and a tap on it says why and buys nothing; another
// offer's Buy is as before.
TEST_F(MallPanel, ASoldOutOffersBuyIsGreyAndSaysWhy) {
  const auto buyIsGrey = [&] {
    for (const Ref<Sprite>& sprite : player.Find("buy")->GetComponentsInChildren<Sprite>()) {
      if (sprite->Definition() && !sprite->IsGrey()) return false;
    }
    return true;
  };
  Pick("Lucky Coin");
  EXPECT_FALSE(buyIsGrey());
  player.Tap("Buy").Tap("Pay");
  server.Expect<Mall_BuyReq>();
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Sees("Sold out"));
  EXPECT_TRUE(buyIsGrey());
  player.Tap("Buy");
  EXPECT_EQ(player.Alert(), "Sold out until the next refresh.");
  EXPECT_FALSE(player.CanTap("Pay")) << "nothing to confirm";
  Pick("Coin Pouch");
  EXPECT_FALSE(buyIsGrey());
}

// A sale of a month is more milliseconds than 32 bits hold; it still shows its days.
TEST_F(MallPanel, TimersCountAMonthLongSaleAndAskAgainWhenARefreshEnds) {
  Pick("Lantern of the Fair");
  EXPECT_THAT(player.Texts(WinID::Mall), Contains(HasSubstr("Sale ends in 29d 23h")));
  Mall_GetTimeRsp time;
  time.set_mall_id(kLanternOffer);
  time.set_open_time(kMonth);
  server.Push(time);
  player.Settle();
  EXPECT_THAT(player.Texts(WinID::Mall), Contains(HasSubstr("Sale ends in 30d 0h 0m")));

  Pick("Town Crier's Horn");
  time.set_mall_id(kHornOffer);
  time.set_time(90);
  time.set_count(5);
  server.Push(time);
  player.Settle();
  EXPECT_THAT(player.Texts(WinID::Mall), Contains("Refreshes in 01:30"));
  const int asked = server.Unexpected<Mall_AskData>();
  LetTimePass(89.2f);
  EXPECT_EQ(server.Unexpected<Mall_AskData>(), asked);
  LetTimePass(1.5f);
  EXPECT_EQ(server.Unexpected<Mall_AskData>(), asked + 1);

  // A prefix with no words, or one that keeps its space, gets no second space.
  const Ref<MallInfoTimer> timer = Panel()->refreshTime;
  const auto horn = UIMallMgr::Inst().GetMallInfoByID(kHornOffer);
  for (const std::string prefix : {"", "Soon: "}) {
    timer->Init(horn, prefix);
    timer->SetData(horn);
    RunFrames(1);
    EXPECT_EQ(timer->time->GetText().substr(0, prefix.size() + 1), prefix + "0") << timer->time->GetText();
  }
}

// A fashion's choice names its bonuses and its price; one owned for good is not sold again, and the gift carries the
// chosen offer.
TEST_F(MallPanel, TheFashionPageNamesTheChoicesBonusesAndPrice) {
  player.Tap("Fashion");
  server.Settle();
  const Ref<MallFashionUI> fashion = player.Window<MallMainUI>(WinID::Mall)->fashion;
  player.Tap("Festival Robe (women's)");
  ASSERT_EQ(fashion->MallId, 7600031);
  // The chosen offer's cell alone is marked.
  const auto& offers = fashion->LI->m_ItemDatas;
  ASSERT_GT(offers.Count(), 1);
  for (int i = 0; i < offers.Count(); ++i) {
    const auto cell = fashion->LI->CellAt<MallFashionItemUI>(i);
    ASSERT_TRUE(cell) << i;
    EXPECT_EQ(cell->IMGSelected->IsActiveSelf(),
              cell->LName->GetText().find("Festival Robe (women's)") != std::string::npos)
        << cell->LName->GetText();
  }
  EXPECT_EQ(fashion->LNum0->GetText(), "255");  // 300 at 85
  EXPECT_EQ(fashion->LNum1->GetText(), "255");
  EXPECT_TRUE(fashion->Num0->IsActiveSelf());
  EXPECT_TRUE(fashion->Num1->IsActiveSelf());
  EXPECT_EQ(fashion->LPropertyName[0]->GetText(), "Attack " + UIUtility::HandlerQuilityTxt(2, "+20"));
  EXPECT_EQ(fashion->LPropertyName[1]->GetText(), "Defence " + UIUtility::HandlerQuilityTxt(2, "+15"));
  EXPECT_EQ(fashion->LPropertyName[2]->GetText(), "");

  player.Tap("Give");
  const auto gift = player.Window<GiftMallTips>(WinID::GiftMallTips);
  ASSERT_TRUE(gift && gift->m_sleMallData);
  EXPECT_EQ(gift->m_sleMallData->id, 7600031);
  EXPECT_EQ(UIMallMgr::Inst().clickCount, 1);
  player.Close(WinID::GiftMallTips);

  FashionChangeNotify gained;
  gained.set_operate(1);
  gained.mutable_fashion().set_fashion_id(7600201);
  gained.mutable_fashion().set_left_time(TradeRules::kOwnedForGood);
  server.Push(gained);
  player.Tap("Buy");
  EXPECT_EQ(player.Alert(), "You own this for good already.");
  EXPECT_EQ(server.Unexpected<Mall_BuyReq>(), 0);
}

// The fashion's figure is of the player's own calling from the first offer, which is previewed as the page opens, and
// whatever calling the player had when the page last showed.
TEST_F(MallPanel, TheFashionIsTriedOnThePlayersOwnCallingFromTheFirstOffer) {
  const auto firstLook = [&](uint32_t calling) {
    GameData::playerProperty()->SetAttr(PlayerAttr::P_PROF, calling);
    player.Open(WinID::Mall, New<WinMallParam>());
    server.Settle();
    player.Tap("Fashion");
    server.Settle();
    const Ref<MallFashionUI> fashion = player.Window<MallMainUI>(WinID::Mall)->fashion;
    std::string look = fashion->manActor ? fashion->manActor->GetProperty()->resBody : "";
    player.Close(WinID::Mall);
    return look;
  };
  constexpr uint32_t kPriest = 5;
  constexpr uint32_t kArcher = 4;
  EXPECT_EQ(firstLook(kPriest), "Model/player/festival_priest");
  EXPECT_EQ(firstLook(kArcher), "Model/player/festival_archer");
}

// The filter's list closes on a choice, and on a tap beside it, which chooses nothing.
TEST_F(MallPanel, TheFashionFilterClosesOnAChoiceOrATapBesideIt) {
  player.Tap("Fashion");
  server.Settle();
  const Ref<MallFashionUI> fashion = player.Window<MallMainUI>(WinID::Mall)->fashion;
  const auto open = [&] {
    return std::pair{fashion->buttonContainer->GetNode()->IsActiveSelf(), fashion->buttonbgObj->IsActiveSelf()};
  };
  player.Tap("Filter");
  ASSERT_EQ(open(), std::pair(true, true));
  player.Tap("Female");
  EXPECT_EQ(open(), std::pair(false, false)) << "after a choice";
  EXPECT_EQ(fashion->p_sex, 2);
  player.Tap("Filter");
  ASSERT_EQ(open(), std::pair(true, true));
  player.TapAt({-400, -250});
  EXPECT_EQ(open(), std::pair(false, false)) << "after a tap beside the list";
  EXPECT_EQ(fashion->p_sex, 2);
}

// The figure that tries the clothes on stands where the page keeps its place, and follows that place.
TEST_F(MallPanel, TheFashionFigureFollowsItsPlaceOnThePage) {
  player.Tap("Fashion");
  server.Settle();
  const Ref<MallFashionUI> fashion = player.Window<MallMainUI>(WinID::Mall)->fashion;
  ASSERT_TRUE(fashion->manActor);
  const Ref<UIModelItemUI> view = UIModelToTextureMgr::Inst().GetModelItemUIByIndex(fashion->modelIndex);
  ASSERT_TRUE(view);
  RunFrames(1);
  const Vec3 before = view->modelParent->LocalPosition();
  const Ref<Node> place = fashion->m_modelPictureNode;
  place->SetLocalPosition(place->LocalPosition() + Vec3(60, 0, 0));
  RunFrames(1);
  EXPECT_GT(view->modelParent->LocalPosition().x - before.x, 0.1f) << "the figure moved with its place";
}

// A weapon of another calling is tried on a figure of that calling.
TEST_F(MallPanel, AWeaponIsTriedOnTheFigureOfItsCalling) {
  player.Tap("Fashion");
  server.Settle();
  const Ref<MallFashionUI> fashion = player.Window<MallMainUI>(WinID::Mall)->fashion;
  player.Tap("Weapons");
  server.Settle();
  player.Settle();
  const int own = static_cast<int>(GameData::playerProperty()->prof());
  bool another = false;
  for (int i = 0; i < fashion->LI->m_ItemDatas.Count(); ++i) {
    const auto offer = As<MallInfoItem>(fashion->LI->m_ItemDatas[i]);
    const auto cell = fashion->LI->CellAt<MallFashionItemUI>(i);
    const auto item = offer ? offer->itemConfig() : Row<ItemItemConfig>();
    const auto row = item ? ConfigMgr::GetEquipFashionCfg(ParseInt(Trim(item->functionValue)).value_or(0))
                          : Row<EquipFashionConfig>();
    if (!cell || !row) continue;
    player.Tap(cell->GetNode());
    EXPECT_EQ(fashion->p_prof, row->profession - 1) << row->name;
    another = another || row->profession != own;
  }
  EXPECT_TRUE(another) << "the tab offers a weapon of another calling";
}

// An Assassin tries the festival clothes on, not a figure of another calling.
class FashionOfAnAssassin : public LoggingIn {
 protected:
  FashionOfAnAssassin() {
    Role().SetAttribute(PlayerAttr::P_PROF, 3);
    EnterWorld();
  }
};

TEST_F(FashionOfAnAssassin, ClothesAreTriedOnTheFigureOfThePlayersCalling) {
  player.Open(WinID::Mall, New<WinMallParam>());
  server.Settle();
  player.Tap("Fashion");
  server.Settle();
  const Ref<MallFashionUI> fashion = player.Window<MallMainUI>(WinID::Mall)->fashion;
  for (const auto& [offer, figure] : {std::pair{"Festival Robe", "Model/player/festival_assassin"},
                                      std::pair{"Festival Robe (women's)", "Model/player/festival_assassin_w"}}) {
    player.Tap(offer);
    ASSERT_TRUE(fashion->manActor) << offer;
    EXPECT_EQ(fashion->manActor->GetProperty()->resBody, figure) << offer;
  }
}

}  // namespace
}  // namespace kelm
