// The choice of quick potions of one type: every potion of that type in the bag that the player's level allows, once
// per item; the marked ones are stored, in the list's order, for the slot to take the first that the bag holds.
#pragma once

#include "base/List.h"
#include "ui/framework/IWin.h"

namespace kelm {

class BagItem;
class ItemContainer;
class sp2dUILabel;

class UIBottleSet : public IWin {
 public:
  bool Init() override;
  bool UnInit() override;
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void ReSet() override;
  void Register() override;
  void UnRegister() override;

  void SetData();
  // Higher level first, then higher quality.
  static int Compare(const Ptr<BagItem>& a, const Ptr<BagItem>& b);
  // A mark was changed: stores the marks.
  void ListEvent(int index, const Any& data);
  void CloseUI();
  void ShopBuy();
  void BankBuy();

 private:
  Ref<ItemContainer> DataList;
  Ref<sp2dUILabel> TipLabel;
  List<Ptr<BagItem>> potions;
};

}  // namespace kelm
