// One rose of the rose window: its slot, name, what it adds to charm and closeness, and how many the player owns.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagCommonItem;
class BaseItemUi;
class GiftDescriptionUI;
class sp2dUILabel;

class RoseItem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;

 private:
  Ref<sp2dUILabel> m_giftName;
  Ref<Node> m_check;
  Ref<sp2dUILabel> m_charmVule;
  Ref<sp2dUILabel> m_nearVule;
  Ref<sp2dUILabel> m_hadSum;
  Ref<BaseItemUi> m_baseUI;
  Ptr<BagCommonItem> m_Giftdata;
};

}  // namespace kelm
