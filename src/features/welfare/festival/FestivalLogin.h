// The festival's login page: a row for each login day with its reward strip and a claim button that lights once the
// day is reached and goes grey once the reward is taken.
#pragma once

#include <cstdint>

#include "features/welfare/festival/FestivalPage.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class CommonRewardLine;
class ListItemContainer;
class sp2dUILabel;

class FestivalLogin : public FestivalPage {
 public:
  void Refresh() override;

 protected:
  void InitComponent() override;

 private:
  Ref<ListItemContainer> Li;
};

class FestivalLoginItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override {}
  void SetUnSelected() override {}
  void GetEvent();

 private:
  Ref<sp2dUILabel> LDay;
  Ref<Button> BGet;
  Ref<CommonRewardLine> Line;
  uint32_t mOperateId = 0;
};

}  // namespace kelm
