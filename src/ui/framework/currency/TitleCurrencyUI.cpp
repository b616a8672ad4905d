/*
 * Shows a row of the player's holdings and leads to places where more can be had. When the strip
 * is shown it turns its type into a list of currencies and binds one cell for each through the
 * container. A cell then looks after itself: it reads the amount from CurrencyMgr when bound, and
 * binds the same data again when an event says that holdings may have changed. The plus buttons
 * record the click first and then ask CurrencyMgr to open the top-up.
 */
#include "ui/framework/currency/TitleCurrencyUI.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/guides/Unlocks.h"
#include "login/sdk/TrackingSdk.h"
#include "login/sdk/VorskSDKManager.h"
#include "protocol/Attributes.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

namespace {

// How far from the middle a left or right strip is placed, in the local units of the table's
// parent.
constexpr float kSideX = 600;

// The order of each list is the order of the cells. The case labels stay qualified because Camp,
// Guild, Arena, RunBusiness and Emblem are names in both enums.
List<CurrencyType> CurrenciesOf(TitleCurrencyType strip) {
  using enum CurrencyType;
  switch (strip) {
    case TitleCurrencyType::Camp:
      return {Camp, BindDiamond, Diamond, Gold};
    case TitleCurrencyType::Guild:
      return {Guild, BindDiamond, Diamond, Gold};
    case TitleCurrencyType::Arena:
      return {Arena, BindDiamond, Diamond, Gold};
    case TitleCurrencyType::RunBusiness:
      return {RunBusiness, BindDiamond, Diamond, Gold};
    case TitleCurrencyType::CampTask:
      // The one strip without the coin; Prestige is shown as well as Camp.
      return {Camp, Prestige, BindDiamond, Diamond};
    case TitleCurrencyType::Emblem:
      return {Emblem, BindDiamond, Diamond, Gold};
    default:
      return {BindDiamond, Diamond, Gold};
  }
}

void TrackPage(const std::string& page) { VorskSDKManager::Inst().track().NormalTrack(page); }

// If not, the player is told so.
bool MayPay() { return Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_Pay); }

}  // namespace

COMPONENT(TitleCurrencyUI, Component, FIELDS(container, table, titleType, titleAnchor));

void TitleCurrencyUI::OnShown() {
  PlaceTable();
  List<TitleCurrencyItem> cells;
  for (const CurrencyType currency : CurrenciesOf(titleType)) cells.Add({currency});
  dataCount = cells.Count();
  container->BindData(cells);
  container->Show();
}

void TitleCurrencyUI::PlaceTable() {
  const bool left = titleAnchor == TitleAnchor::Left;
  const bool right = titleAnchor == TitleAnchor::Right;
  // The pivot is on the anchored side, so a left strip starts at x = -600 and grows to the right,
  // and a right one ends at 600 and grows to the left.
  table->pivot = left ? Pivot::Left : right ? Pivot::Right : Pivot::Center;
  table->GetNode()->SetLocalPosition({left ? -kSideX : right ? kSideX : 0, 0, 0});
}

COMPONENT(TitleCurrencyItemUI, BaseItem, FIELDS(currencyItem, goldItem, diamondItem, otherItem));

void TitleCurrencyItemUI::OnCreated() {
  BaseItem::OnCreated();
  // Connected on creation rather than on each show, so that showing the cell again does not add a
  // second handler to a click.
  goldItem->clicked += {this, &TitleCurrencyItemUI::GoldGOTO};
  diamondItem->clicked += {this, &TitleCurrencyItemUI::DiamondGOTO};
  otherItem->clicked += {this, &TitleCurrencyItemUI::OtherGOTO};
}

void TitleCurrencyItemUI::OnShown() {
  BaseItem::OnShown();
  WhileShown::Of(this).Listen(enumGameEvent::Player_Info_Update, {this, &TitleCurrencyItemUI::RefreshData});
  // UI_Coin leads to the same full refresh; its argument is not used.
  WhileShown::Of(this).Listen(enumGameEvent::UI_Coin, {this, &TitleCurrencyItemUI::RefreshData});
}

void TitleCurrencyItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const CurrencyType currency = Data<TitleCurrencyItem>()->currencyType;
  // Must be set before the binding below, or a holding of zero would be hidden. The `true` there
  // leaves the colour alone, as this is a holding and not a price.
  currencyItem->unhide = true;
  currencyItem->BindData(currency, CurrencyMgr::GetMoneyTypeNum(currency), true);
  // Bound diamonds and the other currencies get no plus button.
  goldItem->SetActive(currency == CurrencyType::Gold);
  diamondItem->SetActive(currency == CurrencyType::Diamond);
  otherItem->SetActive(false);
}

void TitleCurrencyItemUI::RefreshData() {
  // An event may come before the cell has been given its data, and BindData needs a currency to
  // read.
  if (m_Data) BindData(m_Data);
}

void TitleCurrencyItemUI::GoldGOTO() {
  TrackPage("InGameCurrency/PlusButtonGold");
  // The scene is tested first, so inside a duplicate the player is not also told that paying is
  // locked. The click has been tracked either way.
  if (!SceneMgr::Inst().IsDuplicate() && MayPay()) CurrencyMgr::OpenTopUp(CurrencyType::Gold);
}

void TitleCurrencyItemUI::DiamondGOTO() {
  TrackPage("InGameCurrency/PlusButtonBlue");
  // Unlike the coin, diamonds can be topped up in any scene.
  if (MayPay()) CurrencyMgr::OpenTopUp(CurrencyType::Diamond);
}

void TitleCurrencyItemUI::OtherGOTO() { TrackPage("InGameCurrency/PlusButtonPink"); }

}  // namespace kelm
