/*
 * Fills the panel for a piece not yet identified from its config row and the player's own level
 * and profession, marking in red what the player does not meet. Its buttons are added to the
 * enclosing EquipTipsUI, so the panel has to sit somewhere below one.
 */
#include "features/equipment/tips/NotIdentifiedEquipTipsUI.h"

#include "config/tables/Equip.h"
#include "engine/scene/Registration.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/tips/EquipTipsUI.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(NotIdentifiedEquipTipsUI, Component, FIELDS(itemUI, wearLevel, profession, price), OPTIONAL(parentUI));

void NotIdentifiedEquipTipsUI::ShowData(const Ptr<EquipItem>& equipItem) {
  if (!parentUI) parentUI = GetNode()->GetComponentInParent<EquipTipsUI>();
  const EquipEquipConfig& row = *equipItem->equipConfig();
  const PlayerProperty& me = *GameData::playerProperty();
  itemUI->BindData(equipItem);
  // Reaching the level exactly is enough: for a piece of level 30, a player of level 29 sees red
  // and one of level 30 sees white.
  const bool tooLow = static_cast<int>(me.level()) < row.wearLevel;
  wearLevel->SetText(
      UIUtility::HandlerFontColor(tooLow ? UIUtility::kFontRed : UIUtility::kFontWhite, std::to_string(row.wearLevel)));
  const bool mine = row.profession == static_cast<int>(me.prof());
  profession->SetText(UIUtility::HandlerFontColor(mine ? UIUtility::kFontWhite : UIUtility::kFontRed,
                                                  UIUtility::GetProfName(static_cast<uint32_t>(row.profession))));
  price->BindData(CurrencyType::Gold, row.sellPrice);
  // Identifying is offered for each piece shown here, selling only if the piece allows it.
  parentUI->AddButtons(ItemOpType::Op_Identified);
  if (equipItem->isCanSell()) parentUI->AddButtons(ItemOpType::Op_Sell);
}

}  // namespace kelm
