#include <algorithm>

#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/tables/Equip.h"
#include "core/events/GameEvent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/toolkit/Graphic.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/windows/BagShowUI.h"
#include "features/trade/auction/AuctionBuyGoodsItem.h"
#include "features/trade/auction/AuctionBuyLevelPanel.h"
#include "features/trade/auction/AuctionBuySearchPanel.h"
#include "features/trade/auction/AuctionBuyView.h"
#include "features/trade/auction/AuctionHouseData.h"
#include "features/trade/auction/AuctionHouseUI.h"
#include "features/trade/auction/AuctionOffShelvesPanel.h"
#include "features/trade/auction/AuctionOtherSellView.h"
#include "features/trade/auction/AuctionSellView.h"
#include "features/trade/auction/AuctionShelvesPanel.h"
#include "features/trade/auction/BuyDialogPanel.h"
#include "features/trade/auction/CategoriesItem.h"
#include "features/trade/auction/LeftCoin.h"
#include "features/trade/windows/WinMallParam.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Forge.h"
#include "protocol/Trade.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxAuction.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxMail.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/features/trade/auction/AuctionPages.h"
#include "tests/support/InWorld.h"
#include "tests/support/Layout.h"
#include "tests/support/Pictures.h"
#include "tests/support/Resources.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/InterfaceRoot.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

using testing::HasSubstr;
using Filter = ProtoBuf::AuctioneerFilterItemReq::FilterType;

constexpr int kMoonpetalPlace = 6;  // seven of them in the sandbox's starting bag
constexpr int kOreId = 180102001;
constexpr int kMoonpetalId = 180102002;
constexpr int kJerkin = 190104002;  // not in a warrior's starting bag

SWEEP_WINDOW(AuctionHouse) { return nullptr; }

class AuctionWindow : public InWorld {
 protected:
  AuctionWindow() { AuctionPages::DearerAtTheShop({kOreId, kMoonpetalId}); }

  void Beside() { AuctionPages::Beside(player); }
  Ref<AuctionHouseUI> Window() { return player.Window<AuctionHouseUI>(WinID::AuctionHouse); }
  Ref<AuctionBuyView> Buying() { return Window()->BuyViewInst; }
  Ref<AuctionSellView> Selling() { return Window()->SellViewInst; }

  ProtoBuf::AuctioneerFilterItemReq OpenFromMarket() {
    player.Tap("Market");
    const auto asked = server.Expect<ProtoBuf::AuctioneerFilterItemReq>();
    server.Settle();
    return asked;
  }

  List<Ref<AuctionBuyGoodsItem>> Rows(const Ref<ItemContainer>& list) { return AuctionPages::Rows(player, list); }

  // The names of the categories that show the chosen look.
  List<std::string> ChosenCategories() {
    List<std::string> chosen;
    for (const auto& look : Buying()->CateList->GetNode()->GetComponentsInChildren<CategoriesItemMode2>()) {
      if (look->GetNode()->IsActiveInHierarchy() && look->Selected->IsActiveSelf()) chosen.Add(look->Txt->GetText());
    }
    return chosen;
  }

  // How each side's tab looks: "on" for the side shown, "off" for the other.
  List<std::string> Tabs() {
    List<std::string> looks;
    for (const auto& tab : Window()->GetNode()->GetComponentsInChildren<OperationCategoriesItem>()) {
      looks.Add(std::string(tab->Selected->IsActiveSelf() ? "on" : "") +
                (tab->UnSelected->IsActiveSelf() ? "off" : ""));
    }
    return looks;
  }

  ProtoBuf::AuctioneerFilterItemReq TapCategory(std::string_view name) {
    player.Tap(name);
    const auto asked = server.Expect<ProtoBuf::AuctioneerFilterItemReq>();
    server.Settle();
    return asked;
  }

  void SetPurse(uint32_t gold, uint32_t diamonds) {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, gold);
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, diamonds);
    server.Settle();
  }

  // Opens the row's tip and picks that action in it.
  void Pick(const Ref<AuctionBuyGoodsItem>& row, std::string_view action) {
    player.Tap(row->GetNode());
    player.Settle();
    player.Tap(action);
  }

  void ChooseForSale(int place) {
    const Ptr<BagItem> item = BagMgr::Inst().GetBagItemFromGID(place);
    const Ptr<ItemOpParam> tip = As<ItemOpParam>(player.Window<BagShowUI>(WinID::BagShow)->TipsCallback(item, 0));
    ASSERT_TRUE(tip);
    ASSERT_EQ(tip->opList, List<ItemOpType>{ItemOpType::Op_AuctionSell});
    tip->opRetn(ItemOpType::Op_AuctionSell, item);
    server.Expect<ProtoBuf::AuctioneerItemPriceReq>();
    server.Settle();
  }

  void OpenSellSide() {
    player.Open(WinID::AuctionHouse);
    server.Settle();
    player.Tap("Sell goods");
    server.Expect<ProtoBuf::AuctioneerMySaleItemListReq>();
    server.Settle();
  }
};

TEST_F(AuctionWindow, TheMarketButtonOpensTheBuySideOnEveryCategoryWithThePurse) {
  SetPurse(1'234'567, 88);
  const auto asked = OpenFromMarket();
  EXPECT_EQ(asked.type(), Filter::NONE);
  EXPECT_EQ(asked.level(), 0u);
  EXPECT_EQ(asked.pageNum(), 0u);
  EXPECT_EQ(asked.charid(), static_cast<int64_t>(SandboxWorld::Of(server).PlayerId()));
  EXPECT_TRUE(Buying()->IsActiveSelf());
  EXPECT_FALSE(Selling()->IsActiveSelf());
  for (const char* category :
       {"Weapons", "Armour", "Jewellery", "Potions", "Gathering", "Crafting", "Growth", "Other", "Watched"}) {
    EXPECT_TRUE(player.Sees(category)) << category;
  }
  EXPECT_EQ(Window()->LGold->GetText(), "123");
  EXPECT_EQ(Window()->LSilver->GetText(), "45");
  EXPECT_EQ(Window()->LDiamond->GetText(), "88");
  EXPECT_EQ(Rows(Buying()->GoodsList).Count(), SandboxAuction::kPageSize);
  EXPECT_EQ(Buying()->TxtPage->GetText(), "1/5");
  player.Shot("auction-buy");
}

// The sell side's headings stand between the bag and the window's right edge, as far from the edge as the window's
// padding.
TEST_F(AuctionWindow, TheSellSideKeepsClearOfTheBagAndTheWindowsEdge) {
  OpenSellSide();
  // The title's bar is as wide as the window.
  const Rect window = Drawn(*Window()->GetNode()->RequireChild("TitleBar"));
  const Rect bag = Drawn(*Selling()->GetNode()->RequireChild("BagContainer"));
  ASSERT_GT(bag.width, 0) << "the bag is shown";
  const Rect heads = Drawn(*Selling()->GetNode()->RequireChild("Heads"));
  EXPECT_LE(heads.Max().x, window.Max().x - 20) << "\"Price of one\" runs into the window's right edge";
  EXPECT_GE(heads.Min().x, bag.Max().x) << "the headings lie over the bag";
}

