/*
 * Shows a hole in one of three states and lets its rune be taken off through a tip. ShowData
 * stores the piece and then binds the rune; the unload request needs that piece, so a hole that
 * never got one cannot unload. A click on an open hole first raises the container's m_selIndexRes,
 * which the rune page uses to switch its list, and then makes the hole the selected one.
 */
#include "features/equipment/pages/EquipRuneSlotItemUI.h"

#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/ItemOpType.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/pages/ForgeTips.h"
#include "features/guides/Unlocks.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/utility/Lookups.h"

namespace kelm {

COMPONENT(EquipRuneSlotItemUI, BaseItem, FIELDS(bgItem, iconObj, lockObj, addObj, selObj, UIEffectPos, sprite),
          OPTIONAL(isShowEffect), HANDLERS(bgItem_OnClick));

namespace {

constexpr int kMsgBagFull = 100397;
constexpr float kEffectSeconds = 1;

}  // namespace

bool EquipRuneSlotItemUI::lockstate() const {
  return !Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_EQUIP_RUNE, false);
}

void EquipRuneSlotItemUI::OnShown() {
  BaseItem::OnShown();
  // Clicks on the hole are handled by bgItem, so the icon's own button, where it has one, is
  // turned off.
  if (iconObj->backBtn) iconObj->backBtn->SetClickable(false);
  WhileShown::Of(this).Listen(enumGameEvent::Equip, {this, &EquipRuneSlotItemUI::Inaly});
}

void EquipRuneSlotItemUI::ShowData(const Ptr<EquipItem>& equipItem, const Ptr<BagItem>& item, int index) {
  mEquipItem = equipItem;
  BindData(item ? Any(item) : Any(), index);
}

void EquipRuneSlotItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  bagItem = As<BagCommonItem>(data);
  // The lock is tested first, so a locked hole shows the lock even when a rune is bound.
  if (lockstate()) {
    selObj->SetActive(false);
    SetState(2);
  } else if (bagItem) {
    selObj->SetActive(false);
    SetState(0);
    iconObj->BindData(bagItem);
  } else {
    // Of the unselected states only an empty hole can be marked here, and only if EquipMgr holds
    // its index.
    selObj->SetActive(index == EquipMgr::Inst().slotIndex);
    SetState(1);
  }
}

void EquipRuneSlotItemUI::SetState(int state) {
  // The array order gives state its meaning: 0 shows the icon, 1 addObj, 2 lockObj, and the other
  // two are hidden.
  const Ref<Node> objs[] = {iconObj->GetNode(), addObj, lockObj};
  for (int i = 0; i < 3; ++i) objs[i]->SetActive(i == state);
}

void EquipRuneSlotItemUI::bgItem_OnClick() {
  if (lockstate()) {
    selObj->SetActive(false);
  } else {
    if (bagItem) {
      selObj->SetActive(false);
      const Ptr<ItemOpParam> operations = New<ItemOpParam>();
      operations->opList = {ItemOpType::Op_Unload, ItemOpType::Op_Source};
      operations->opRetn = {this, &EquipRuneSlotItemUI::OpRetn};
      ForgeTips::ShowBeside(iconObj, bagItem, operations, ETipsShowAlign::Auto);
    } else {
      selObj->SetActive(true);
    }
    if (m_Container) m_Container->m_selIndexRes(m_Index, 0);
  }
  // A locked hole reaches this too, without having raised m_selIndexRes.
  if (m_Container) m_Container->SetSelectItem(m_Index);
}

void EquipRuneSlotItemUI::SetSelected() {
  BaseItem::SetSelected();
  selObj->SetActive(true);
}

void EquipRuneSlotItemUI::SetUnSelected() {
  BaseItem::SetUnSelected();
  selObj->SetActive(false);
}

void EquipRuneSlotItemUI::OpRetn(ItemOpType, const Any&) {
  if (!bagItem || !mEquipItem) return;
  // The rune goes back to the bag, so there must be room for one before the request.
  if (BagMgr::Inst().IsFullInBag(bagItem->id(), 1)) {
    AlertMgr::Inst().ShowMsg(kMsgBagFull);
    return;
  }
  EquipMgr::Inst().RequestRuneUnLoad(mEquipItem);
}

void EquipRuneSlotItemUI::OnUpdateTween(float value) {
  // The colour is read back first so that only its alpha changes.
  Color color = sprite->GetColor();
  color.a = value;
  sprite->SetColor(color);
}

void EquipRuneSlotItemUI::Inaly(const Any& retn) {
  const auto result = As<EquipMgr::EquipRetnObj>(retn);
  // The Equip event carries results of other kinds as well, so anything but a set rune is passed
  // over, as is a hole with isShowEffect off.
  if (!result || result->type != EquipMgr::EquipRetnType::Rune || !isShowEffect) return;
  UIEffectMgr::Inst().CreateEffect(UIEffectDefine::EquipRuneInlay, UIEffectPos, kEffectSeconds);
}

}  // namespace kelm
