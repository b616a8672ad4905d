/*
 * Hands the title row's nodes, its fixed size and a gap of 6 to EmblemRowWidth, and returns the
 * width that LayOutRows adds up.
 */
#include "features/emblems/windows/EmblemComposeMyItem.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/emblems/EmblemLibrary.h"
#include "features/emblems/windows/EmblemRowWidth.h"

namespace kelm {

COMPONENT(EmblemComposeMyItem, Component, FIELDS(container, containerTrans, bg, fixSize));

int EmblemComposeMyItem::BindDataReturnSize(const List<Ptr<EmblemSlot>>& slots) {
  constexpr int kGap = 6;
  return EmblemRowWidth::Bind(container, containerTrans, bg, fixSize, slots, kGap);
}

}  // namespace kelm
