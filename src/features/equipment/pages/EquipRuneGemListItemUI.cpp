/*
 * Keeps the bound rune and offers operations on it in a tip beside the cell. BindData stores the
 * rune, a click opens the tip with OpRetn as its callback, and OpRetn acts on whatever rune the
 * cell holds by then. Combining goes on to ForgeTips, while setting ends in a request to EquipMgr
 * once a worn piece and bag room have been checked.
 */
#include "features/equipment/pages/EquipRuneGemListItemUI.h"

#include "config/tables/Item.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/ItemOpType.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/pages/ForgeTips.h"
#include "features/equipment/windows/EquipUI.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(EquipRuneGemListItemUI, BaseItem, FIELDS(gemItemUi, bgItem), HANDLERS(bgItem_OnClick));

namespace {

constexpr int kMsgNoEquipment = 100497;
constexpr int kMsgBagFull = 100397;
constexpr int kLastWeaponRune = 70;
constexpr uint32_t kWeaponSlot = 1;
constexpr uint32_t kClothesSlot = 2;

}  // namespace

void EquipRuneGemListItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  bagItem = As<BagItem>(data);
  if (bagItem) {
    gemItemUi->BindData(bagItem);
  } else {
    gemItemUi->BindData(Any());
  }
}

void EquipRuneGemListItemUI::bgItem_OnClick() {
  if (!bagItem) return;
  const Ptr<ItemOpParam> operations = New<ItemOpParam>();
  operations->opList.Add(ItemOpType::Op_Rune_Inlay);
  // Combining is offered only where a next level exists, so a rune without one gets the setting
  // operation alone.
  if (const auto rune = As<BagCommonItem>(bagItem); rune && rune->NextLevelItemId() != 0) {
    operations->opList.Add(ItemOpType::Op_Compose);
  }
  operations->opRetn = {this, &EquipRuneGemListItemUI::OpRetn};
  ForgeTips::ShowBeside(gemItemUi, bagItem, operations, gemItemUi->tipsShowAlign);
}

// Setting a rune from here puts it on the worn piece that its kind fits, the weapon or the clothes.
void EquipRuneGemListItemUI::OpRetn(ItemOpType operation, const Any&) {
  // The tip answers after the click, and BindData may have emptied the cell in between.
  if (!bagItem) return;
  if (operation == ItemOpType::Op_Compose) return ForgeTips::OpenCompose(bagItem);
  if (operation != ItemOpType::Op_Rune_Inlay) return;
  const auto row = ConfigMgr::GetItemItemCfg(bagItem->id());
  // Sub type 70 gives slot 1, the weapon, and 71 gives slot 2; an item without a row also falls to
  // the clothes.
  const uint32_t slot = row && row->subType <= kLastWeaponRune ? kWeaponSlot : kClothesSlot;
  const auto piece = As<EquipItem>(GameData::playerProperty()->equipLib->GetItemByGid(slot));
  if (!piece) {
    AlertMgr::Inst().ShowMsg(kMsgNoEquipment);
    return;
  }
  // A nonzero holy is checked as an item id: the bag needs room for one of it before the request
  // goes.
  if (piece->holy != 0 && BagMgr::Inst().IsFullInBag(piece->holy, 1)) {
    AlertMgr::Inst().ShowMsg(kMsgBagFull);
    return;
  }
  EquipMgr::Inst().RequestRune(piece, bagItem->gid);
}

}  // namespace kelm
