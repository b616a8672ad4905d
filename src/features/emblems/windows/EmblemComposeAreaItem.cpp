/*
 * Hands the row's nodes, its fixed size and a gap of 10 to EmblemRowWidth, and returns the width
 * by which LayOutRows places the next row.
 */
#include "features/emblems/windows/EmblemComposeAreaItem.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/emblems/windows/EmblemBaseItemUI.h"
#include "features/emblems/windows/EmblemRowWidth.h"

namespace kelm {

COMPONENT(EmblemComposeAreaItem, Component, FIELDS(container, containerTrans, bg, fixSize));

int EmblemComposeAreaItem::BindDataReturnSize(const List<Ptr<EmblemBaseItem>>& members) {
  constexpr int kGap = 10;
  return EmblemRowWidth::Bind(container, containerTrans, bg, fixSize, members, kGap);
}

}  // namespace kelm
