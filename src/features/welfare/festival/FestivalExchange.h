// The festival's exchange page: each recipe with the ingredients held against those needed, the prize, how often it
// was used of its allowed number, and an exchange button that the server enables.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "features/welfare/festival/FestivalPage.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

enum class AlertReturnType;
class BaseItemUi;
class Button;
class ListItemContainer;
class sp2dUILabel;

class FestivalExchange : public FestivalPage {
 public:
  void Refresh() override;

 protected:
  void InitComponent() override;

 private:
  void Bind();

  Ref<ListItemContainer> Li;
};

class FestivalExchangeItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override {}
  void SetUnSelected() override {}
  void GetEvent();
  void ConfirmEvent(AlertReturnType answer);

 private:
  Ref<sp2dUILabel> LHave;
  Ref<Button> BGet;
  List<Ref<BaseItemUi>> BItems;
  List<Ref<sp2dUILabel>> LSymbol;
  std::string LHaveStr;
  uint32_t mOperateId = 0;
};

}  // namespace kelm
