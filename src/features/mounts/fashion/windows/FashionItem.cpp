/*
 * Draws one cell of a fashion list from its config row and the player's record of that fashion in
 * FashionData. Having a record means the fashion is owned, and its is_dress tells whether it is
 * worn; the marks, gray tint and buttons follow from these two. While shown, a cell listens for
 * the shared fashion event and plays the dress effect when the static FireEffect fields of
 * UIFashion name its fashion. BagFashionItem adds buttons that send the dress or undress request
 * and leave the marks as they are until the cell is bound again.
 */
#include "features/mounts/fashion/windows/FashionItem.h"

#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/mounts/fashion/FashionData.h"
#include "features/mounts/fashion/windows/UIFashion.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "protocol/Records.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kNameQuality = 5;
constexpr float kEffectSeconds = 3;

}  // namespace

COMPONENT(FashionItem, BaseItem, FIELDS(IMGSelected, IMGFlag, IMGIcon, IMGQuality, LLock, LFree, LName));
COMPONENT(BagFashionItem, FashionItem, FIELDS(BSuitup, BSuitoff, BGet), HANDLERS(SuitupEvent, SuitoffEvent, GetEvent));

uint32_t FashionItem::FashionId() const {
  const auto config = As<EquipFashionConfig>(m_Data);
  return config ? static_cast<uint32_t>(config->id) : 0;
}

// Falls back to sex 1 without a player record. Sex 1 reads item[0] and sex 2 reads item[1]; an
// unbound cell or a missing entry gives 0.
int FashionItem::ItemIdForSex() const {
  const auto config = As<EquipFashionConfig>(m_Data);
  const auto property = GameData::playerProperty();
  const int sex = property ? static_cast<int>(property->sex()) : 1;
  return config && config->item.HasIndex(sex - 1) ? config->item[sex - 1].ID : 0;
}

void FashionItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  // A cell can be bound to another fashion while its effect still plays, so the effect goes first,
  // even when the new data is no fashion.
  RemoveEffect();
  const auto config = As<EquipFashionConfig>(data);
  if (!config) return;
  const auto item = ConfigMgr::GetItemItemCfg(ItemIdForSex());
  UIUtility::SetItemIcon(IMGIcon, item ? item->icon : std::string());
  LName->SetText(UIUtility::HandlerQuilityTxt(kNameQuality, config->name));
  const auto record = FashionData::Instance().GetFashionInfo(FashionId());
  LLock->GetNode()->SetActive(!record);
  LFree->GetNode()->SetActive(static_cast<bool>(record));
  IMGFlag->SetActive(record && record->is_dress());
  UIUtility::SetSpriteGray(IMGIcon, !record);
  UIUtility::SetSpriteGray(IMGQuality, !record);
}

void FashionItem::SetSelected() {
  BaseItem::SetSelected();
  IMGSelected->SetActive(true);
}

void FashionItem::SetUnSelected() {
  BaseItem::SetUnSelected();
  IMGSelected->SetActive(false);
}

void FashionItem::ClickSelItem() { BaseItem::ClickSelItem(); }

void FashionItem::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UIFashionEvent, {this, &FashionItem::OnFashionEvent});
}

void FashionItem::OnHidden() { RemoveEffect(); }

// One dress plays its effect on one cell: the first owned cell of that fashion to hear of it.
void FashionItem::OnFashionEvent(const Any& event) {
  const auto notice = As<FashionData::FashionUIEvent>(event);
  if (!notice || notice->EventType != FashionData::FashionUIEventType::FireEffect) return;
  const uint32_t id = FashionId();
  if (id == 0 || !FashionData::Instance().GetFashionInfo(id)) return;
  // FireEffect is taken down by the first match, so a second cell of the same fashion, or a
  // repeated event, stops here.
  if (!UIFashion::FireEffect || UIFashion::FireEffectId != id) return;
  UIFashion::FireEffect = false;
  RemoveEffect();
  m_effect = UIEffectMgr::Inst().CreateEffect(effectPath, IMGIcon->GetNode(), kEffectSeconds);
}

void FashionItem::RemoveEffect() {
  if (m_effect) UIEffectMgr::Inst().RemoveEffect(m_effect);
  m_effect = nullptr;
}

void BagFashionItem::BindData(const Any& data) {
  FashionItem::BindData(data);
  // Kept for the button handlers; data that is no fashion leaves both at 0 and the cell without
  // buttons.
  mFid = FashionId();
  mItemId = ItemIdForSex();
  for (const auto& button : {BSuitup, BSuitoff, BGet}) button->GetNode()->SetActive(false);
  if (mFid == 0) return;
  const auto record = FashionData::Instance().GetFashionInfo(mFid);
  const Ref<Button> shown = !record ? BGet : record->is_dress() ? BSuitoff : BSuitup;
  shown->GetNode()->SetActive(true);
}

void BagFashionItem::SuitupEvent() {
  // The click goes first, so the row is chosen in its container before the request is sent.
  if (m_Container) m_Container->ClickCell(Ref<BaseItem>(this));
  FashionData::Instance().OnFashionDressReq(mFid);
}

void BagFashionItem::SuitoffEvent() {
  if (m_Container) m_Container->ClickCell(Ref<BaseItem>(this));
  FashionData::Instance().OnFashionUnDressReq(mFid);
}

void BagFashionItem::GetEvent() { NpcMultiFunction::OpenItemLink(mItemId); }

}  // namespace kelm
