// A point of the big map: its mark and its label, which shows at close zoom, or always for areas, teleporters and
// the points that a feature passed in.
#pragma once

#include "hud/minimap/MapParam.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Sprite;
class UIEffect;
class sp2dUILabel;

class ResItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void UpdateScale(float fCur);
  void ClearUIEffect();

 private:
  Ref<Sprite> m_Icon;
  Ref<sp2dUILabel> m_NameTxt;
  Ref<Node> m_Effect;
  Ref<UIEffect> effect;
  std::optional<ResItemInfo> info;
};

}  // namespace kelm
