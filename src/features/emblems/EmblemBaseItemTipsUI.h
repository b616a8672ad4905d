// The emblem's part of an item's tips: its name, level, type and fight power, the attributes of its level, and the
// suit that it belongs to while it is inlaid in a group with an active suit.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class Button;
class ItemContainer;
class UITable;
class sp2dUILabel;

class EmblemBaseItemTipsUI : public Component {
 public:
  void BindData(const Ptr<BagItem>& bagitem);
  void OnButtonClicked();

  int composeKey = 0;

 private:
  Ref<BaseItemUi> item;
  Ref<sp2dUILabel> emblemName;
  Ref<sp2dUILabel> useLevel;
  Ref<sp2dUILabel> score;
  Ref<sp2dUILabel> emblemType;
  Ref<sp2dUILabel> m_Synthesize;
  Ref<sp2dUILabel> addText;
  Ref<sp2dUILabel> desc;
  Ref<Node> tradeObj;
  Ref<Node> actived;
  Ref<ItemContainer> baseattrContainer;
  Ref<UITable> table;
  Ref<Button> button;
};

}  // namespace kelm
