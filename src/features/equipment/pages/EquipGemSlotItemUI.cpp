/*
 * Draws one gem hole of a piece and turns its taps into requests. The slot data gives one of three
 * states, and a tap follows them: a closed hole opens the unlocking panel, a filled one shows tips
 * from which the gem can be taken out, and an empty one records its index in EquipMgr as the place
 * for the next gem. Results come back as Equip events heard by each shown hole, so OpenSlot and
 * Inaly act only when the index in the result is their own.
 */
#include "features/equipment/pages/EquipGemSlotItemUI.h"

#include "config/tables/Equip.h"
#include "core/events/GameEvent.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/ItemOpType.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/EquipSlotData.h"
#include "features/equipment/pages/EquipGemListUI.h"
#include "features/equipment/pages/ForgeTips.h"
#include "features/equipment/pages/OpenSlotUI.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {

COMPONENT(EquipGemSlotItemUI, BaseItem, FIELDS(bgItem, iconObj, lockObj, addObj, selObj, sprite),
          OPTIONAL(openSlotUI, UIEffectPos), HANDLERS(bgItem_OnClick));

namespace {

constexpr int kMsgBagFull = 100397;
constexpr int kMsgNoFittingGem = 100286;

// Whether the bag holds a gem of a type that the piece's holes take.
bool HoldsAGemFor(const EquipItem& piece) {
  const auto fitting = piece.gemConfig();
  if (!fitting) return false;
  for (const int type : fitting->gemtype) {
    // Entries of 0 or below are skipped. Looking up 0 would also match bag items without a config
    // row, since GemsOf gives those sub type 0.
    if (type > 0 && !EquipGemListUI::GemsOf(type, type).IsEmpty()) return true;
  }
  return false;
}
constexpr int kSoundInlaid = 580140024;
constexpr float kEffectSeconds = 1;
constexpr float kFadeSeconds = 3;

}  // namespace

// The hole answers a tap on its gem, so the gem's own slot does not.
void EquipGemSlotItemUI::OnCreated() {
  BaseItem::OnCreated();
  if (iconObj->backBtn) iconObj->backBtn->SetClickable(false);
}

void EquipGemSlotItemUI::OnShown() {
  BaseItem::OnShown();
  WhileShown& shown = WhileShown::Of(this);
  // The opening result is only shown as an effect at UIEffectPos, so without that node there is no
  // need to listen. The inlay result is always listened to, because it also plays a sound.
  if (UIEffectPos) shown.Listen(enumGameEvent::Equip, {this, &EquipGemSlotItemUI::OpenSlot});
  shown.Listen(enumGameEvent::Equip, {this, &EquipGemSlotItemUI::Inaly});
}

void EquipGemSlotItemUI::OnHidden() {
  BaseItem::OnHidden();
  // Once the data is back in its cache the hole must not go on using it, so the pointer is dropped
  // as well. Until the next BindData, taps and callbacks then find no slotData and return.
  if (slotData) slotData->ClearToCache();
  slotData = nullptr;
  UIEffectMgr::Inst().RemoveEffect(uiEffectOpenSlot);
  UIEffectMgr::Inst().RemoveEffect(uiEffectInaly);
}

void EquipGemSlotItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  selObj->SetActive(false);
  slotData = As<EquipSlotData>(data);
  if (!slotData) return;
  // The lock is tested first, so a closed hole shows the lock whatever its gemid is.
  if (slotData->lockstate) {
    SetState(2);
  } else if (slotData->gemid == 0) {
    SetState(1);
  } else {
    SetState(0);
    iconObj->BindData(slotData->bagItem());
  }
}

void EquipGemSlotItemUI::SetState(int state) {
  // The order has to match the state numbers, as the loop turns on only the object whose place
  // equals state: state 1 shows the add mark and hides the gem and the lock.
  const Ref<Node> objs[] = {iconObj->GetNode(), addObj, lockObj};
  for (int i = 0; i < 3; ++i) objs[i]->SetActive(i == state);
}

