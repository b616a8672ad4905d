/*
 * Drives the buy page as a loop of requests and replies. A category click sends a filter query,
 * the name search and the advanced search send a stored request, and _currentMode remembers which
 * kind paging and ReFresh must repeat. Replies arrive as UIAuctionEvent: a page of listings goes
 * through InitGoodsList, which drops the selected row, and a watch reply asks for the page again.
 * Clicking a row makes it _currentGoodsItem, which the tip and its buttons work on. The open
 * category is static and decides which level table is in use, so it has to be set before the
 * level.
 */
#include "features/trade/auction/AuctionBuyView.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/mail/MailMgr.h"
#include "features/social/SocialMgr.h"
#include "features/trade/auction/AuctionBuyGoodsItem.h"
#include "features/trade/auction/AuctionBuyLevelPanel.h"
#include "features/trade/auction/AuctionBuySearchPanel.h"
#include "features/trade/auction/BuyDialogPanel.h"
#include "features/trade/auction/CategoriesData.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Records.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Trade.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using FilterType = ProtoBuf::AuctioneerFilterItemReq::FilterType;
using NetData = AuctionHouseData::AuctionNetData;
using NetDataType = AuctionHouseData::AuctionNetDataType;

constexpr int kMsgNothingFound = 100517;
constexpr int kMsgLevelsCrossed = 100518;
constexpr int kMsgCheaperOffer = 100953;

uint64_t Self() { return GameData::playerProperty()->id; }

AuctionHouseData& Data() { return AuctionHouseData::Instance(); }

// A category that is not in the rows counts as position 0, so the list opens at its top.
int PositionOf(const List<CategoriesType>& rows, CategoriesType category) {
  const int found = rows.FindIndex([&](CategoriesType row) { return row == category; });
  return found < 0 ? 0 : found;
}

void ShowRows(const Ref<ItemContainer>& list, const List<CategoriesType>& rows, int scrollTo) {
  list->isReset = true;
  list->selIndex = scrollTo;
  list->clickSelIndex = ItemContainer::kNone;
  list->BindData(rows);
  list->Show();
}

}  // namespace

COMPONENT(AuctionBuyView, Component,
          FIELDS(CateList, GoodsList, LevelPanel, SearchPanel, BuyDialog, BtnLevel, BtnLevelTxt, TxtPage, BtnPagePrev,
                 BtnPageNext, LSearchName, LevelSigPanel),
          HANDLERS(PagePrevEvent, PageNextEvent, LevelPanelEvent, SearchNameEvent, SearchDataEvent, SearchPanelEvent));

bool AuctionBuyView::UsesSingleLevels(CategoriesType main) {
  return main == CategoriesType::副业 || main == CategoriesType::养成 || main == CategoriesType::其他;
}

void AuctionBuyView::OnShown() {
  Component::OnShown();
  WhileShown::Of(this).Listen(enumGameEvent::UIAuctionEvent, {this, &AuctionBuyView::AuctionDataHandler});
}

void AuctionBuyView::Init(CategoriesType category) {
  CurrentMainCate = CurrentSubCate = CategoriesType::NONE;
  CateList->m_selIndexRes += {this, &AuctionBuyView::CategoriesEvent};
  GoodsList->m_selIndexRes += {this, &AuctionBuyView::GoodsListEvent};
  if (category == CategoriesType::NONE) {
    ShowRows(CateList, CategoriesData::MainList(), 0);
  } else {
    ShowCategories(CategoriesData::Instance().FindMain(category), category);
  }
  GoodsList->ShowNewItems(List<Any>{});
  _currentPage = _maxPage = 0;
  setPageTxt();
  for (const Ref<AuctionBuyLevelPanel>& chooser : {LevelPanel, LevelSigPanel}) {
    chooser->CallBack = {this, &AuctionBuyView::LevelBtnEvent};
    chooser->Init();
    chooser->Hide();
  }
  // Has to come after the category is set above, because CurrentMainCate picks between the bands
  // and the single levels.
  BuildLevelType(0);
  LSearchName->SetText("");
  _search = nullptr;
  SearchPanel->Hide();
  BuyDialog->Hide();
  // The opening query may come back empty without a message. The first listing reply clears the
  // flag, so a later category click that finds nothing does speak.
  First = true;
  QueryData(0, 0, Data().FilterOf(category));
}

void AuctionBuyView::ShowCategories(CategoriesType main, CategoriesType shown) {
  CurrentMainCate = main;
  CurrentSubCate = shown;
  const List<CategoriesType> rows = CategoriesData::Instance().BuildCate(main);
  ShowRows(CateList, rows, PositionOf(rows, shown));
}

