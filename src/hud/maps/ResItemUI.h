// A point of the big map: its mark and its label, which shows at close zoom, or always for areas, teleporters and
// the points that a feature passed in.
#pragma once

#include <optional>

#include "base/Geometry.h"
#include "base/List.h"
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
  // Puts a shown label at the first place beside its mark that keeps clear of the labels already placed, or else at
  // the least crowded, and gives the box it takes; nothing for a hidden label.
  std::optional<Bounds> PlaceName(const List<Bounds>& placed);
  // The shown mark or label lies under that point of the interface.
  bool Covers(Vec3 point) const;

 private:
  Ref<Sprite> m_Icon;
  Ref<sp2dUILabel> m_NameTxt;
  Ref<Node> m_Effect;
  Ref<UIEffect> effect;
  std::optional<ResItemInfo> info;
  // How far the label stands above or below its mark, as the template places it.
  float nameDrop = 0;
};

}  // namespace kelm