// The sandbox files each of its listings under its own kind and that kind's category: the potions apart by what
// they restore, and the ore and the herb, which have no kind, among the other goods.
TEST_F(AuctionWindow, TheServerFindsEachListingUnderItsKindAndItsCategory) {
  constexpr uint32_t kHealing = 180101001;
  constexpr uint32_t kMana = 180101002;
  constexpr uint32_t kOre = 180102001;
  constexpr uint32_t kMoonpetal = 180102002;
  std::set<uint32_t> found;
  struct Ear : Object {
    std::set<uint32_t>* found;
    void Hear(const Any& payload) {
      const auto heard = As<AuctionHouseData::AuctionNetData>(payload);
      if (!heard || heard->DataType != AuctionHouseData::AuctionNetDataType::SearchResult) return;
      for (const auto& listing : Cast<ProtoBuf::AuctioneerSearchItemRsp>(heard->Data)->itemInfo()) {
        found->insert(listing.data().item_id());
      }
    }
  };
  const auto ear = New<Ear>();
  ear->found = &found;
  GameEvent::Inst().AddEventListener(enumGameEvent::UIAuctionEvent, {ear.Get(), &Ear::Hear});
  const struct {
    Filter type;
    std::set<uint32_t> listed;
  } cases[] = {
      {Filter::HpYaoShui, {kHealing}},
      {Filter::MpYaoShui, {kMana}},
      {Filter::en_Big_YaoShui, {kHealing, kMana}},
      {Filter::OtherItem, {kOre, kMoonpetal}},
      {Filter::en_Big_Other, {kOre, kMoonpetal}},
  };
  for (const auto& asked : cases) {
    found.clear();
    ProtoBuf::AuctioneerFilterItemReq request;
    request.set_type(asked.type);
    GameNetWork::Inst().SendDataToCenterServer(request);
    server.Expect<ProtoBuf::AuctioneerFilterItemReq>();
    server.Settle();
    player.Settle();
    EXPECT_EQ(found, asked.listed) << static_cast<int>(asked.type);
  }
}

// A listing's level is the level that its item asks; a Moonpetal asks none, and its row leaves the column empty.
TEST_F(AuctionWindow, AListingOfNoLevelLeavesItsLevelEmpty) {
  OpenFromMarket();
  TapCategory("Other");
  const List<Ref<AuctionBuyGoodsItem>> rows = Rows(Buying()->GoodsList);
  const Ref<AuctionBuyGoodsItem> moonpetal = rows.Find([](const Ref<AuctionBuyGoodsItem>& row) {
    return row->auctioneerItemData.data().item_id() == static_cast<uint32_t>(kMoonpetalId);
  });
  ASSERT_TRUE(moonpetal);
  EXPECT_EQ(moonpetal->LLevel->GetText(), "");
  TapCategory("Weapons");
  const List<Ref<AuctionBuyGoodsItem>> weapons = Rows(Buying()->GoodsList);
  ASSERT_FALSE(weapons.IsEmpty());
  EXPECT_EQ(weapons.First()->LLevel->GetText(),
            ToText(ConfigMgr::GetEquipEquipCfg(static_cast<int>(weapons.First()->auctioneerItemData.data().item_id()))
                       ->wearLevel));
}

TEST_F(AuctionWindow, CategoriesFilterTheGoodsAndThePagesTurnWithinTheResult) {
  OpenFromMarket();
  // Only a category that opens a list has an arrow.
  for (const std::string_view name : {"Weapons", "Other", "Watched"}) {
    const Ref<Node> found = player.Find(name);
    ASSERT_TRUE(found) << name;
    const Ref<Node> main = found->Parent();
    EXPECT_EQ(main->RequireChild("UpArrow")->IsActiveSelf() || main->RequireChild("DownArrow")->IsActiveSelf(),
              name == "Weapons")
        << name;
  }
  // An open category points up, a closed one down.
  const auto arrow = [&] {
    const Ref<Node> main = player.Find("Weapons")->Parent();
    const bool up = main->RequireChild("UpArrow")->IsActiveSelf();
    const bool down = main->RequireChild("DownArrow")->IsActiveSelf();
    return up == down ? "both or none" : up ? "up" : "down";
  };
  EXPECT_STREQ(arrow(), "down");
  EXPECT_EQ(TapCategory("Weapons").type(), Filter::en_Big_Equip);
  EXPECT_TRUE(player.Sees("Great swords"));
  EXPECT_STREQ(arrow(), "up");
  const auto swords = TapCategory("Great swords");
  EXPECT_EQ(swords.type(), Filter::DaJian);
  EXPECT_THAT(ChosenCategories(), testing::ElementsAre("Weapons", "Great swords"));
  EXPECT_EQ(swords.pageNum(), 0u);
  EXPECT_EQ(Buying()->TxtPage->GetText(), "1/3");
  // At the first page there is nothing before it.
  player.Tap("BtnPagePrev");
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::AuctioneerFilterItemReq>(), 0);
  player.Tap("BtnPageNext");
  EXPECT_EQ(Buying()->TxtPage->GetText(), "2/3") << "the number turns before the page comes";
  EXPECT_EQ(server.Expect<ProtoBuf::AuctioneerFilterItemReq>().pageNum(), 1u);
  server.Settle();
  EXPECT_EQ(Buying()->TxtPage->GetText(), "2/3");
  player.Tap("BtnPageNext");
  server.Settle();
  EXPECT_EQ(Buying()->TxtPage->GetText(), "3/3");
  EXPECT_EQ(Rows(Buying()->GoodsList).Count(), 2);
  server.ForgetRequests();
  player.Tap("BtnPageNext");
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::AuctioneerFilterItemReq>(), 0);
  EXPECT_EQ(Buying()->TxtPage->GetText(), "3/3");
  player.Tap("BtnPagePrev");
  EXPECT_EQ(Buying()->TxtPage->GetText(), "2/3") << "the number turns before the page comes";
  EXPECT_EQ(server.Expect<ProtoBuf::AuctioneerFilterItemReq>().type(), Filter::DaJian);
  server.Settle();
  EXPECT_EQ(Buying()->TxtPage->GetText(), "2/3");
  player.Shot("auction-swords");

  // The open main category closes again, and the goods stay.
  player.Tap("Weapons");
  server.Settle();
  EXPECT_FALSE(player.Sees("Great swords"));
  EXPECT_STREQ(arrow(), "down");
  EXPECT_EQ(server.Unexpected<ProtoBuf::AuctioneerFilterItemReq>(), 0);
  EXPECT_EQ(Rows(Buying()->GoodsList).Count(), SandboxAuction::kPageSize);
  // and opens at the next tap.
  EXPECT_EQ(TapCategory("Weapons").type(), Filter::en_Big_Equip);
  EXPECT_TRUE(player.Sees("Great swords"));

  // Opened again, the window counts its pages afresh before any answer comes.
  player.Tap("BtnPageNext");
  server.Settle();
  ASSERT_NE(Buying()->TxtPage->GetText(), "1/1");
  player.Close(WinID::AuctionHouse);
  server.Mute<ProtoBuf::AuctioneerFilterItemReq>();
  OpenFromMarket();
  EXPECT_EQ(Buying()->TxtPage->GetText(), "1/1");
}

TEST_F(AuctionWindow, ALevelChoiceAsksAgainAndAnEmptyAnswerSaysSo) {
  OpenFromMarket();
  TapCategory("Weapons");
  player.Tap("BtnLevel");
  EXPECT_TRUE(player.Sees("Level 60"));
  player.Shot("auction-levels");
  player.Tap("Level 20");
  const auto asked = server.Expect<ProtoBuf::AuctioneerFilterItemReq>();
  EXPECT_EQ(asked.level(), 20u);
  EXPECT_EQ(asked.type(), Filter::en_Big_Equip);
  server.Settle();
  EXPECT_EQ(player.Alert(), "Nothing on sale matches.");
  EXPECT_EQ(Buying()->TxtPage->GetText(), "1/1");
  EXPECT_EQ(Buying()->BtnLevelTxt->GetText(), "Level 20");

  // Gathered goods choose single levels, and a new category starts again from all of them.
  TapCategory("Gathering");
  EXPECT_EQ(Buying()->BtnLevelTxt->GetText(), "All levels");
  player.Tap("BtnLevel");
  EXPECT_TRUE(player.Sees("Level 9"));
  EXPECT_FALSE(player.Sees("Level 60"));
}

