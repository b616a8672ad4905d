// A cell of the melt and reset lists: one emblem with its attributes and whether it is chosen. Any number may be
// chosen; a rare one asks first.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class ItemContainer;
class SelEmbelmItemTips;
class Sprite;
class Toggle;
class UIEffect;

class EmblemSelectItemUI : public BaseItem {
 public:
  // The quality from which choosing asks first.
  static constexpr int kRareQuality = 4;

  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void t_selBtn_OnClick();
  void ShowEffect();

 private:
  void OnHidden() override;
  Ref<SelEmbelmItemTips> Question() const;

  Ref<BaseItemUi> baseItem;
  Ref<Sprite> m_embelmTypeSpr;
  Ref<ItemContainer> attrContainer;
  Ref<Toggle> toggleControl;
  Ref<SelEmbelmItemTips> t_tips;
  Ref<UIEffect> effect;
};

}  // namespace kelm
