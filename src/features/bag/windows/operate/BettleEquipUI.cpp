/*
 * Draws the piece handed in with the window's parameter. On confirmation it asks the bag's data
 * manager for the best piece for that place, so the piece put on need not be the one drawn.
 */
#include "features/bag/windows/operate/BettleEquipUI.h"

#include "config/tables/Equip.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagMgr.h"
#include "features/bag/BagOperateDataMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/windows/EquipUI.h"
#include "protocol/Enums.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"

namespace kelm {

COMPONENT(BettleEquipUI, IWin, FIELDS(m_Quility, m_Icon), HANDLERS(DoWear));

void BettleEquipUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  item = Param<EquipWinparam>()->equipItem;
  if (!item) return;
  m_Quility->SetSprite(UIUtility::GetQuilityBorder(item->Quality()));
  UIUtility::SetCommonIcon(m_Icon, item->icon());
}

void BettleEquipUI::DoWear() {
  const auto position = static_cast<ProtoBuf::EEquipPos>(item->equipConfig()->position);
  ProtoBuf::EEquipPos slot = position;
  Ptr<EquipItem> best;
  // WearEquip reports through slot and best; slot starts as the item's configured position. When
  // best stays null no request goes out, and the window closes all the same.
  BagOperateDataMgr::Inst().WearEquip(position, slot, best, *GameData::playerProperty());
  if (best) BagMgr::Inst().RequestPlayerDress(best->gid, slot, best->equipConfig()->gold);
  CloseWindow();
}

}  // namespace kelm
