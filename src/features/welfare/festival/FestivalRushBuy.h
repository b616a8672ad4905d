// The festival's rush-buy page: its sale periods, each with its time span and goods sold at a discount, with a limit
// for each player and a stock shared by everybody. Only the goods of the running period can be bought.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "features/welfare/festival/FestivalPage.h"
#include "protocol/Festivals.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class Button;
class ListItemContainer;
class sp2dUILabel;

class FestivalRushBuy : public FestivalPage {
 public:
  FestivalRushBuy() { alsoStock = true; }

 protected:
  void InitComponent() override;

 private:
  Ref<ListItemContainer> Li;
  // The period that the list scrolls to: the first running or coming one, or the one found before.
  int mDefaultIndex = 0;
};

// One goods of a period.
class FestivalRBCItem : public Component {
 public:
  void Init(const ProtoBuf::FestivalSnatchProto::Snatch& info, uint32_t operateId, bool isCurrent);
  void GetEvent();

 private:
  Ref<sp2dUILabel> LDiamondNum;
  Ref<sp2dUILabel> LDiamondOff;
  Ref<sp2dUILabel> LLeftNum;
  Ref<sp2dUILabel> LHave;
  Ref<Button> BBuy;
  Ref<BaseItemUi> BItem;
  std::string mDiamondOffStr;
  std::string mLeftNumStr;
  std::string mHaveStr;
  uint32_t mOperateId = 0;
  uint32_t mGoodsId = 0;
};

// One sale period.
class FestivalRushBuyItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override {}
  void SetUnSelected() override {}

 private:
  Ref<sp2dUILabel> LTitleTime0;
  Ref<sp2dUILabel> LTitleTime1;
  Ref<sp2dUILabel> LTitleTime2;
  List<Ref<FestivalRBCItem>> ContentItems;
  std::string title0;
  std::string title1;
  std::string title2;
};

}  // namespace kelm
