// The buy side of the auction house: the category list, one page of listings, the level choice, the name search and
// the advanced search, the listing's tips (buy, watch, stop watching) and the buy dialog. It asks with the filter and
// search requests and hears the search, buy and watch replies while it is shown.
#pragma once

#include <cstdint>

#include "base/Any.h"
#include "engine/scene/Component.h"
#include "features/bag/ItemOpType.h"
#include "features/trade/auction/AuctionHouseData.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class AuctionBuyGoodsItem;
class AuctionBuyLevelPanel;
class AuctionBuySearchPanel;
class BuyDialogPanel;
class Button;
class ItemContainer;
class TextInput;
class sp2dUILabel;

class AuctionBuyView : public Component {
 public:
  enum class Mode { Query, Search };

  // The main category opened in the list, and the one whose goods are listed; the rows show both.
  static inline CategoriesType CurrentMainCate = CategoriesType::NONE;
  static inline CategoriesType CurrentSubCate = CategoriesType::NONE;
  // While set, an empty goods list says nothing: it was not the player's asking.
  static inline bool First = false;

  // Categories 22, 32 and 37 choose single levels, the others level bands.
  static bool UsesSingleLevels(CategoriesType main);

  void Init(CategoriesType category);

  void QueryData(uint32_t page, uint32_t level, int32_t filterType);
  void SearchData(uint32_t page);
  void ReFresh();
  void AuctionDataHandler(const Any& payload);
  void InitGoodsList(const ProtoBuf::AuctioneerSearchItemRsp& reply);
  void setPageTxt();
  void PagePrevEvent();
  void PageNextEvent();
  void SetSearchLevel(int index, int levelType);
  void BuildLevelType(int index);
  void LevelPanelEvent();
  void LevelBtnEvent(int index, int levelType);
  void CategoriesEvent(int index, const Any& category);
  void SearchNameEvent();
  void SearchDataEvent();
  void SearchPanelEvent();
  void showPageBtn(bool shown);
  void GoodsListEvent(int index, const Any& listing);
  void TipButtonEvent(ItemOpType operation);
  void ShowBetterDialog(const ProtoBuf::AuctioneerBuyItemRsp& reply);
  void BuyBetter(const ProtoBuf::AuctioneerBuyItemRsp& reply);

  uint32_t CurrentPage() const { return _currentPage; }
  uint32_t MaxPage() const { return _maxPage; }
  uint32_t SearchLevel() const { return _currentSearchLevel; }
  Mode CurrentMode() const { return _currentMode; }

  Ref<ItemContainer> CateList;
  Ref<ItemContainer> GoodsList;
  Ref<AuctionBuyLevelPanel> LevelPanel;
  Ref<AuctionBuySearchPanel> SearchPanel;
  Ref<BuyDialogPanel> BuyDialog;
  Ref<Button> BtnLevel;
  Ref<sp2dUILabel> BtnLevelTxt;
  Ref<sp2dUILabel> TxtPage;
  Ref<Button> BtnPagePrev;
  Ref<Button> BtnPageNext;
  Ref<TextInput> LSearchName;
  Ref<AuctionBuyLevelPanel> LevelSigPanel;

 private:
  void OnShown() override;
  // The list of categories with `main` opened, scrolled to `shown`.
  void ShowCategories(CategoriesType main, CategoriesType shown);
  void AskFirstPage(CategoriesType category);
  Any GoodsTipParam();
  void OnTipChosen(ItemOpType operation, const Any& param);
  void OnBetterAnswer(AlertReturnType answer);

  uint32_t _currentPage = 0;
  uint32_t _maxPage = 0;
  uint32_t _currentSearchLevel = 0;
  Mode _currentMode = Mode::Query;
  Ref<AuctionBuyGoodsItem> _currentGoodsItem;
  // What the search asks for; paging and a level choice repeat it.
  Ptr<ProtoBuf::AuctioneerSearchItemReq> _search;
  // The better-offer reply that the question waits on.
  Ptr<ProtoBuf::AuctioneerBuyItemRsp> _better;
};

}  // namespace kelm