void EquipGemSlotItemUI::bgItem_OnClick() {
  if (!slotData) return;
  EquipMgr& manager = EquipMgr::Inst();
  if (slotData->lockstate) {
    // Here -1 stands for no hole chosen; only a tap on an empty hole stores a real index.
    manager.slotIndex = -1;
    if (openSlotUI && slotData->equipItem) {
      openSlotUI->GetNode()->SetActive(true);
      openSlotUI->UnlockRetn = {this, &EquipGemSlotItemUI::OpenSlotRetn};
      const Ptr<EquipItem> owner = Share(slotData->equipItem.Get());
      // The second argument counts the closed holes up to and including this one. With 2 holes
      // open, at indexes 0 and 1, a tap on index 3 gives 3 - 2 + 1 = 2.
      openSlotUI->ShowData(owner, m_Index - owner->openSlotNum() + 1);
    }
  } else if (slotData->gemid != 0) {
    manager.slotIndex = -1;
    const Ptr<ItemOpParam> operations = New<ItemOpParam>();
    operations->opList = {ItemOpType::Op_Remove, ItemOpType::Op_Source};
    operations->opRetn = {this, &EquipGemSlotItemUI::OpRetn};
    ForgeTips::ShowBeside(iconObj, slotData->bagItem(), operations, ETipsShowAlign::Auto);
  } else {
    manager.slotIndex = m_Index;
    if (m_Container) m_Container->m_selIndexRes(m_Index, 0);
    // The list beside shows what may go in; with nothing to show, the tap says so.
    const EquipItem* piece = slotData->equipItem ? slotData->equipItem.Get() : nullptr;
    if (piece && !HoldsAGemFor(*piece)) AlertMgr::Inst().ShowMsg(kMsgNoFittingGem);
  }
  if (m_Container) {
    for (const Ref<EquipGemSlotItemUI>& cell : m_Container->GetNode()->GetComponentsInChildren<EquipGemSlotItemUI>()) {
      // SetSelObj only turns marks off, so this clears the other holes and leaves the mark of the
      // tapped one as it is.
      cell->SetSelObj(m_Index);
    }
  }
}

void EquipGemSlotItemUI::SetSelObj(int index) {
  if (index != m_Index) selObj->SetActive(false);
}

void EquipGemSlotItemUI::OpRetn(ItemOpType, const Any&) {
  if (!slotData || !slotData->equipItem) return;
  // The gem goes back to the bag, so room for one of it is checked before the request is sent.
  if (BagMgr::Inst().IsFullInBag(slotData->gemid, 1)) {
    AlertMgr::Inst().ShowMsg(kMsgBagFull);
    return;
  }
  EquipMgr::Inst().RequestUnload(Share(slotData->equipItem.Get()), m_Index);
}

void EquipGemSlotItemUI::OpenSlotRetn() {
  if (slotData && slotData->equipItem) EquipMgr::Inst().RequestOpenSlot(Share(slotData->equipItem.Get()), m_Index);
}

void EquipGemSlotItemUI::OnUpdateTween(float value) {
  // Only the alpha is replaced, so the sprite keeps its tint while it fades in.
  Color color = sprite->GetColor();
  color.a = value;
  sprite->SetColor(color);
}

void EquipGemSlotItemUI::OpenSlot(const Any& retn) {
  const auto result = As<EquipMgr::EquipRetnObj>(retn);
  // The result's obj carries the hole index. If it holds no int, the cast gives an empty optional,
  // which equals no index, and the event is ignored.
  if (!result || result->type != EquipMgr::EquipRetnType::OpenSlot || As<int>(result->obj) != m_Index) return;
  uiEffectOpenSlot = UIEffectMgr::Inst().CreateEffect(UIEffectDefine::EquipOpenSlot, UIEffectPos, kEffectSeconds);
  if (!addObj->IsActiveInHierarchy()) return;
  // Alpha starts at 0 before the tween runs, so that the sprite does not flash at full strength
  // before the first step.
  OnUpdateTween(0);
  Tween::ValueTo(GetNode(), 0, 1, {this, &EquipGemSlotItemUI::OnUpdateTween}, {.time = kFadeSeconds});
}

void EquipGemSlotItemUI::Inaly(const Any& retn) {
  const auto result = As<EquipMgr::EquipRetnObj>(retn);
  if (!result || result->type != EquipMgr::EquipRetnType::Inaly || As<int>(result->obj) != m_Index) return;
  // The effect needs its optional node, but the sound is played with or without it.
  if (UIEffectPos) {
    uiEffectInaly = UIEffectMgr::Inst().CreateEffect(UIEffectDefine::EquipInaly, UIEffectPos, kEffectSeconds);
  }
  AudioMgr::Inst().PlayAudioUI(kSoundInlaid, kSoundInlaid);
}

}  // namespace kelm
