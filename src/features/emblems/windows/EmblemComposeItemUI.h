// One suit of the compose list: its cell, and its members by type, each inlaid in the group, held in the bag or
// missing; its button inlays the members that the bag holds.
#pragma once

#include "base/List.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class EmblemComposeAreaItem;
class EmblemComposeBaseitemUI;
class sp2dUILabel;

class EmblemComposeItemUI : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void Inlay();

  int maxLevel = 0;

 private:
  Ref<EmblemComposeBaseitemUI> composeBaseItem;
  List<Ref<EmblemComposeAreaItem>> areaArray;
  Ref<Button> button;
  Ref<sp2dUILabel> buttonName;
};

// Lays out four rows side by side, each starting where the one before it ends.
template <class Row, class Items>
void LayOutRows(const List<Ref<Row>>& rows, const List<Items>& items) {
  int x = 0;
  for (int i = 0; i < rows.Count() && i < items.Count(); ++i) {
    const Ref<Node> node = rows[i]->GetNode();
    if (i == 0) {
      x = static_cast<int>(node->LocalPosition().x);
    } else {
      const Vec3 at = node->LocalPosition();
      node->SetLocalPosition({static_cast<float>(x), at.y, at.z});
    }
    x += rows[i]->BindDataReturnSize(items[i]);
  }
}

}  // namespace kelm
