// The strip of the player's holdings at the top of a window: "UI/Prefab/Common/TitleCurrency".
#pragma once

#include "ui/framework/currency/CurrencyType.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class CurrencyItemUI;
class ItemContainer;
class UITable;

enum class TitleCurrencyType { Normal, Camp, Guild, Arena, RunBusiness, CampTask, Emblem };
enum class TitleAnchor { Left, Middle, Right };

struct TitleCurrencyItem {
  CurrencyType currencyType = CurrencyType::None;
};

class TitleCurrencyUI : public Component {
 public:
  // These two take effect when the strip is next shown.
  TitleCurrencyType titleType = TitleCurrencyType::Normal;
  TitleAnchor titleAnchor = TitleAnchor::Middle;
  Ref<ItemContainer> container;
  int dataCount = 0;

 private:
  void OnShown() override;
  void PlaceTable();

  Ref<UITable> table;
};

// One holding, with the button that leads to more of it.
class TitleCurrencyItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void RefreshData();
  void GoldGOTO();
  void DiamondGOTO();
  void OtherGOTO();

 private:
  void OnCreated() override;
  void OnShown() override;

  Ref<CurrencyItemUI> currencyItem;
  Ref<Button> goldItem;
  Ref<Button> diamondItem;
  Ref<Button> otherItem;
};

}  // namespace kelm
