// The batch sale: every cheap piece of the bag with what they fetch together. Tapping a piece leaves it out; the sale
// sells the rest in one request. The lists are taken when it opens and do not follow the bag.
#pragma once

#include "base/List.h"
#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagItem;
class CurrencyItemUI;
class ItemContainer;
class Sprite;
class sp2dUILabel;

class BatchSellUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;

  void BindData(const List<Ptr<BagItem>>& items);
  void RemoveItem(const Ptr<BagItem>& item);
  void SureBtnClick();
  void CancelBtnClick();

  const List<Ptr<BagItem>>& SellItems() const { return m_SellItems; }

 private:
  Ref<ItemContainer> m_Container;
  Ref<CurrencyItemUI> currency;
  List<Ptr<BagItem>> m_ItemList;
  List<Ptr<BagItem>> m_SellItems;
};

class BatchItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void ItemClick();

 private:
  Ref<Sprite> m_QuilityIcon;
  Ref<Sprite> m_Icon;
  Ref<sp2dUILabel> num;
  Ptr<BagItem> item;
};

}  // namespace kelm