TEST_F(AuctionWindow, TheNameSearchAndTheFullSearchAskWithWhatWasChosen) {
  OpenFromMarket();
  player.Type("LSearchName", "bow");
  player.Tap("BtnSearch");
  const auto byName = server.Expect<ProtoBuf::AuctioneerSearchItemReq>();
  EXPECT_EQ(byName.itemname(), "bow");
  EXPECT_EQ(byName.type(), ProtoBuf::AuctioneerSearchItemReq::AuctionSearchType::en_searchAll);
  server.Settle();
  const auto found = Rows(Buying()->GoodsList);
  ASSERT_EQ(found.Count(), 1);
  EXPECT_EQ(found[0]->auctioneerItemData.data().item_id(), 190104001u);
  EXPECT_FALSE(Buying()->BtnLevel->IsActiveSelf());

  player.Tap("BtnMore");
  // Each field takes its digits from the pad, which a tap beside it closes.
  AuctionPages::Press(player,
                      {"BtnLevelLowerLimit", "Key3", "Key0", "beside", "BtnLevelUpperLimit", "Key1", "Key0", "beside"});
  player.Tap("Form/BtnSearch");
  EXPECT_EQ(player.Alert(), "The lowest level lies above the highest.");
  EXPECT_EQ(server.Unexpected<ProtoBuf::AuctioneerSearchItemReq>(), 0);
  EXPECT_EQ(Buying()->SearchPanel->ILevelLowerLimit->GetText(), "");

  AuctionPages::Press(player,
                      {"BtnLevelLowerLimit", "Key1", "beside", "BtnLevelUpperLimit", "Key1", "Key0", "beside",
                       "BtnGoldPriceUpperLimit", "Key2", "beside", "BtnSilverPriceUpperLimit", "Key2", "Key5", "Key0"});
  EXPECT_EQ(Buying()->SearchPanel->ISilverPriceUpperLimit->GetText(), "99");
  Beside();
  player.Tap("BtnType").Tap("Warrior gear");
  player.Shot("auction-search");
  player.Tap("Form/BtnSearch");
  const auto full = server.Expect<ProtoBuf::AuctioneerSearchItemReq>();
  EXPECT_EQ(full.levelmin(), 1u);
  EXPECT_EQ(full.levelmax(), 10u);
  EXPECT_EQ(full.moneymax(), 2u * 10'000 + 99 * 100);
  EXPECT_EQ(full.type(), ProtoBuf::AuctioneerSearchItemReq::AuctionSearchType::en_searchZhanShiEquip);
  server.Settle();
  EXPECT_EQ(Rows(Buying()->GoodsList).Count(), SandboxAuction::kPageSize);
  // Its pages repeat the same search.
  player.Tap("BtnPageNext");
  const auto next = server.Expect<ProtoBuf::AuctioneerSearchItemReq>();
  EXPECT_EQ(next.currpage(), 1u);
  EXPECT_EQ(next.moneymax(), full.moneymax());

  // The window comes back without the form or the level choice that were open when it closed.
  server.Settle();
  player.Tap("BtnMore");
  ASSERT_TRUE(Buying()->SearchPanel->IsActiveSelf());
  player.Close(WinID::AuctionHouse);
  OpenFromMarket();
  EXPECT_FALSE(Buying()->SearchPanel->IsActiveSelf());
  TapCategory("Weapons");
  player.Tap("BtnLevel");
  ASSERT_TRUE(Buying()->LevelPanel->IsActiveSelf() || Buying()->LevelSigPanel->IsActiveSelf());
  player.Close(WinID::AuctionHouse);
  OpenFromMarket();
  EXPECT_FALSE(Buying()->LevelPanel->IsActiveSelf() || Buying()->LevelSigPanel->IsActiveSelf());
}

TEST_F(AuctionWindow, BuyingAStackTakesTheCountAndPaysTheTotal) {
  SetPurse(100'000, 0);
  OpenFromMarket();
  TapCategory("Potions");
  const auto rows = Rows(Buying()->GoodsList);
  ASSERT_GE(rows.Count(), 1);
  EXPECT_EQ(rows[0]->auctioneerItemData.price(), 100u);
  EXPECT_FALSE(rows[0]->Item->vocationObj->IsActiveSelf()) << "a potion is for every class";
  EXPECT_EQ(rows[0]->LNum->GetText(), "40");
  Pick(rows[0], "Buy");
  const Ref<BuyDialogPanel> dialog = Buying()->BuyDialog;
  ASSERT_TRUE(dialog->IsActiveSelf());
  EXPECT_EQ(dialog->LDesFunc->GetText(), "40");
  EXPECT_TRUE(dialog->BtnReduce->GetNode()->IsActiveSelf()) << "a stack's count can be changed";
  EXPECT_TRUE(dialog->BtnAdd->GetNode()->IsActiveSelf());
  ASSERT_TRUE(dialog->Item->numObj);
  EXPECT_FALSE(dialog->Item->numObj->GetNode()->IsActiveInHierarchy()) << "the count is the dialog's, not the cell's";
  player.Tap("BtnAdd");
  EXPECT_EQ(dialog->Count(), 2);
  player.Tap("BtnMax");
  EXPECT_EQ(dialog->Count(), 40);
  player.Tap("BtnAdd");
  EXPECT_EQ(dialog->Count(), 40) << "no more than the stack holds";
  EXPECT_EQ(dialog->Total(), 4'000u);
  // Shown in gold and silver, as the listing is priced: a silver piece a potion, 40 silver for the forty.
  EXPECT_EQ(dialog->PriceGold->LSilver->GetText(), "1");
  EXPECT_EQ(dialog->TotalGold->LGold->GetText(), "0");
  EXPECT_EQ(dialog->TotalGold->LSilver->GetText(), "40");
  player.Tap("BNum");
  EXPECT_EQ(dialog->LNum->GetText(), "") << "the pad opens on an empty count";
  player.Tap("Key5").Tap("Key0").Tap("Key0");
  EXPECT_EQ(dialog->Count(), 40);
  EXPECT_EQ(dialog->LNum->GetText(), "40");
  player.Tap("KeyClear");
  EXPECT_EQ(dialog->Count(), 0);
  EXPECT_EQ(dialog->LNum->GetText(), "");
  Beside();
  EXPECT_EQ(dialog->Count(), 1);
  player.Tap("BNum").Tap("Key3");
  Beside();
  player.Shot("auction-buy-dialog");
  const uint32_t potion = rows[0]->auctioneerItemData.data().item_id();
  const int held = SandboxBag::Of(server).Held(potion);
  player.Tap("BtnComfirm");
  const auto bought = server.Expect<ProtoBuf::AuctioneerBuyItemReq>();
  EXPECT_EQ(bought.itemnum(), 3u);
  EXPECT_EQ(bought.itemprice(), 100u);
  EXPECT_EQ(bought.globalId(), rows[0]->auctioneerItemData.globalid());
  server.Settle();
  EXPECT_EQ(player.Alert(), "Done.");
  EXPECT_EQ(SandboxBag::Of(server).Held(potion), held + 3) << "three of the forty";
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD), 100'000u - 300);
  EXPECT_EQ(Window()->LGold->GetText(), "9");
  EXPECT_EQ(Window()->LSilver->GetText(), "97");
  // The page comes again, with what is left.
  server.Expect<ProtoBuf::AuctioneerFilterItemReq>();
  server.Settle();
  EXPECT_EQ(Rows(Buying()->GoodsList)[0]->auctioneerItemData.data().item_num(), 37);
}

TEST_F(AuctionWindow, NoCountBuysNothingAndTheServerRefusesWhatThePurseCannotPay) {
  SetPurse(250, 0);
  OpenFromMarket();
  TapCategory("Potions");
  const auto rows = Rows(Buying()->GoodsList);
  Pick(rows[0], "Buy");
  player.Tap("BtnMax");
  EXPECT_EQ(Buying()->BuyDialog->Count(), 2);
  player.Tap("BNum").Tap("KeyClear");
  Beside();
  player.Tap("BNum").Tap("KeyClear");
  // The pad still open: confirming is the dialog's own button, behind it.
  Buying()->BuyDialog->ComfirmEvent();
  EXPECT_EQ(player.Alert(), "Choose how many first.");
  EXPECT_EQ(server.Unexpected<ProtoBuf::AuctioneerBuyItemReq>(), 0);
  player.Tap("Key5");
  Beside();
  player.Tap("BtnComfirm");
  server.Expect<ProtoBuf::AuctioneerBuyItemReq>();
  server.Settle();
  EXPECT_EQ(player.Alert(), "You do not have enough gold.");
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD), 250u);
}

