// The festival's ghost-hunt ranking: the ranked players with their values, the player's own rank and value, the
// event's special reward, a daily purchase of the event's item for diamonds, and a preview of the rewards by rank.
#pragma once

#include <string>

#include "base/List.h"
#include "features/welfare/festival/FestivalPage.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class Button;
class ListItemContainer;
class sp2dUILabel;

class FestivalRankPreview : public SBasePanel {
 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  Ref<ListItemContainer> Li;
  Ref<Button> BClose;
};

class FestivalRank : public FestivalPage {
 public:
  void BuyEvent();
  void PreviewEvent();

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  Ref<ListItemContainer> Li;
  Ref<sp2dUILabel> LMyRank;
  Ref<sp2dUILabel> LMyNum;
  Ref<sp2dUILabel> LTodayLimit;
  Ref<sp2dUILabel> LBuyDiamond;
  Ref<Button> BPreview;
  Ref<Button> BBuy;
  Ref<BaseItemUi> BReward;
  Ref<BaseItemUi> BBuyItem;
  Ref<sp2dUILabel> LSpecReward;
  Ref<FestivalRankPreview> PPreview;
  std::string LMyRankStr;
  std::string LMyNumStr;
  std::string LLimitStr;
};

class FestivalRankItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override {}
  void SetUnSelected() override {}

 private:
  Ref<sp2dUILabel> LNo;
  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LNum;
  std::string LNoStr;
};

class FestivalRankPreviewItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override {}
  void SetUnSelected() override {}

 private:
  Ref<sp2dUILabel> LNo;
  List<Ref<BaseItemUi>> Items;
};

}  // namespace kelm
