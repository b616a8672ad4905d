// The panel of the currency shop: one shop's offers (a page of the mall) with the holding of its currency and the
// countdown to its daily refresh, at which it asks for the offers again. A bought offer shows as sold out.
#pragma once

#include "base/DateTime.h"
#include "base/List.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class ItemContainer;
class MallDataLibrary;
class MallInfoDescriptionUI;
class MallInfoItem;
class ShopTimerCount;
class Sprite;
class TitleCurrencyUI;
class sp2dUILabel;

// One offer of the shop, with its own buy button.
class CampShopItemUI : public BaseItem {
 public:
  static constexpr int kSoldOut = 15;
  static constexpr int kChange = 16;

  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void BuyItem();

  Ref<sp2dUILabel> title;
  Ref<BaseItemUi> item;
  Ref<sp2dUILabel> button;
  Ref<sp2dUILabel> cost;
  Ref<Sprite> sel;
  Ref<Node> buttonBottom;
  Ptr<MallInfoItem> itemData;
};

class CampShopUI : public Component {
 public:
  static constexpr int kGuildShopID = 200200006;
  static constexpr int kRefreshData = 130100143;

  // The mall page of a shop type, 0 for any other type.
  static int GetShopId(int shopType);
  // The next refresh at hour `hour`: today's when it is not yet past, else tomorrow's.
  static DateTime RefreshMoment(DateTime now, int hour);

  void BindData(int shopType, int itemId);
  void Show();
  void RefreshShow();
  void CallBackByTime();
  void MallIndexRes(int index, const Any& offer);
  void RefreshMall(const Any& change);
  void HelpBtn();

  Ref<Sprite> topInfo;
  Ref<Sprite> iconSpr;
  Ref<sp2dUILabel> coinNum;
  Ref<ItemContainer> container;
  Ref<sp2dUILabel> helpContent;
  Ref<ShopTimerCount> refreshTime;
  List<Ref<TitleCurrencyUI>> titleCurrencyList;
  List<Ptr<MallInfoItem>> showDataList;
  Ref<MallInfoDescriptionUI> infoDescription;
  Ptr<MallDataLibrary> datalist;
  int currentType = 0;
  int itemID = 0;
  int currentSel = -1;

 private:
  void OnCreated() override;
  void OnShown() override;
  void StartCountdown();
  // Steps shared by Show and RefreshShow: the countdown, the sprites, the page and the offers shown.
  void Fill(bool withIcon);
};

}  // namespace kelm