TEST_F(AuctionWindow, ADearerListingLeadsToTheCheapestOneInTheBuyDialog) {
  SetPurse(1'000'000, 0);
  OpenFromMarket();
  TapCategory("Weapons");
  TapCategory("Great swords");
  player.Tap("BtnPageNext");
  server.Settle();
  const auto dear = Rows(Buying()->GoodsList)[0];
  EXPECT_TRUE(dear->Item->vocationObj->IsActiveSelf()) << "a sword shows its class, once";
  EXPECT_FALSE(dear->ImgProf);
  Pick(dear, "Buy");
  player.Tap("BtnComfirm");
  server.Expect<ProtoBuf::AuctioneerBuyItemReq>();
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("cheaper"));
  player.Shot("auction-cheaper");
  player.Tap("Cancel");
  player.Settle();
  EXPECT_EQ(Buying()->TxtPage->GetText(), "2/3") << "refused, the way to the cheaper one is not taken";
  Pick(dear, "Buy");
  player.Tap("BtnComfirm");
  server.Expect<ProtoBuf::AuctioneerBuyItemReq>();
  server.Settle();
  player.Tap("Go");
  player.Settle();
  const Ref<BuyDialogPanel> dialog = Buying()->BuyDialog;
  ASSERT_TRUE(dialog->IsActiveSelf());
  EXPECT_EQ(dialog->Total(), 200u);
  EXPECT_EQ(AuctionBuyView::CurrentSubCate, CategoriesType::大剑);
  EXPECT_EQ(Buying()->TxtPage->GetText(), "1/3");
  EXPECT_EQ(Buying()->BtnLevelTxt->GetText(), "Level 1");
  EXPECT_TRUE(Rows(Buying()->GoodsList)[0]->Selected->IsActiveSelf());
  player.Tap("BtnComfirm");
  server.Expect<ProtoBuf::AuctioneerBuyItemReq>();
  server.Settle();
  EXPECT_EQ(player.Alert(), "Done.");
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD), 1'000'000u - 200);
  // The way there opened the sub-category under its main one: another of its sub-categories keeps the list open.
  server.Settle();
  server.ForgetRequests();
  TapCategory("Staves");
  EXPECT_TRUE(player.Sees("Great swords"));
  EXPECT_THAT(ChosenCategories(), testing::Contains("Staves"));
}

// A page that shows none of the item still leads to its first listing.
TEST_F(AuctionWindow, TheWayToACheaperListingTakesTheCheapestOfTheItemAndTheFirstOfEqualPrices) {
  SetPurse(1'000'000, 0);
  OpenFromMarket();
  TapCategory("Potions");
  server.Mute<ProtoBuf::AuctioneerBuyItemReq>();
  constexpr uint32_t kDraught = 180101001;
  struct Listing {
    uint64_t id;
    uint32_t item;
    uint64_t price;
  };
  struct Case {
    std::vector<Listing> page;
    uint64_t total;
    uint64_t bought;
  };
  for (const Case& c :
       {Case{{{71, 180101002, 100}, {72, kDraught, 900}, {73, kDraught, 700}, {74, kDraught, 700}}, 700, 73},
        Case{{{75, 180101002, 300}, {76, 180101003, 200}}, 300, 75}}) {
    SCOPED_TRACE(c.bought);
    Pick(Rows(Buying()->GoodsList)[0], "Buy");
    player.Tap("BtnComfirm");
    server.Expect<ProtoBuf::AuctioneerBuyItemReq>();
    ProtoBuf::AuctioneerSearchItemRsp page;
    page.set_pageall(1);
    page.set_currentpage(1);
    for (const Listing& listing : c.page) {
      ProtoBuf::AuctioneerItemData& row = page.itemInfo().Emplace();
      row.set_globalid(listing.id);
      row.set_price(listing.price);
      row.set_moneytype(1);
      row.mutable_data().set_item_id(listing.item);
      row.mutable_data().set_item_num(1);
    }
    ProtoBuf::AuctioneerBuyItemRsp refused;
    refused.set_retCode(static_cast<int>(ERetCode::RET_AUCTIONEER_NOT_THE_CHEAPEST));
    refused.set_itemid(kDraught);
    refused.set_tarPageInfo(page);
    server.Reply(refused);
    player.Tap("Go");
    player.Settle();
    ASSERT_TRUE(Buying()->BuyDialog->IsActiveSelf());
    EXPECT_EQ(Buying()->BuyDialog->Total(), c.total);
    player.Tap("BtnComfirm");
    EXPECT_EQ(server.Expect<ProtoBuf::AuctioneerBuyItemReq>().globalId(), c.bought);
    Buying()->BuyDialog->Hide();
  }
}

TEST_F(AuctionWindow, ACheaperListingThatTheReplyDoesNotShowIsOnlyNamed) {
  OpenFromMarket();
  TapCategory("Potions");
  server.Mute<ProtoBuf::AuctioneerBuyItemReq>();
  Pick(Rows(Buying()->GoodsList)[0], "Buy");
  player.Tap("BtnComfirm");
  server.Expect<ProtoBuf::AuctioneerBuyItemReq>();
  ProtoBuf::AuctioneerBuyItemRsp refused;
  refused.set_retCode(static_cast<int>(ERetCode::RET_AUCTIONEER_NOT_THE_CHEAPEST));
  refused.set_itemid(180101001);
  refused.set_tarPageInfo({});
  server.Reply(refused);
  EXPECT_EQ(player.Alert(), "Someone sells this cheaper.");
  EXPECT_FALSE(player.Sees("Go"));
  EXPECT_FALSE(Buying()->BuyDialog->IsActiveSelf());
}

TEST_F(AuctionWindow, EquipmentCanBeWatchedAndTheWatchedListShowsIt) {
  OpenFromMarket();
  TapCategory("Armour");
  Pick(Rows(Buying()->GoodsList)[0], "Watch");
  EXPECT_EQ(server.Expect<ProtoBuf::AuctioneerAddFocusIdReq>().globalId(),
            Rows(Buying()->GoodsList)[0]->auctioneerItemData.globalid());
  server.Settle();
  EXPECT_EQ(player.Alert(), "Done.");
  EXPECT_TRUE(Rows(Buying()->GoodsList)[0]->IconFocus->IsActiveSelf());
  player.Tap("Armour");
  server.ForgetRequests();
  EXPECT_EQ(TapCategory("Watched").type(), Filter::en_Big_GuanZhu);
  const auto watched = Rows(Buying()->GoodsList);
  ASSERT_EQ(watched.Count(), 1);
  Pick(watched[0], "Unwatch");
  server.Expect<ProtoBuf::AuctioneerDeleteFocusIdReq>();
  server.Settle();
  EXPECT_TRUE(Rows(Buying()->GoodsList).IsEmpty());
  // A potion has no watch.
  TapCategory("Potions");
  player.Tap(Rows(Buying()->GoodsList)[0]->GetNode());
  EXPECT_FALSE(player.Sees("Watch"));
}

