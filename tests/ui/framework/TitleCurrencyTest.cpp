// The purse that windows show in their title.
#include <gmock/gmock.h>

#include "protocol/Attributes.h"
#include "resources/ResMgr.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Resources.h"
#include "ui/framework/currency/TitleCurrencyUI.h"

namespace kelm {
namespace {

TEST_F(InWorld, APurseFollowsTheGoldAndItsPlusOpensTheMallAtTheCoinPouch) {
  player.Open(WinID::Emblem);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 98765432);
  server.Settle();
  EXPECT_TRUE(player.Sees("9,876"));
  player.Tap("goldItem");
  EXPECT_TRUE(player.Shows(WinID::Mall));
  EXPECT_TRUE(player.Sees("Coin Pouch"));
}

// Each kind of purse shows its own currency first and then the diamonds and the gold it needs; only the gold and the
// diamonds have a plus.
TEST_F(InWorld, EachPurseShowsTheCurrenciesOfItsKind) {
  using enum CurrencyType;
  struct Case {
    TitleCurrencyType kind;
    std::vector<CurrencyType> shown;
  };
  const Ref<Node> purse = As<Node>(LoadAndWait("UI/Prefab/Common/TitleCurrency"));
  ASSERT_TRUE(purse);
  purse->SetParent(ResMgr::Inst().root());
  for (const Case& c : {Case{TitleCurrencyType::Camp, {Camp, BindDiamond, Diamond, Gold}},
                        {TitleCurrencyType::Guild, {Guild, BindDiamond, Diamond, Gold}},
                        {TitleCurrencyType::Arena, {Arena, BindDiamond, Diamond, Gold}},
                        {TitleCurrencyType::RunBusiness, {RunBusiness, BindDiamond, Diamond, Gold}},
                        {TitleCurrencyType::CampTask, {Camp, Prestige, BindDiamond, Diamond}},
                        {TitleCurrencyType::Emblem, {Emblem, BindDiamond, Diamond, Gold}},
                        {TitleCurrencyType::Normal, {BindDiamond, Diamond, Gold}}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    purse->SetActive(false);
    purse->GetComponent<TitleCurrencyUI>()->titleType = c.kind;
    purse->SetActive(true);
    RunFrames(2);
    std::vector<CurrencyType> shown;
    for (const Ref<TitleCurrencyItemUI>& cell : purse->GetComponentsInChildren<TitleCurrencyItemUI>()) {
      const CurrencyType currency = cell->Data<TitleCurrencyItem>()->currencyType;
      shown.push_back(currency);
      EXPECT_EQ(cell->GetNode()->FindInTree("goldItem")->IsActiveSelf(), currency == Gold);
      EXPECT_EQ(cell->GetNode()->FindInTree("diamondItem")->IsActiveSelf(), currency == Diamond);
      EXPECT_FALSE(cell->GetNode()->FindInTree("otherItem")->IsActiveSelf());
    }
    EXPECT_EQ(shown, c.shown);
  }
  // The strip stands in the middle of its place unless it is told to keep to a side.
  const Ref<Node> strip = purse->FindChild("container");
  for (const auto& [anchor, x] :
       {std::pair{TitleAnchor::Middle, 0.0f}, {TitleAnchor::Left, -600.0f}, {TitleAnchor::Right, 600.0f}}) {
    purse->SetActive(false);
    purse->GetComponent<TitleCurrencyUI>()->titleAnchor = anchor;
    purse->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(strip->LocalPosition().x, x);
  }
  purse->Destroy();
}

}  // namespace
}  // namespace kelm
