/*
 * Lists the offers of one currency shop and sends the purchases made on its rows. BindData
 * requests the shop's mall page and draws at once what is already held; the answer comes back as a
 * mall event, on which RefreshMall calls Show for reloaded offers or RefreshShow after a purchase.
 * Both go through Fill, which restarts the countdown and rebuilds showDataList from datalist. The
 * end of the countdown requests the page again, and its answer starts the next round.
 */
#include "features/trade/shops/CampShopUI.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "config/tables/Constant.h"
#include "config/tables/Ui.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/camp/CampMgr.h"
#include "features/trade/MallDataLibrary.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/MallPageDataLibrary.h"
#include "features/trade/MallPageInfoItem.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/mall/MallInfoDescriptionUI.h"
#include "protocol/Attributes.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/TitleCurrencyUI.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/parts/ShopTimerCount.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

// Types count from 1 while the tables below and the currency titles count from 0, so a lookup
// subtracts one: kCamp, 3, reads kLooks[2]. A new type needs its entry in the same order.
enum ShopType { kArena = 1, kGuild = 2, kCamp = 3 };
constexpr int kArenaShopID = 200200007;

// What each shop shows at its top.
struct ShopLooks {
  const char* title;
  const char* currency;
};

constexpr ShopLooks kLooks[] = {{"bt_wz_30", "bt_btd_jjsd"}, {"bt_wz_54", "bt_btd_ghsd"}, {"bt_wz_35", "bt_btd_jgsd"}};
constexpr TitleCurrencyType kTitles[] = {TitleCurrencyType::Arena, TitleCurrencyType::Guild, TitleCurrencyType::Camp};

std::string UiMallText(int id) {
  const auto row = ConfigMgr::GetUiMallUICfg(id);
  return row ? row->notesContent : std::string();
}

}  // namespace

COMPONENT(CampShopItemUI, BaseItem, FIELDS(title, item, button, cost, sel, buttonBottom), HANDLERS(BuyItem));
COMPONENT(CampShopUI, Component,
          FIELDS(topInfo, iconSpr, coinNum, container, helpContent, refreshTime, titleCurrencyList, infoDescription),
          HANDLERS(HelpBtn));

// --- An offer.

void CampShopItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  itemData = As<MallInfoItem>(data);
  if (!itemData) return;
  title->SetText(UIUtility::HandlerQuilityTxt(itemData->Quality(), itemData->name()));
  item->BindData(
      BagMgr::Inst().NewBagItemFromId(itemData->itemID(), itemData->shipmentsQuantity(), ItemBindType::OutBind));
  cost->SetText(Format("{0:N0}", itemData->price()));
  sel->SetActive(false);
  // soldOut is set by RefreshMall when a purchase succeeds; the caption follows when the row is
  // bound again.
  button->SetText(UiMallText(itemData->soldOut ? kSoldOut : kChange));
  UIUtility::SetUIItemState(buttonBottom->GetComponent<Component>(), itemData->soldOut, !itemData->soldOut);
}

void CampShopItemUI::SetSelected() { BaseItem::SetSelected(); }

void CampShopItemUI::SetUnSelected() {}

// The click only sends the request. The row stays as it is until the success event arrives, so a
// failed purchase leaves nothing to undo.
void CampShopItemUI::BuyItem() {
  if (itemData) UIMallMgr::Inst().RequsetMallBuy(static_cast<uint32_t>(itemData->id), 1);
}

// --- The panel.

int CampShopUI::GetShopId(int shopType) {
  switch (shopType) {
    case kArena:
      return kArenaShopID;
    case kGuild:
      return kGuildShopID;
    case kCamp:
      return CampMgr::kCampShopID;
    default:
      return 0;
  }
}

// Measures the time to tomorrow's refresh: a full day or more means that today's has not passed.
// With hour 5, at 03:00 there are 26 hours left, so today 05:00 is returned; at 10:00 there are
// 19, so tomorrow 05:00. At exactly 05:00 the difference is 24 hours and the result is the present
// moment.
DateTime CampShopUI::RefreshMoment(DateTime now, int hour) {
  const DateTime midnight = DateTime::Parse(now.ToString("yyyy-MM-dd 00:00:00")).value_or(now.Date());
  const DateTime tomorrow = midnight.AddDays(1).AddHours(hour);
  return (tomorrow - now).Days() >= 1 ? midnight.AddHours(hour) : tomorrow;
}

void CampShopUI::OnCreated() {
  // Bounded by both lengths, so a scene with fewer or more titles than types does not run past
  // either.
  for (int i = 0; i < titleCurrencyList.Count() && i < static_cast<int>(std::size(kTitles)); ++i) {
    titleCurrencyList[i]->titleType = kTitles[i];
  }
}

void CampShopUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_Mall_Event, {this, &CampShopUI::RefreshMall});
}

void CampShopUI::BindData(int shopType, int itemId) {
  currentType = shopType;
  itemID = itemId;
  for (int i = 0; i < titleCurrencyList.Count(); ++i) titleCurrencyList[i]->SetActive(shopType == i + 1);
  UIMallMgr::Inst().RequsetMallData(GetShopId(shopType));
  // Cleared before Show, which sets it again only when an item was asked for. A choice made in the
  // former shop would otherwise point at a row of this one.
  currentSel = -1;
  Show();
}

void CampShopUI::StartCountdown() {
  const auto row = ConfigMgr::GetConstantConstantCfg(kRefreshData);
  // Without the constant's row the hour is 0, which makes the refresh fall at midnight.
  const int hour = row ? row->constantdata : 0;
  refreshTime->Init(RefreshMoment(GameData::Inst().CurDateTime(), hour), {this, &CampShopUI::CallBackByTime});
}

void CampShopUI::Fill(bool withIcon) {
  StartCountdown();
  if (currentType >= kArena && currentType <= kCamp) {
    const ShopLooks& looks = kLooks[currentType - 1];
    UIUtility::SetCommonIcon(topInfo, looks.title);
    if (withIcon) UIUtility::SetCommonIcon(iconSpr, looks.currency);
    // After a purchase too, so that the holding shown is never the one before it.
    if (currentType != kGuild) {
      const auto self = GameData::playerProperty();
      const PlayerAttr attribute = currentType == kArena ? PlayerAttr::P_ARENA_SCORE : PlayerAttr::P_CAMP_COIN;
      coinNum->SetText(std::to_string(self ? self->GetAttr(attribute) : 0));
    }
    if (const auto page = UIMallMgr::Inst().AllMallPageLib()->GetItemByID(GetShopId(currentType))) {
      datalist = page->mallLib;
    }
  }
  showDataList.Clear();
  if (!datalist) return;
  for (const auto& offer : datalist->mList) {
    // Closed offers are left out, so positions here differ from those in datalist: if the second
    // of four is closed, the third stands at index 1. Selection indices refer to this shorter
    // list. The offers themselves are shared, so a change made through datalist shows here too.
    if (offer->isClose != 1) showDataList.Add(offer);
  }
}

void CampShopUI::Show() {
  Fill(true);
  int scrollTo = 0;
  // itemID is not cleared after use, so the Show that follows the requested page's arrival looks
  // for the item again among the new offers.
  if (itemID != 0) {
    scrollTo = showDataList.FindIndex([this](const Ptr<MallInfoItem>& offer) { return offer->itemID() == itemID; });
    currentSel = scrollTo;
  }
  container->selIndex = scrollTo;
  container->m_selIndexRes += {this, &CampShopUI::MallIndexRes};
  container->clickSelIndex = currentSel;
  container->BindData(showDataList);
  container->Show();
}

// Redraws after a purchase. Unlike Show it does not look for itemID, gives no row to go to and
// asks for no reset, while the player's current selection is handed on.
void CampShopUI::RefreshShow() {
  Fill(false);
  container->m_selIndexRes += {this, &CampShopUI::MallIndexRes};
  container->clickSelIndex = currentSel;
  container->selIndex = ItemContainer::kNone;
  container->isReset = false;
  container->BindData(showDataList);
  container->Show();
}

void CampShopUI::CallBackByTime() { UIMallMgr::Inst().RequsetMallData(GetShopId(currentType)); }

// Remembers the row for the next RefreshShow, describes the offer from the data at hand and then
// asks for its details.
void CampShopUI::MallIndexRes(int index, const Any& data) {
  const auto offer = As<MallInfoItem>(data);
  if (!offer) return;
  currentSel = index;
  infoDescription->SetDescription(offer);
  UIMallMgr::Inst().RequsetMallInfo(offer->id);
}

void CampShopUI::RefreshMall(const Any& change) {
  const auto news = As<UIMallMgr::MallRetnObj>(change);
  if (!news || !news->obj) return;
  switch (news->m_Type) {
    case UIMallMgr::MallRetnType::refreshByMallType:
      Show();
      break;
    case UIMallMgr::MallRetnType::success: {
      const auto mallId = As<int>(news->obj);
      if (datalist && mallId) {
        // Marked before RefreshShow, which binds the rows and so reads the flag. An id that is not
        // in this shop marks nothing, yet the redraw still runs and updates the holding.
        if (const auto offer = datalist->GetItemByID(*mallId)) offer->soldOut = true;
      }
      RefreshShow();
      break;
    }
    default:
      break;
  }
}

void CampShopUI::HelpBtn() { helpContent->SetActive(!helpContent->IsActiveSelf()); }

}  // namespace kelm