// The price rule of a Moonpetal: 40 suggested, 20 to 80, steps of 2 from the fixed 32.
TEST_F(AuctionWindow, AnItemGoesOnSaleAtAPriceOfTheLadderAndComesOffAgain) {
  OpenSellSide();
  EXPECT_EQ(Selling()->LTitle->GetText(), "On sale 0/30");
  ChooseForSale(kMoonpetalPlace);
  const Ref<AuctionShelvesPanel> panel = Selling()->ShelvesPanel;
  ASSERT_TRUE(panel->IsActiveSelf());
  server.Expect<ProtoBuf::AuctioneerSamItemReq>();
  server.Settle();
  EXPECT_EQ(panel->FinalPrice, 40u);
  EXPECT_EQ(panel->DownLimitPrice->LDiamond->GetText(), "20");
  EXPECT_EQ(panel->UpLimitPrice->LDiamond->GetText(), "80");
  EXPECT_TRUE(player.Sees("4"));  // the bots' moonpetals at 4
  player.Tap("BtnPriceAdd").Tap("BtnPriceAdd");
  EXPECT_EQ(panel->FinalPrice, 44u);
  player.Tap("BtnPriceReduce");
  EXPECT_EQ(panel->FinalPrice, 42u);
  player.Tap("BtnMax");
  EXPECT_EQ(panel->Num, 7u);
  EXPECT_EQ(panel->TotalCoin->LDiamond->GetText(), "294");
  EXPECT_EQ(panel->TexCoin->LDiamond->GetText(), "14");
  player.Tap("BtnNumReduce");
  EXPECT_EQ(panel->Num, 6u);
  // The keypad holds the count to the stack, and closed untouched leaves one.
  const Vec2 beside{-600, 330};
  player.Tap("BtnNum").Tap("Key9").Tap("Key9").TapAt(beside);
  EXPECT_EQ(panel->TotalCoin->LDiamond->GetText(), "294");
  player.Tap("BtnNum").TapAt(beside);
  EXPECT_EQ(panel->TotalCoin->LDiamond->GetText(), "42");
  player.Tap("BtnNum").Tap("Key6");
  player.Shot("auction-shelve");
  // With the keypad still up, one tap on the button beside it both closes the keypad and lists the goods.
  player.Tap("BtnShelves");
  const auto sale = server.Expect<ProtoBuf::AuctioneerSaleItemReq>();
  EXPECT_EQ(sale.index(), kMoonpetalPlace);
  EXPECT_EQ(sale.itemnum(), 6);
  EXPECT_EQ(sale.price(), 42u);
  EXPECT_EQ(sale.hour(), 12);
  EXPECT_EQ(sale.type(), ProtoBuf::AuctioneerSaleItemReq::enmoneytype::en_diamod);
  server.Settle();
  EXPECT_EQ(player.Alert(), "On sale: Moonpetal ×6.");
  EXPECT_EQ(Selling()->LTitle->GetText(), "On sale 1/30");
  EXPECT_EQ(BagMgr::Inst().GetBagItemFromGID(kMoonpetalPlace)->num, 1);

  player.Tap(Rows(Selling()->GoodsList)[0]->GetNode());
  const auto offPanel = Selling()->OffShelvesPanel;
  ASSERT_TRUE(offPanel->IsActiveSelf());
  server.Settle();
  EXPECT_EQ(offPanel->LNum->GetText(), "6");
  EXPECT_EQ(offPanel->TotalDiamond->LDiamond->GetText(), "252");
  EXPECT_EQ(offPanel->TexDiamond->LDiamond->GetText(), "12");
  EXPECT_THAT(offPanel->LTime->GetText(), testing::AnyOf("12h 00m", "11h 59m"));
  player.Shot("auction-on-sale");
  player.Tap("BtnOffShelves");
  server.Expect<ProtoBuf::AuctioneerSoldOutReq>();
  server.Settle();
  EXPECT_EQ(Selling()->LTitle->GetText(), "On sale 0/30");
  EXPECT_EQ(BagMgr::Inst().GetBagItemFromGID(kMoonpetalPlace)->num, 7);
  EXPECT_FALSE(offPanel->IsActiveSelf()) << "the listing it showed is gone";
}

// Only a listing in gold (money type 1) is shown in gold; any other type is shown in diamonds.
TEST_F(AuctionWindow, AListingIsShownInGoldOnlyForMoneyTypeOne) {
  const Ptr<SandboxRole> own = server.State<Accounts>().playing;
  ASSERT_TRUE(own);
  ProtoBuf::ItemProtoInfo item;
  item.set_item_id(8400001);
  item.set_item_num(2);
  for (const uint32_t type : {0u, 1u, 2u, 3u}) SandboxAuction::Of(server).ListForRole(server, own, item, 35000, type);
  OpenSellSide();
  const auto rows = Rows(Selling()->GoodsList);
  ASSERT_EQ(rows.Count(), 4);
  const auto offPanel = Selling()->OffShelvesPanel;
  for (const Ref<AuctionBuyGoodsItem>& row : rows) {
    const uint32_t type = row->auctioneerItemData.moneytype();
    SCOPED_TRACE(type);
    player.Tap(row->GetNode());
    server.Settle();
    ASSERT_TRUE(offPanel->IsActiveSelf());
    EXPECT_EQ(offPanel->IMGCoinGold->IsActiveSelf(), type == 1);
    EXPECT_EQ(offPanel->IMGCoinDiamond->IsActiveSelf(), type != 1);
    EXPECT_EQ(offPanel->PGoldSilver->IsActiveSelf(), type == 1) << "the gold and silver figures";
    EXPECT_EQ(offPanel->PDiamond->IsActiveSelf(), type != 1) << "the diamond figures";
    if (type == 1) {
      // Two at 3 gold 50 silver: 7 gold in all, of which the fee's 5% is 35 silver.
      const auto coins = [](const Ref<LeftCoin>& coin) {
        return coin->LGold->GetText() + " " + coin->LSilver->GetText();
      };
      EXPECT_EQ(coins(offPanel->PriceGold), "3 50");
      EXPECT_EQ(coins(offPanel->TotalGold), "7 0");
      EXPECT_EQ(coins(offPanel->TexGold), "0 35");
    }
    player.Tap(offPanel->GetNode()->FindInTree("BtnClose"));
  }
}

TEST_F(AuctionWindow, ThePriceControlsOfTheShelvingPanelStayClearOfTheOtherSellers) {
  OpenSellSide();
  ChooseForSale(kMoonpetalPlace);
  const Ref<AuctionShelvesPanel> panel = Selling()->ShelvesPanel;
  const float others = panel->OtherSellPanel->GetNode()->GetComponentInChildren<Graphic>()->WorldBounds().Min().x;
  for (const char* control : {"BtnPriceAdd", "PriceDiamondField"}) {
    EXPECT_LT(player.Find(control)->GetComponent<BoxCollider>()->WorldBounds().Max().x, others) << control;
  }
  // In gold and silver, the silver and its coin too.
  panel->PGoldSilver->SetActive(true);
  for (const char* control : {"BtnPriceAdd", "PriceSilverField"}) {
    EXPECT_LT(player.Find(control)->GetComponent<BoxCollider>()->WorldBounds().Max().x, others) << control;
  }
  EXPECT_LT(player.Find("PriceSilverField")->GetComponent<BoxCollider>()->WorldBounds().Max().x,
            player.Find("BtnPriceAdd")->GetComponent<BoxCollider>()->WorldBounds().Min().x);
}

