// The welfare window's page of level gifts: a reward for each level reached.
#pragma once

#include "features/welfare/pages/PageParts.h"

#include "ui/framework/SBasePanel.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class CommonRewardLine;
class ListItemContainer;
class Node;
class TextMesh;

class LevelGiftItem : public BaseItem {
 public:
  using BaseItem::BindData;
  // The using-declaration keeps the base class's other BindData overloads visible, which this
  // override would otherwise hide.
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void GetEvent();

 private:
  Ref<TextMesh> LNum;
  Ref<Button> BGet;
  Ref<Node> Got;
  Ref<CommonRewardLine> Line;
  Ref<Node> ImgR;
  int ConditionId = 0;
  int mLevel = 0;
};

class LevelGiftPanel : public SBasePanel {
 public:
  void ListEvent();

 protected:
  void InitComponent() override;

 private:
  Ref<ListItemContainer> LI;
  // Held by the panel because WelfarePages::InShownOrder reads the ids left by its last call and
  // writes the new ones back.
  WelfarePages::ShownOrder shownOrder;
};

}  // namespace kelm
