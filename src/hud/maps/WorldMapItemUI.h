// A map on the world page: its name, its level band, the escort's mark, and a glow on the player's own map. A tap
// shows the map's page.
#pragma once

#include "config/Row.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class MapUI;
class Sprite;
class TextMesh;
class UIEffect;
class WorldMapItem;
struct MapMapConfig;

class WorldMapItemUI : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void UpdateScale(float fScale);
  void ClickEvent();
  void ShowEscortSign();
  void EscortSign(const Any& change);

 protected:
  void OnShown() override;
  void OnHidden() override;

  Ref<Sprite> m_MapName;
  List<Ref<TextMesh>> m_LvObjs;
  Ref<Node> m_LvParent;
  Ref<Node> UIEffectPos;
  Ref<Sprite> escortObj;
  Ref<MapUI> mapUI;
  Ref<UIEffect> effect;
  kelm::Row<MapMapConfig> mapConfig;
  Ptr<WorldMapItem> mItem;
};

}  // namespace kelm