TEST_F(AuctionWindow, TheLadderStopsAtTheBoundsAndThePanelRefusesWhatCannotBeSold) {
  OpenSellSide();
  ChooseForSale(kMoonpetalPlace);
  const Ref<AuctionShelvesPanel> panel = Selling()->ShelvesPanel;
  for (int i = 0; i < 25; ++i) player.Tap("BtnPriceAdd");
  EXPECT_EQ(panel->FinalPrice, 80u);
  EXPECT_EQ(player.Alert(), "That is the highest price allowed.");
  for (int i = 0; i < 40; ++i) player.Tap("BtnPriceReduce");
  EXPECT_EQ(panel->FinalPrice, 20u);
  EXPECT_EQ(player.Alert(), "That is the lowest price allowed.");
  // Past the ends of the ladder the price stays at its end, and the step says that it goes no further.
  const Ptr<BagItem> petals = BagMgr::Inst().GetBagItemFromGID(kMoonpetalPlace);
  panel->Init(petals, 500, 0, 1'000, 480);
  for (int i = 0; i < 40; ++i) panel->PriceAddEvent();
  EXPECT_EQ(panel->PriceIndex, AuctionShelvesPanel::kLadderSize - 1);
  EXPECT_EQ(panel->FinalPrice, 650u);
  EXPECT_EQ(player.Alert(), "That is the highest price allowed.");
  player.Close(WinID::Msg);
  for (int i = 0; i < 80; ++i) panel->PriceReduceEvent();
  EXPECT_EQ(panel->PriceIndex, 0);
  EXPECT_EQ(panel->FinalPrice, 350u);
  EXPECT_EQ(player.Alert(), "That is the lowest price allowed.");
  // Prices beyond the int32 range keep their steps.
  panel->Init(petals, 4'000'000'000u, 0, UINT32_MAX, 3'999'999'000u);
  panel->PriceAddEvent();
  EXPECT_EQ(panel->FinalPrice, 4'000'000'250u);
  // A step that would pass a bound stops on it.
  panel->Init(petals, 100, 95, 115, 60);
  panel->PriceAddEvent();
  panel->PriceAddEvent();
  EXPECT_EQ(panel->FinalPrice, 115u);
  panel->Init(petals, 100, 95, 115, 60);
  panel->PriceReduceEvent();
  EXPECT_EQ(panel->FinalPrice, 95u);
  // A fixed price above the suggestion gives no steps.
  panel->Init(petals, 100, 0, 1'000, 120);
  panel->PriceAddEvent();
  EXPECT_EQ(panel->FinalPrice, 100u);
  panel->Init(petals, 40, 20, 80, 32);
  // A typed price keeps below the highest: past it the digits stop. Below the lowest it stands as typed, shown with
  // its own total and fee, and the sale is refused with the lowest named; nothing is sold at a price not shown.
  player.Tap("PriceDiamondField").Tap("KeyClear");
  Beside();
  EXPECT_EQ(panel->FinalPrice, 0u);
  player.Tap("BtnShelves");
  EXPECT_EQ(player.Alert(), "Set a price first.");
  player.Tap("PriceDiamondField").Tap("Key9").Tap("Key9");
  EXPECT_EQ(player.Alert(), "That is the highest price allowed.");
  EXPECT_EQ(panel->FinalPrice, 80u);
  EXPECT_EQ(panel->TexCoin->LDiamond->GetText(), "4") << "the fee of the price that stands";
  Beside();
  server.ForgetRequests();
  player.Tap("PriceDiamondField").Tap("KeyClear").Tap("Key5");
  player.Tap("BtnShelves");
  EXPECT_EQ(player.Alert(), "The lowest price for this is 20 diamonds.");
  EXPECT_EQ(panel->FinalPrice, 5u) << "the typed price is kept";
  EXPECT_EQ(panel->TotalCoin->LDiamond->GetText(), "5");
  EXPECT_EQ(panel->TexCoin->LDiamond->GetText(), "0") << "5% of 5";
  EXPECT_TRUE(panel->IsActiveSelf());
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::AuctioneerSaleItemReq>(), 0) << "sold below the lowest";
  player.Tap("PriceDiamondField").Tap("KeyClear").Tap("Key2").Tap("Key0");
  Beside();
  EXPECT_EQ(panel->FinalPrice, 20u);
  // A refusal says why, and leaves the panel as it was.
  const Ptr<SandboxRole> own = server.State<Accounts>().playing;
  ProtoBuf::ItemProtoInfo other;
  other.set_item_id(8400001);
  other.set_item_num(1);
  for (int i = 0; i < SandboxAuction::kMostOnSale; ++i)
    SandboxAuction::Of(server).ListForRole(server, own, other, 9, 2);
  player.Tap("BtnShelves");
  server.Expect<ProtoBuf::AuctioneerSaleItemReq>();
  server.Settle();
  EXPECT_EQ(player.Alert(), "You have as many listings on sale as you may.");
  EXPECT_TRUE(panel->IsActiveSelf());
  EXPECT_EQ(panel->FinalPrice, 20u);

  AuctionSellView::MySellNum = AuctionSellView::kMostOnSale;
  ChooseForSale(kMoonpetalPlace);
  player.Tap("BtnShelves");
  EXPECT_EQ(player.Alert(), "You have 30 listings on sale already.");
  EXPECT_FALSE(panel->IsActiveSelf());
}

// A step goes from the price shown, typed or not: to the next price of the ladder above or below it (a Moonpetal's
// ladder is 40 and every second diamond around it).
TEST_F(AuctionWindow, APriceStepGoesFromThePriceTypedToTheNextOneOfTheLadder) {
  OpenSellSide();
  ChooseForSale(kMoonpetalPlace);
  const Ref<AuctionShelvesPanel> panel = Selling()->ShelvesPanel;
  server.Settle();
  struct Case {
    const char* typed;
    const char* step;
    uint64_t shown;
  };
  for (const Case& c : {Case{"25", "BtnPriceAdd", 26},
                        {"25", "BtnPriceReduce", 24},
                        {"50", "BtnPriceReduce", 48},
                        {"5", "BtnPriceAdd", 6},
                        {"1", "BtnPriceAdd", 2}}) {
    SCOPED_TRACE(std::string(c.typed) + " " + c.step);
    player.Tap("PriceDiamondField").Tap("KeyClear");
    for (const char* digit = c.typed; *digit; ++digit) player.Tap(std::string("Key") + *digit);
    Beside();
    player.Tap(c.step);
    EXPECT_EQ(panel->FinalPrice, c.shown);
    EXPECT_EQ(panel->LPriceDiamond->GetText(), ToText(c.shown));
  }
  // Below the lowest a step still goes from the price shown, and the sale is refused with the lowest named.
  player.Tap("BtnShelves");
  EXPECT_EQ(player.Alert(), "The lowest price for this is 20 diamonds.");
  // Down from there goes no lower, and says so: the ladder's prices below it are below the lowest too.
  player.Tap("BtnPriceReduce");
  EXPECT_EQ(player.Alert(), "That is the lowest price allowed.");
  EXPECT_EQ(panel->FinalPrice, 2u);
  // Typed at the highest, up says so; down goes one step below it.
  player.Tap("PriceDiamondField").Tap("KeyClear").Tap("Key8").Tap("Key0");
  Beside();
  player.Tap("BtnPriceAdd");
  EXPECT_EQ(player.Alert(), "That is the highest price allowed.");
  player.Tap("BtnPriceReduce");
  EXPECT_EQ(panel->FinalPrice, 78u);
  player.Tap("BtnShelves");
  EXPECT_EQ(server.Expect<ProtoBuf::AuctioneerSaleItemReq>().price(), 78u);
}

TEST_F(AuctionWindow, ABotBuysTheListingAfterAWhileAndPaysLessTheTax) {
  SetPurse(0, 10);
  OpenSellSide();
  ChooseForSale(kMoonpetalPlace);
  player.Tap("BtnMax").Tap("BtnShelves");
  server.Expect<ProtoBuf::AuctioneerSaleItemReq>();
  server.Settle();
  EXPECT_EQ(Selling()->LTitle->GetText(), "On sale 1/30");
  LetTimePass(SandboxAuction::kBotBuysAfter + 1);
  server.Settle();
  // 7 at 40 is 280, less 5%; a letter says what sold and for how much.
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND), 10u + 266);
  EXPECT_EQ(Window()->LDiamond->GetText(), "276");
  const auto& letters = SandboxMail::Of(server).letters;
  ASSERT_FALSE(letters.empty());
  const SandboxLetter& sold = letters.rbegin()->second;
  EXPECT_EQ(sold.head.topic().str(), "Sold at the auction house");
  EXPECT_EQ(sold.content.str(),
            "Your 7 Moonpetal sold for 280 diamonds. The house's fee of 5% came to 14 diamonds, so you received 266 "
            "diamonds.");
  player.Tap("Buy goods").Tap("Sell goods");
  server.Settle();
  EXPECT_EQ(Selling()->LTitle->GetText(), "On sale 0/30");
  EXPECT_THAT(Tabs(), testing::ElementsAre("off", "on"));
}

