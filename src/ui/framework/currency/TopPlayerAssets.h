// The player's coin, diamonds and bound diamonds as plain numbers: "UI/Prefab/Common/PlayerAssets".
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class TopPlayerAssets : public Component {
 public:
  void InitData();
  void ShowPlayerAsset();

 private:
  void OnShown() override;

  Ref<sp2dUILabel> m_Gold;
  Ref<sp2dUILabel> m_Diamond;
  Ref<sp2dUILabel> m_BindDiamond;
};

}  // namespace kelm
