// The events page of the event's exchanges: each recipe of the exchange table, the ingredients with how many the
// player holds, the product, and how often the recipe has been used of its allowed number.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "ui/framework/SBasePanel.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

enum class AlertReturnType;
class BaseItemUi;
class Button;
class ListItemContainer;
class sp2dUILabel;

class SpecialExchangePanel : public SBasePanel {
 public:
  // The page of the exchange answer shown last.
  static inline int CurrentId = 0;

 protected:
  void InitComponent() override;

 private:
  Ref<sp2dUILabel> LDes;
  Ref<sp2dUILabel> LTime;
  Ref<ListItemContainer> LI;
};

class SpecialExchangeItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void GetEvent();
  void ConfirmEvent(AlertReturnType answer);

 private:
  Ref<sp2dUILabel> LHave;
  Ref<Button> BGet;
  List<Ref<BaseItemUi>> BItems;
  List<Ref<sp2dUILabel>> LSymbol;
  std::string LHaveStr;
  uint32_t mIndexId = 0;
};

}  // namespace kelm