// The fee that the panel shows is the one the house takes and the letter names, for any price: the house never takes
// more than its rate, so a small sale keeps all of its price.
TEST_F(AuctionWindow, TheSaleLetterTakesTheFeeThatThePanelShowed) {
  SetPurse(0, 10);
  OpenSellSide();
  const Ref<AuctionShelvesPanel> panel = Selling()->ShelvesPanel;
  uint32_t held = 10;
  for (const char* price : {"39", "21"}) {
    SCOPED_TRACE(price);
    ChooseForSale(kMoonpetalPlace);
    player.Tap("PriceDiamondField").Tap("KeyClear");
    for (const char* digit = price; *digit != 0; ++digit) player.Tap(std::string("Key") + *digit);
    Beside();
    const std::string total = panel->TotalCoin->LDiamond->GetText();
    const std::string fee = panel->TexCoin->LDiamond->GetText();
    EXPECT_EQ(total, price);
    EXPECT_EQ(fee, "1") << "5% of " << price;
    player.Tap("BtnShelves");
    server.Settle();
    LetTimePass(SandboxAuction::kBotBuysAfter + 1);
    server.Settle();
    player.Settle();
    held += std::stoul(total) - std::stoul(fee);
    EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND), held);
    const auto& letters = SandboxMail::Of(server).letters;
    ASSERT_FALSE(letters.empty());
    EXPECT_EQ(
        letters.rbegin()->second.content.str(),
        Format("Your Moonpetal sold for {0} diamonds. The house's fee of 5% came to 1 diamond, so you received {1} "
               "diamonds.",
               total, std::stoul(total) - 1));
  }
}

// The house prices by what the shop pays, a diamond for each silver piece of it and never less than one diamond: a
// ring that the shop buys for 35 copper is suggested at 4 diamonds, and a cheap draught at one.
TEST_F(AuctionWindow, ASaleIsPricedInDiamondsAtWhatThePieceIsWorthInCoins) {
  struct Case {
    uint32_t item, refine;
    SandboxPriceRule rule;
  };
  const Case cases[] = {
      {190101003, 0, {.sellPrice = 4, .minPrice = 2, .maxPrice = 8, .fixPrice = 3}},     // Copper Ring, 35 copper
      {193401003, 0, {.sellPrice = 16, .minPrice = 8, .maxPrice = 32, .fixPrice = 12}},  // Circlet of Renown, 160
      {190101003, 10, {.sellPrice = 7, .minPrice = 3, .maxPrice = 14, .fixPrice = 5}},   // refined ten times
      {180101001, 0, {.sellPrice = 1, .minPrice = 1, .maxPrice = 2, .fixPrice = 0}},     // Healing Draught, 5
  };
  for (const Case& c : cases) {
    const SandboxPriceRule rule = SandboxAuction::RuleOf(c.item, c.refine);
    EXPECT_EQ(std::tuple(rule.sellPrice, rule.minPrice, rule.maxPrice, rule.fixPrice),
              std::tuple(c.rule.sellPrice, c.rule.minPrice, c.rule.maxPrice, c.rule.fixPrice))
        << c.item << " refined " << c.refine;
  }
}

// The bots pay what the house suggests and no more: a dearer listing waits for a real buyer.
TEST_F(AuctionWindow, ABotPassesOverAListingDearerThanTheHouseSuggests) {
  SetPurse(0, 10);
  OpenSellSide();
  ChooseForSale(kMoonpetalPlace);
  player.Tap("BtnMax");
  player.Tap("PriceDiamondField").Tap("KeyClear").Tap("Key8").Tap("Key0");
  EXPECT_EQ(player.Alert(), "") << "the highest price itself is allowed";
  Beside();
  player.Tap("BtnShelves");
  EXPECT_EQ(server.Expect<ProtoBuf::AuctioneerSaleItemReq>().price(), 80u);
  server.Settle();
  EXPECT_EQ(Selling()->LTitle->GetText(), "On sale 1/30");
  LetTimePass(SandboxAuction::kBotBuysAfter + 1);
  server.Settle();
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND), 10u);
  player.Tap("Buy goods").Tap("Sell goods");
  server.Settle();
  EXPECT_EQ(Selling()->LTitle->GetText(), "On sale 1/30");
}

TEST_F(AuctionWindow, EveryWayInOpensTheRightSide) {
  // The item tips' consign button: the sale side, with that item's price rules already asked.
  const Ptr<BagItem> petal = BagMgr::Inst().GetBagItemFromGID(kMoonpetalPlace);
  AuctionHouseData::Instance().JumpToSell(petal);
  EXPECT_EQ(server.Expect<ProtoBuf::AuctioneerItemPriceReq>().itemid(), static_cast<uint32_t>(petal->id()));
  server.Settle();
  EXPECT_TRUE(Selling()->IsActiveSelf());
  EXPECT_TRUE(Selling()->ShelvesPanel->IsActiveSelf());
  EXPECT_FALSE(AuctionSellView::AutoSellItem);
  player.Close(WinID::AuctionHouse);
  server.ForgetRequests();

  // The auto-fight cards' link: the buy side on the card's category.
  const Ref<Node> cards = As<Node>(LoadAndWait("UI/Prefab/AutoFightSet/Cards"));
  cards->SetPosition({0, 0, InterfaceDepth::kPopups});
  RunFrames(2);
  player.Tap("Auction house");
  EXPECT_EQ(server.Expect<ProtoBuf::AuctioneerFilterItemReq>().type(), Filter::en_Big_Other);
  server.Settle();
  EXPECT_EQ(AuctionBuyView::CurrentSubCate, CategoriesType::其他);
  player.Close(WinID::AuctionHouse);

  // The quick bottles' market button: the buy side on nothing.
  player.Open(WinID::UIBottleSet).Tap("Market");
  EXPECT_EQ(server.Expect<ProtoBuf::AuctioneerFilterItemReq>().type(), Filter::NONE);
  EXPECT_TRUE(Buying()->IsActiveSelf());
}