// The arguments are sent but not kept. ReFresh builds its query from _currentPage,
// _currentSearchLevel and CurrentSubCate, so a caller has to keep those in step with what it asks
// for.
void AuctionBuyView::QueryData(uint32_t page, uint32_t level, int32_t filterType) {
  _currentMode = Mode::Query;
  BtnLevel->SetActive(true);
  ProtoBuf::AuctioneerFilterItemReq request;
  request.set_charid(static_cast<int64_t>(Self()));
  request.set_pageNum(page);
  request.set_level(level);
  request.set_type(static_cast<FilterType>(filterType));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void AuctionBuyView::SearchData(uint32_t page) {
  _currentMode = Mode::Search;
  BtnLevel->SetActive(false);
  // An existing request keeps its name, bounds, type and quality; only the character and the page
  // are written anew. Without one, the search starts from the name field alone.
  if (!_search) {
    _search = New<ProtoBuf::AuctioneerSearchItemReq>();
    _search->set_itemname(LSearchName->GetText());
  }
  _search->set_charid(Self());
  _search->set_currpage(page);
  GameNetWork::Inst().SendDataToCenterServer(*_search);
}

// Repeats the last kind of request for the current page. Paging comes through here too, so a page
// that turns out empty is passed over as silently as one after a purchase.
void AuctionBuyView::ReFresh() {
  First = true;
  if (_currentMode == Mode::Search) {
    SearchData(_currentPage);
  } else {
    QueryData(_currentPage, _currentSearchLevel, Data().FilterOf(CurrentSubCate));
  }
}

// The event carries the sell side's replies too, and those end in default. DataType tells which
// message Data holds, and the casts rely on the pairs made by the Dispatch methods of
// AuctionHouseData.
void AuctionBuyView::AuctionDataHandler(const Any& payload) {
  const Ptr<NetData> data = As<NetData>(payload);
  if (!data) return;
  switch (data->DataType) {
    case NetDataType::SearchResult: {
      const auto reply = Cast<ProtoBuf::AuctioneerSearchItemRsp>(data->Data);
      InitGoodsList(*reply);
      if (reply->itemInfo().IsEmpty() && !First) AlertMgr::Inst().ShowMsg(kMsgNothingFound);
      First = false;
      break;
    }
    case NetDataType::BuyResult: {
      const auto reply = Cast<ProtoBuf::AuctioneerBuyItemRsp>(data->Data);
      if (reply->retCode() == static_cast<int>(ProtoBuf::ERetCode::RET_AUCTIONEER_NOT_THE_CHEAPEST)) {
        // A cheaper listing that the reply does not show cannot be gone to: its text alone says why.
        if (reply->has_tarPageInfo() && !reply->tarPageInfo().itemInfo().IsEmpty()) {
          ShowBetterDialog(*reply);
        } else {
          RefusedWithMessage(reply->retCode());
        }
        // No ReFresh here: the rows stay as they are while the player weighs the question or reads
        // the refusal.
        break;
      }
      RefusedOrDone(reply->retCode());
      ReFresh();
      break;
    }
    case NetDataType::AddFocusResult:
      RefusedOrDone(Cast<ProtoBuf::AuctioneerAddFocusIdRsp>(data->Data)->retCode());
      // TipButtonEvent leaves the row's isfocus alone, so it takes a new page for the row and its
      // tip to learn of the change.
      ReFresh();
      break;
    case NetDataType::RemoveFocusResult:
      RefusedOrDone(Cast<ProtoBuf::AuctioneerDeleteFocusIdRsp>(data->Data)->retCode());
      ReFresh();
      break;
    default:
      break;
  }
}

void AuctionBuyView::InitGoodsList(const ProtoBuf::AuctioneerSearchItemRsp& reply) {
  AuctionHouseData::CurrentGoodsIndex = 0;
  // The seconds left in these rows count from now, so the countdown base moves with each page.
  Data().InitTime();
  // The cells are about to be bound to other rows. Dropping the selected one makes a tip still
  // open from the old page do nothing, by the check in TipButtonEvent.
  _currentGoodsItem = nullptr;
  if (reply.itemInfo().IsEmpty()) {
    GoodsList->ShowNewItems(List<Any>{});
    _currentPage = _maxPage = 0;
  } else {
    GoodsList->ShowNewItems(reply.itemInfo(), ItemContainer::kNoneYet);
    _currentPage = reply.currentpage();
    _maxPage = reply.pageall();
  }
  setPageTxt();
}

void AuctionBuyView::setPageTxt() {
  // Pages are counted from 0: _currentPage 2 with _maxPage 5 reads 3/5. An empty result has
  // _maxPage 0 and reads 1/1 rather than 1/0.
  if (_maxPage != 0) {
    TxtPage->SetText(Format("{0}/{1}", _currentPage + 1, _maxPage));
  } else {
    TxtPage->SetText("1/1");
  }
}

void AuctionBuyView::PagePrevEvent() {
  if (_currentPage == 0) return;
  --_currentPage;
  setPageTxt();
  ReFresh();
}

void AuctionBuyView::PageNextEvent() {
  // With 5 pages, page 4 is the last. Adding on the left keeps the unsigned test right for
  // _maxPage 0, where _maxPage - 1 would wrap round.
  if (_currentPage + 1 >= _maxPage) return;
  ++_currentPage;
  setPageTxt();
  ReFresh();
}

// Takes the level and its label from the same position of two parallel tables, so both must keep
// the same order. A negative index turns into a huge size_t, which at() refuses.
void AuctionBuyView::SetSearchLevel(int index, int levelType) {
  const size_t at = static_cast<size_t>(index);
  if (levelType == AuctionBuyLevelPanel::kBands) {
    _currentSearchLevel = AuctionHouseData::SearchLevel.at(at);
    BtnLevelTxt->SetText(AuctionHouseData::LevelBtnTxt().at(at));
  } else {
    _currentSearchLevel = AuctionHouseData::SearchLevelSingular.at(at);
    BtnLevelTxt->SetText(AuctionHouseData::LevelBtnTxtSingular().at(at));
  }
  if (_search) {
    _search->set_levelmin(_currentSearchLevel);
    _search->set_levelmax(_currentSearchLevel);
  }
}

void AuctionBuyView::BuildLevelType(int index) {
  SetSearchLevel(
      index, UsesSingleLevels(CurrentMainCate) ? AuctionBuyLevelPanel::kSingleLevels : AuctionBuyLevelPanel::kBands);
}

void AuctionBuyView::LevelPanelEvent() {
  // With either chooser open the button closes both, because the category may have changed since
  // the chooser was opened.
  if (!LevelPanel->IsShow() && !LevelSigPanel->IsShow()) {
    (UsesSingleLevels(CurrentMainCate) ? LevelSigPanel : LevelPanel)->Show();
    return;
  }
  LevelPanel->Hide();
  LevelSigPanel->Hide();
}

void AuctionBuyView::LevelBtnEvent(int index, int levelType) {
  LevelPanel->Hide();
  LevelSigPanel->Hide();
  // Goes before the request, since SearchData sends the bounds written into _search here and
  // QueryData is given the new _currentSearchLevel.
  SetSearchLevel(index, levelType);
  if (_currentMode == Mode::Search) {
    SearchData(_currentPage);
  } else {
    QueryData(_currentPage, _currentSearchLevel, Data().FilterOf(CurrentSubCate));
  }
}

// The level choice goes back to "all" before the goods are asked for, so that its label and the goods agree.
void AuctionBuyView::CategoriesEvent(int, const Any& row) {
  const CategoriesType category = Cast<CategoriesType>(row);
  List<CategoriesType> rows;
  bool ask = true;
  // Clicking the open main category closes it and returns to the main list without a request, so
  // the goods on show stay. Another main category is opened and asked for; a sub category is asked
  // for under the main one already open.
  if (CategoriesData::IsMainCate(category) && category == CurrentMainCate) {
    CurrentMainCate = CurrentSubCate = CategoriesType::NONE;
    rows = CategoriesData::MainList();
    ask = false;
  } else if (CategoriesData::IsMainCate(category)) {
    CurrentMainCate = CurrentSubCate = category;
    rows = CategoriesData::Instance().BuildCate(category);
  } else {
    CurrentSubCate = category;
    rows = CategoriesData::Instance().BuildCate(CurrentMainCate);
  }
  CateList->clickSelIndex = ItemContainer::kNone;
  CateList->ShowItems(rows);
  BuildLevelType(0);
  if (ask) QueryData(0, _currentSearchLevel, Data().FilterOf(category));
}

void AuctionBuyView::SearchNameEvent() {
  CurrentMainCate = CurrentSubCate = CategoriesType::NONE;
  ShowRows(CateList, CategoriesData::MainList(), 0);
  // A fresh request, so that the price caps, type or quality of an earlier advanced search do not
  // narrow this one. The chosen level serves as both bounds.
  _search = New<ProtoBuf::AuctioneerSearchItemReq>();
  _search->set_itemname(LSearchName->GetText());
  _search->set_levelmin(_currentSearchLevel);
  _search->set_levelmax(_currentSearchLevel);
  SearchData(0);
}

// The panel's own bounds, type and quality go into the request, and stay for its pages.
void AuctionBuyView::SearchDataEvent() {
  SearchPanel->FillValue();
  // Checked before anything else changes, so a refusal leaves the goods and the open panel in
  // place. 20 to 10 is refused; equal bounds pass, as do two empty fields, which read as 0 and 0.
  if (SearchPanel->maxLevel < SearchPanel->minLevel) {
    AlertMgr::Inst().ShowMsg(kMsgLevelsCrossed);
    SearchPanel->ResetLevel();
    return;
  }
  CurrentMainCate = CurrentSubCate = CategoriesType::NONE;
  ShowRows(CateList, CategoriesData::MainList(), 0);
  _search = New<ProtoBuf::AuctioneerSearchItemReq>();
  _search->set_itemname(SearchPanel->Name);
  _search->set_levelmin(SearchPanel->minLevel);
  _search->set_levelmax(SearchPanel->maxLevel);
  _search->set_moneymin(SearchPanel->minPriceG);
  _search->set_moneymax(SearchPanel->maxPriceG);
  // The request takes diamonds in 32 bits while the panel reads 64. Clamping sends 5000000000 as
  // 4294967295; a bare cast would send 705032704.
  _search->set_diamondmin(static_cast<uint32_t>(std::min<uint64_t>(SearchPanel->minPriceZ, UINT32_MAX)));
  _search->set_diamondmax(static_cast<uint32_t>(std::min<uint64_t>(SearchPanel->maxPriceZ, UINT32_MAX)));
  _search->set_quality(SearchPanel->qualityIndex);
  _search->set_type(static_cast<ProtoBuf::AuctioneerSearchItemReq::AuctionSearchType>(SearchPanel->typeIndex));
  SearchPanel->Hide();
  SearchData(0);
}

void AuctionBuyView::SearchPanelEvent() { SearchPanel->Show(); }

void AuctionBuyView::showPageBtn(bool shown) {
  BtnPagePrev->SetActive(shown);
  BtnPageNext->SetActive(shown);
}

void AuctionBuyView::GoodsListEvent(int index, const Any&) {
  AuctionHouseData::CurrentGoodsIndex = index;
  _currentGoodsItem = GoodsList->CellAt<AuctionBuyGoodsItem>(index);
  if (!_currentGoodsItem) return;
  const Ref<BaseItemUi> slot = _currentGoodsItem->Item;
  // Lent to the slot for this one tip and taken back below, so that a later tip of the slot does
  // not offer these actions by itself.
  slot->ExtendCallBack = {this, &AuctionBuyView::GoodsTipParam};
  slot->ShowTip();
  if (slot) slot->ExtendCallBack = nullptr;
}

Any AuctionBuyView::GoodsTipParam() {
  const auto tip = New<ItemOpParam>();
  tip->opList = {ItemOpType::Op_AuctionBuy};
  // Equipment alone gets the comparison and a watch entry, and the entry offered is the opposite
  // of the row's present mark.
  const bool equipment = _currentGoodsItem && _currentGoodsItem->bagItem && _currentGoodsItem->bagItem->IsEquipItem();
  tip->openCompare = equipment;
  if (equipment) {
    tip->opList.Add(_currentGoodsItem->auctioneerItemData.isfocus() != 0 ? ItemOpType::Op_AuctionUnFocus
                                                                         : ItemOpType::Op_AuctionFocus);
  }
  tip->opRetn = {this, &AuctionBuyView::OnTipChosen};
  return tip;
}

void AuctionBuyView::OnTipChosen(ItemOpType operation, const Any&) { TipButtonEvent(operation); }

void AuctionBuyView::TipButtonEvent(ItemOpType operation) {
  if (!_currentGoodsItem) return;
  const ProtoBuf::AuctioneerItemData& listing = _currentGoodsItem->auctioneerItemData;
  switch (operation) {
    case ItemOpType::Op_AuctionBuy:
      MailMgr::Inst().IsMailMaxToMsg();
      BuyDialog->Init(listing.data().item_num(), listing.globalid(), listing.price(), listing.moneytype(),
                      static_cast<int>(listing.data().item_id()), _currentGoodsItem->bagItem);
      break;
    case ItemOpType::Op_AuctionFocus: {
      ProtoBuf::AuctioneerAddFocusIdReq request;
      request.set_charid(Self());
      request.set_globalId(listing.globalid());
      GameNetWork::Inst().SendDataToCenterServer(request);
      break;
    }
    case ItemOpType::Op_AuctionUnFocus: {
      ProtoBuf::AuctioneerDeleteFocusIdReq request;
      request.set_charid(Self());
      request.set_globalId(listing.globalid());
      GameNetWork::Inst().SendDataToCenterServer(request);
      break;
    }
    case ItemOpType::Op_AuctionContact:
      SocialMgr::Inst().OpenSocial(listing.saleid(), listing.salename());
      break;
    default:
      break;
  }
}

void AuctionBuyView::ShowBetterDialog(const ProtoBuf::AuctioneerBuyItemRsp& reply) {
  // The answer comes in a later call, so the reply is copied to outlive the event that brought it.
  _better = New<ProtoBuf::AuctioneerBuyItemRsp>(reply);
  AlertMgr::Inst().Show(AlertType::CANCLEGOTO, kMsgCheaperOffer, {this, &AuctionBuyView::OnBetterAnswer});
}

void AuctionBuyView::OnBetterAnswer(AlertReturnType answer) {
  if (answer == AlertReturnType::GOTO && _better) BuyBetter(*_better);
}

// A page that holds no listing of the item opens no dialog.
void AuctionBuyView::BuyBetter(const ProtoBuf::AuctioneerBuyItemRsp& reply) {
  // Shows the cheaper listing as if the player had browsed to it: category first, then the page,
  // the level that depends on the category, the row, and last the dialog.
  const CategoriesType category = AuctionHouseData::TransType(static_cast<int>(reply.itemid()));
  CurrentMainCate = CurrentSubCate = CategoriesType::NONE;
  if (category == CategoriesType::NONE) {
    ShowRows(CateList, CategoriesData::MainList(), 0);
  } else {
    ShowCategories(CategoriesData::Instance().FindMain(category), category);
  }
  const ProtoBuf::AuctioneerSearchItemRsp page =
      reply.has_tarPageInfo() ? reply.tarPageInfo() : ProtoBuf::AuctioneerSearchItemRsp();
  const List<ProtoBuf::AuctioneerItemData>& rows = page.itemInfo();
  int chosen = -1;
  for (int i = 0; i < rows.Count(); ++i) {
    if (rows[i].data().item_id() != reply.itemid()) continue;
    // The strict comparison keeps the earlier row on equal prices: 50, 40, 40 picks the second.
    if (chosen < 0 || rows[i].price() < rows[chosen].price()) chosen = i;
  }
  if (chosen < 0 && !rows.IsEmpty()) chosen = 0;
  // Comes before the row is selected below, because it resets both CurrentGoodsIndex and
  // _currentGoodsItem.
  InitGoodsList(page);
  // The page counts as a query result, so paging and ReFresh go on from the category, page and
  // level set here and not from an older search.
  _currentMode = Mode::Query;
  BtnLevel->SetActive(true);
  const bool single = UsesSingleLevels(CurrentMainCate);
  int level = 0;
  for (size_t i = 0; i < (single ? AuctionHouseData::SearchLevelSingular.size() : AuctionHouseData::SearchLevel.size());
       ++i) {
    const uint32_t value = single ? AuctionHouseData::SearchLevelSingular[i] : AuctionHouseData::SearchLevel[i];
    // Turns the reply's level back into a position in the table in use; a level not found there
    // leaves the first choice.
    if (value == reply.level()) {
      level = static_cast<int>(i);
      break;
    }
  }
  BuildLevelType(level);
  if (chosen < 0) return;
  const ProtoBuf::AuctioneerItemData& row = rows[chosen];
  AuctionHouseData::CurrentGoodsIndex = chosen;
  _currentGoodsItem = GoodsList->CellAt<AuctionBuyGoodsItem>(chosen);
  if (_currentGoodsItem) _currentGoodsItem->MarkSelected(true);
  const Ptr<BagItem> item =
      BagMgr::Inst().NewBagItemFromId(static_cast<int>(reply.itemid()), row.data().item_num(), ItemBindType::OutBind);
  if (item) item->InitNetData(row.data());
  BuyDialog->Init(row.data().item_num(), row.globalid(), row.price(), row.moneytype(), static_cast<int>(reply.itemid()),
                  item);
}

}  // namespace kelm
