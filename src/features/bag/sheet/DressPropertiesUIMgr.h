// The set bonuses of worn equipment: the bonuses the main player has now, and in a pop-up part every dress class,
// which opens on a tap into its piece counts and their bonuses. An effect at the button tells that a bonus may have
// changed.
#pragma once

#include "base/List.h"
#include "base/Math.h"
#include "engine/scene/Component.h"

namespace kelm {

class DressPropertiesDataItem;
class DressPropertiesListUIitem;
class ListItemContainer;
class Sprite;
class sp2dUIGridView;
class sp2dUILabel;

class DressPropertiesUIMgr : public Component {
 public:
  // A bonus may have changed since the player last opened the pop-up.
  static inline bool DressPropertiesChanged = false;

  void ShowCurrentAttributes();
  // Opens that class, or closes it when it is open; 0 changes nothing.
  void ShowPreviewAttributes(int level);
  void Onbtn();
  void BgTouch();
  Vec2 GetSizeC(const Ref<sp2dUIGridView>& view, int row, int col);
  Vec2 GetSizeP(const Ref<sp2dUIGridView>& view, int row, int col);

  int selectLevel = 0;

 private:
  void OnCreated() override;
  // The pop-up closes with the bag, so that the button opens it again when the bag comes back.
  void OnHidden() override;
  void Update() override;
  Vec2 Measure(const Ptr<DressPropertiesDataItem>& row);

  Ref<ListItemContainer> m_currentContainer;
  Ref<ListItemContainer> m_previewContainer;
  Ref<sp2dUILabel> m_showTitle;
  Ref<DressPropertiesListUIitem> m_getSizeItem;
  Ref<Node> m_showPanel;
  Ref<Sprite> m_bg;
  Ref<Sprite> m_currentBg;
  Ref<Node> m_previewListBottomMask;
  Ref<Node> m_btnEffect;
  float currentAttriHeight = 0;
  static constexpr float OffsetY = 5;
  List<Ptr<DressPropertiesDataItem>> _previewClassList;
  List<Ptr<DressPropertiesDataItem>> _previewShowList;
  List<Ptr<DressPropertiesDataItem>> _insertList;
};

}  // namespace kelm