TEST_F(AuctionWindow, ALockedMarketStaysShut) {
  Role().info.mutable_unlockInfo().unlockInfo().Clear();
  EnterAgainAs(Role());
  AuctionHouseData::Instance().OpenAuction(0);
  EXPECT_EQ(player.Alert(), "This is not open yet: in Kelmford, finish \"Back to Edda\".");
  EXPECT_FALSE(player.Shows(WinID::AuctionHouse));
}

TEST_F(AuctionWindow, APieceWithGemsIsPricedOnlyOnceTheyAreTakenOut) {
  ProtoBuf::ItemProtoInfo ring = SandboxBag::Piece(kJerkin);
  ring.set_item_num(1);
  ring.inlay().Add(185000001);
  ring.inlay().Add(0);
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, ring));
  server.Settle();
  OpenSellSide();
  const Ptr<BagItem> piece = BagMgr::Inst().GetBagItemFromID(kJerkin, ItemBindType::All);
  const auto choose = [&] {
    As<ItemOpParam>(player.Window<BagShowUI>(WinID::BagShow)->TipsCallback(piece, 0))
        ->opRetn(ItemOpType::Op_AuctionSell, piece);
    player.Settle();
  };
  choose();
  EXPECT_THAT(player.Alert(), HasSubstr("gems"));
  player.Tap("Cancel");
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::AuctioneerItemPriceReq>(), 0);
  EXPECT_EQ(server.Unexpected<ProtoBuf::EquipForge_TakeOffAllReq>(), 0);

  choose();
  player.Tap("OK");
  server.Expect<ProtoBuf::EquipForge_TakeOffAllReq>();
  EXPECT_EQ(server.Unexpected<ProtoBuf::AuctioneerItemPriceReq>(), 0);
  server.Reply<ProtoBuf::EquipForge_TakeOffAllRsp>();
  EXPECT_EQ(server.Expect<ProtoBuf::AuctioneerItemPriceReq>().itemid(), static_cast<uint32_t>(kJerkin));
}

// Each coin icon stands after its number, however many digits come before it; the other coin's parts are hidden.
TEST_F(AuctionWindow, CoinAmountsPlaceEachIconAfterItsDigits) {
  OpenSellSide();
  const Ref<LeftCoin> coin = Selling()->ShelvesPanel->TotalCoin;
  coin->ShowGoldSilver("12345", "7", 20);
  EXPECT_EQ(coin->LGold->GetText(), "12,345");
  EXPECT_EQ(coin->LSilver->GetText(), "7");
  EXPECT_FLOAT_EQ(coin->ImgGold->LocalPosition().x, 80);
  EXPECT_FLOAT_EQ(coin->LSilver->GetNode()->LocalPosition().x, 100);
  EXPECT_FLOAT_EQ(coin->ImgSilver->LocalPosition().x, 131);
  EXPECT_FALSE(coin->LDiamond->IsActiveSelf());
  EXPECT_FALSE(coin->ImgDiamond->IsActiveSelf());
  coin->ShowDiamond("1234567");
  EXPECT_EQ(coin->LDiamond->GetText(), "1,234,567");
  EXPECT_TRUE(coin->LDiamond->IsActiveSelf());
  EXPECT_FLOAT_EQ(coin->ImgDiamond->LocalPosition().x, 12 * 7 + 20);
  EXPECT_TRUE(coin->ImgDiamond->IsActiveSelf());
  EXPECT_FALSE(coin->ImgGold->IsActiveSelf());
  EXPECT_FALSE(coin->LSilver->IsActiveSelf());
}

// A price that nobody asked for opens no shelving panel. The other sellers' view says when there are none, and hides
// that line once a seller is listed.
TEST_F(AuctionWindow, AnUnaskedPriceOpensNothingAndTheOtherSellersSayWhenThereAreNone) {
  OpenSellSide();
  ProtoBuf::AuctioneerItemPriceRsp price;
  price.set_itemid(180102002);
  price.set_sellprice(40);
  price.set_minprice(20);
  price.set_maxprice(80);
  server.Push(price);
  player.Settle();
  EXPECT_FALSE(Selling()->ShelvesPanel->IsActiveSelf());

  ChooseForSale(kMoonpetalPlace);
  server.Expect<ProtoBuf::AuctioneerSamItemReq>();
  server.Settle();
  const Ref<AuctionOtherSellView> others = Selling()->ShelvesPanel->OtherSellPanel;
  ASSERT_TRUE(others->GetNode()->IsActiveInHierarchy());
  EXPECT_FALSE(others->LTip->IsActiveSelf()) << "the bots sell moonpetals";
  EXPECT_TRUE(others->LTitle->IsActiveSelf());
  server.Push(ProtoBuf::AuctioneerSamItemListRsp());
  player.Settle();
  EXPECT_TRUE(others->LTip->IsActiveSelf());
  EXPECT_EQ(others->LTip->GetText(), "Nobody else asks diamonds for this now.") << "coin sellers are not among them";
  EXPECT_FALSE(others->LTitle->IsActiveSelf());
}

// A role's sale asks diamonds, so the other sellers beside it are those who ask diamonds too, each shown in diamonds:
// a listing of the same thing in coins is not among them.
TEST_F(AuctionWindow, TheOtherSellersBesideASaleAskDiamondsAsTheSaleDoes) {
  constexpr uint32_t kMoonpetal = 180102002;
  ProtoBuf::ItemProtoInfo petals;
  petals.set_item_id(kMoonpetal);
  petals.set_item_num(3);
  SandboxAuction& auction = SandboxAuction::Of(server);
  auction.ListForBot(SandboxPeople::Of(server).Get("Tomas Reed"), petals, 500, SandboxAuction::kGold, server.Now());
  int inDiamonds = 0;
  for (const auto& [id, listing] : auction.listings) {
    if (listing.item.item_id() == kMoonpetal && listing.moneyType == SandboxAuction::kDiamond) ++inDiamonds;
  }
  ASSERT_GT(inDiamonds, 0);
  OpenSellSide();
  ChooseForSale(kMoonpetalPlace);
  server.Expect<ProtoBuf::AuctioneerSamItemReq>();
  server.Settle();
  const auto rows = Rows(Selling()->ShelvesPanel->OtherSellPanel->GoodsList);
  EXPECT_EQ(rows.Count(), inDiamonds);
  for (const auto& row : rows) {
    EXPECT_TRUE(row->PDiamond->IsActiveSelf());
    EXPECT_FALSE(row->PGoldSilver->IsActiveSelf());
  }
}

// The window's top edge, in interface units below the top of the screen; the backdrop that dims the whole screen is
// not the window.
float RoomAbove(const Node& window) {
  const Rect screen = InterfaceCamera::ScreenExtents();
  float top = -1e9f;
  for (const Ref<Graphic>& graphic : window.GetComponentsInChildren<Graphic>()) {
    const Bounds bounds = graphic->WorldBounds();
    if (!graphic->IsShown() || graphic->OwnNode().Name() == "Shadow" || bounds.size.y >= screen.height) continue;
    top = std::max(top, bounds.Max().y);
  }
  return screen.Max().y - top;
}

TEST_F(AuctionWindow, BothSidesFitASmallScreen) {
  const OffScreen small(854, 480);
  OpenFromMarket();
  // As much room above its heading as the mall leaves, so that the heading does not touch the screen's edge.
  EXPECT_GE(RoomAbove(*player.Window<IWin>(WinID::AuctionHouse)->GetNode()), 25);
  Photograph("auction-buy-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  player.Tap("Sell goods");
  server.Settle();
  Photograph("auction-sell-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
}

}  // namespace
}  // namespace kelm
