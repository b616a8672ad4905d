/*
 * Shows who made a piece, or hides the block when the piece names no creator.
 */
#include "features/equipment/tips/EquipDetailsTipsInfo.h"

#include "config/lookups/Texts.h"
#include "config/tables/Equip.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "features/equipment/EquipItem.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Layout.h"

namespace kelm {

namespace {

constexpr int kMsgMadeBy = 100081;

}  // namespace

COMPONENT(EquipDetailsTipsInfo, Component, FIELDS(creator, creatorName), OPTIONAL(destObj, bg, table));

void EquipDetailsTipsInfo::ShowData(const Ptr<EquipItem>& item) {
  equipItem = item;
  ShowCreatorInfo();
}

// The result is kept in the public isEmpty as well as in the block's visibility. The name is
// written just when there is one, so a hidden block may still hold the text of an earlier piece.
void EquipDetailsTipsInfo::ShowCreatorInfo() {
  isEmpty = equipItem->creator.empty();
  creator->SetActive(!isEmpty);
  if (!isEmpty) {
    creatorName->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(kMsgMadeBy, equipItem->creator)));
  }
}

void EquipDetailsTipsInfo::SetBgSize() {}

// This is a bottom edge, not a height as in the function of the same name in EquipCompareItem, so
// the two results cannot be swapped.
float EquipDetailsTipsInfo::GetContentSize(const Ref<Node>& node) {
  return UIUtility::GetRendererBoundsInChildren(node).Min().y;
}

void EquipDetailsTipsInfo::SetLocalPosition(const Ref<Node>& node, float y) { node->SetLocalPosition({0, y, 0}); }

}  // namespace kelm
