// The maker's block of an equipment tip.
#pragma once

#include "config/Row.h"
#include "engine/scene/Component.h"

namespace kelm {

class EquipItem;
class SlicedSprite;
class UITable;
class sp2dUILabel;

struct EquipSuitConfig;

class EquipDetailsTipsInfo : public Component {
 public:
  void ShowData(const Ptr<EquipItem>& item);
  void ShowCreatorInfo();
  void SetBgSize();
  // The lowest y of what the node draws.
  static float GetContentSize(const Ref<Node>& node);
  static void SetLocalPosition(const Ref<Node>& node, float y);

  Ptr<EquipItem> equipItem;
  float mContentSize = 0;
  bool isEmpty = true;
  Row<EquipSuitConfig> m_SuitConfig;

 private:
  Ref<Node> creator;
  Ref<sp2dUILabel> creatorName;
  Ref<Node> destObj;
  Ref<SlicedSprite> bg;
  Ref<UITable> table;
};

}  // namespace kelm
