// A row of a star soul's places. Without a press area it is only shown, as in the item tip itself.
#pragma once

#include "protocol/Forward.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class StarSoulTipsUI;
class sp2dUILabel;

class StarSoulTipsItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void bgBtn_OnClick();

 private:
  void OnStarted() override;

  Ptr<ItemMarkPos> m_Pos;  // None for a blank row.
  Ref<StarSoulTipsUI> soulTips;
  Ref<Node> normalObj;
  Ref<Node> blankObj;
  Ref<sp2dUILabel> mapName;
  Ref<sp2dUILabel> posLabel;
  Ref<Node> goMark;
  Ref<Node> resetMark;
  Ref<Button> bgBtn;
};

}  // namespace kelm
