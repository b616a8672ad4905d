// The buy-back panel of the bag list: what the player sold lately, each piece bought back from its tip.
#pragma once

#include "engine/scene/Component.h"
#include "features/bag/ItemOpType.h"

namespace kelm {

class ListItemContainer;

class UIRecyclePackage : public Component {
 public:
  void Init();
  void Close();
  Any RecycleTipCallback(const Any& item, const Any& index);

 private:
  void OnShown() override;
  void OnDataChange(const Any& change);
  void OnTipChosen(ItemOpType op, const Any& chosen);

  Ref<ListItemContainer> m_Container;
};

}  // namespace kelm
