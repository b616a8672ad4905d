/*
 * Lists the bag's cards for the automatic fight and links to the mall and the auction house. Each
 * time the panel is shown it asks BagMgr for the cards again, and UpdateCardsUI lets other code
 * ask for the same through the static script. Each list entry keeps its bag item from BindData,
 * and ItemClick later uses that item.
 */
#include "hud/autofight/AutoFightCardSetUIMgr.h"

#include "config/lookups/Texts.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagMgr.h"
#include "features/bag/ItemOperate.h"
#include "features/guides/Unlocks.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/auction/AuctionHouseData.h"
#include "protocol/Attributes.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kMsgNoCards = 100947;
constexpr int kMsgTitle = 100948;
constexpr int kMsgShop = 100949;
constexpr int kMsgAuctionHouse = 100950;

constexpr int kFunctionOfCards = 30;
constexpr int kCardItem = 180109036;

std::string Caption(int messageId) { return Utility::changeEnterString(Utility::getMsgContentFromId(messageId)); }

}  // namespace

COMPONENT(AutoFightCardSetUIMgr, Component, FIELDS(m_list, m_noItemTips, m_title, m_shop, m_auctionhouse),
          HANDLERS(OnCloseBtn, LinkToMall, LinkToAuctionHouse));
COMPONENT(AutoFightCardUIItem, BaseItem, FIELDS(BItem, LName, LLevel, m_lock), HANDLERS(ItemClick));

void AutoFightCardSetUIMgr::UpdateCardsUI() {
  // Before a panel has started there is nothing to refresh, and the call does nothing.
  if (script) script->ShowCards();
}

void AutoFightCardSetUIMgr::OnStarted() {
  // The first panel to start keeps the place, and a later one does not replace it while script is
  // set.
  if (!script) script = this;
  m_noItemTips->SetText(Caption(kMsgNoCards));
  m_title->SetText(Caption(kMsgTitle));
  m_shop->SetText(Caption(kMsgShop));
  m_auctionhouse->SetText(Caption(kMsgAuctionHouse));
}

void AutoFightCardSetUIMgr::OnShown() { ShowCards(); }

void AutoFightCardSetUIMgr::ShowCards() {
  const List<Ptr<BagItem>> cards = BagMgr::Inst().GetAutoFightActiveItems();
  // The hint takes the place of an empty list, and the list is still given the empty result so
  // that old cards go.
  m_noItemTips->SetActive(cards.IsEmpty());
  m_list->ShowItems(cards);
}

void AutoFightCardSetUIMgr::OnCloseBtn() { SetActive(false); }

void AutoFightCardSetUIMgr::LinkToMall() { UIMallMgr::Inst().ChangeToMallByFuncType(kFunctionOfCards, false); }

void AutoFightCardSetUIMgr::LinkToAuctionHouse() {
  if (!Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_AUCTIONEER)) return;
  AuctionHouseData::Inst().OpenAuction(kCardItem);
}

void AutoFightCardUIItem::BindData(const Any& data) {
  // The base takes the data first, because Data in the next step is not handed it and has to find
  // it there.
  BaseItem::BindData(data);
  _bagItem = Data<BagItem>();
  LName->SetText(_bagItem->name());
  LLevel->SetText(ToText(_bagItem->level()));
  BItem->BindData(data);
  m_lock->SetActive(_bagItem->bind);
}

void AutoFightCardUIItem::ItemClick() {
  // With one card there is no amount to choose, so one is requested by gid. From two upwards the
  // dialog gets the count as well as the item.
  if (_bagItem->num < 2) return BagMgr::Inst().RequestUse(_bagItem->gid, 1);
  ItemOperate::ShowOperateItem(_bagItem->num, _bagItem, ItemOperate::kUse, nullptr);
}

}  // namespace kelm
