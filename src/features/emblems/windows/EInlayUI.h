// The inlay page: the bag's emblems that fit the chosen slot, and a last cell that shows where emblems come from.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Button;
class EmblemUI;
class ItemContainer;
class sp2dUILabel;

class EInlayUI : public Component {
 public:
  // The constant whose value is the item whose sources are those of emblems.
  static constexpr int noneEmlemID = 130100240;

  void BindData();
  void GetEmblemItem();
  void SelIndex(int index, const Any& data);

  const Ref<ItemContainer>& list() const { return container; }

 private:
  void OnShown() override;
  void OnEmblem(const Any& change);

  Ref<ItemContainer> container;
  Ref<sp2dUILabel> bagNoneEmblem;
  Ref<sp2dUILabel> NoneSlot;
  Ref<sp2dUILabel> curType;
  Ref<Node> curTypeObj;
  Ref<Button> getEmblemBtn;
};

}  // namespace kelm
