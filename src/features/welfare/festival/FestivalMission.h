// The festival's errands page: each errand with its progress, and one reward for the whole page that may be claimed
// once every errand is done.
#pragma once

#include "base/List.h"
#include "features/welfare/festival/FestivalPage.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class Button;
class ListItemContainer;
class sp2dUILabel;

class FestivalMission : public FestivalPage {
 public:
  // Only the button follows a change notice; the rows keep what they showed until the page is shown again.
  void Refresh() override;
  void HideAll();
  void InitBox(int boxId);
  void InitBtn();
  void GetEvent();

 protected:
  void InitComponent() override;

 private:
  Ref<ListItemContainer> Li;
  Ref<Button> BGet;
  Ref<Node> BoxPanel;
  List<Ref<BaseItemUi>> BItem;
  Ref<Node> TitlePanel;
  Ref<Node> DiamondPanel;
  Ref<Node> BindDiamondPanel;
  Ref<Node> GoldPanel;
  Ref<sp2dUILabel> LTitle;
  Ref<sp2dUILabel> LDiamond;
  Ref<sp2dUILabel> LBindDiamond;
  Ref<sp2dUILabel> LGold;
  Ref<sp2dUILabel> LSilver;
  Ref<sp2dUILabel> LCopper;
};

class FestivalMissionItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override {}
  void SetUnSelected() override {}

 private:
  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LDes;
  Ref<sp2dUILabel> LState;
};

}  // namespace kelm
