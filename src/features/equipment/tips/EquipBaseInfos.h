// The base of the panels that an equipment tip is made of. A panel fills itself from its tip's piece when the tip
// asks, and only shows or hides what it holds: the tip measures what is left visible.
#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"
#include "features/equipment/AttriData.h"

namespace kelm {

class ItemContainer;
class Sprite;

class EquipTipsUI;

class EquipBaseInfos : public Component {
 public:
  // Shows the components exactly when `flag` is set.
  void Handler();
  // The tip that the panel belongs to: the template's, or else the nearest above.
  EquipTipsUI& Tips();

  Ref<EquipTipsUI> m_TipsUI;
  List<Ref<Node>> m_Components;  // Shown and hidden with the panel's content.
  bool flag = true;

 protected:
  void OnStarted() override;
  // Lists attribute rows: the panel and its separator show exactly when there are some.
  void ShowRows(const List<Ptr<AttriData>>& rows, ItemContainer& container, Sprite* separator);
};

// The rows in the order of the attribute table's priority. Rows whose attribute has no row are left out; no row
// found at all gives none.
List<Ptr<AttriData>> SortByAttributePriority(const List<Ptr<AttriData>>& rows);

}  // namespace kelm
