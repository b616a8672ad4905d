// A cell of the inlay page: one stack of bag emblems with its attributes, which the player inlays through its tips;
// or, with no data, the cell that shows where emblems come from.
#pragma once

#include "features/bag/ItemOpType.h"
#include "features/emblems/EmblemLibrary.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class EInlayUI;
class ItemContainer;
class Sprite;
class sp2dUILabel;

class EbagEmblemItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void SetSelected() override;
  void OnClickInlayBtn();
  void ClickRetn(ItemOpType retnType, const Any& param);
  void OnClickGetEmblemItemBtn();

  Ptr<EmblemItemData> m_itemdata;
  int m_playLevel = 0;
  int m_unlockLevel = 0;

 private:
  Ref<BaseItemUi> m_iconItem;
  Ref<ItemContainer> m_attrContainer;
  Ref<Node> m_date;
  Ref<Node> m_noneDate;
  Ref<sp2dUILabel> m_tipsTxt;
  Ref<Sprite> m_embelmTypeSpr;
};

}  // namespace kelm
