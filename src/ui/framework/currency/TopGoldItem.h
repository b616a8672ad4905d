// The fixed strip of coin, diamonds and bound diamonds: "UI/Prefab/Common/TopGold".
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class UITable;
class sp2dUILabel;

class TopGoldItem : public Component {
 public:
  void BindData();
  void DiamondGOTO();

 private:
  void OnShown() override;

  Ref<sp2dUILabel> goldTxt;
  Ref<sp2dUILabel> silverTxt;
  Ref<sp2dUILabel> copperTxt;
  Ref<sp2dUILabel> diamondTxt;
  Ref<sp2dUILabel> bindDiamondTxt;
  Ref<UITable> table;
};

}  // namespace kelm
