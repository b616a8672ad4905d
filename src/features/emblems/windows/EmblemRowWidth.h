// How a row of the compose panel measures itself: its cells are bound, and its background is stretched over them.
#pragma once

#include "base/Checked.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/utility/Layout.h"

namespace kelm::EmblemRowWidth {

// The row's width, beyond which the next row starts `gap` further on.
template <class T>
int Bind(const Ref<ItemContainer>& container, const Ref<Node>& cells, const Ref<Sprite>& bg, int fixSize,
         const List<T>& items, int gap) {
  container->SetActive(true);
  container->ShowNewItems(items);
  const Bounds drawn = UIUtility::GetRendererBoundsInChildren(cells, true);
  const int width = fixSize + TruncateToInt(drawn.size.x);
  bg->SetDimensions({static_cast<float>(width), bg->Dimensions().y});
  return width + gap;
}

}  // namespace kelm::EmblemRowWidth
