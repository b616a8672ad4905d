#include "features/equipment/pages/EquipRefineUI.h"
#include "features/equipment/pages/EquipText.h"

#include <algorithm>

#include "base/Checked.h"
#include "base/Format.h"
#include "config/tables/Equip.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/EItemSpecialId.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/EquipSlotItem.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "features/equipment/pages/EquipstrengthenAddInfo.h"
#include "features/equipment/windows/EquipBarInfo.h"
#include "features/equipment/windows/EquipListUI.h"
#include "features/equipment/windows/EquipRefineStarUI.h"
#include "features/trade/TradeRules.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {

COMPONENT(EquipRefineUI, Component,
          FIELDS(equipObj, equipName, equiplevel, equipTable, materialObj, refineBtn, autoRefine, stopRefine, maxObj,
                 noMaxObj, refineObj, equipListObj, materialComposePosObj, contentObj, starUI, curComatObj,
                 attriItemContainer, addInfo, barInfo, expdesc, successTrans),
          HANDLERS(EquipBtn, refineBtn_OnClick, StartRefine, AutoRefine, CloseRefine, UseLucky, CloseLucky));

namespace {

constexpr int kMsgShort = 100138;
constexpr int kMsgAtMost = 100152;
constexpr int kMsgNoEquipment = 100497;
constexpr int kMsgAutoStopped = 100910;
constexpr int kMsgLevelTooLow = 101113;
constexpr int kTextLevel = 3;
constexpr int kTextExpPerRequest = 5;
constexpr int kTextStoppedByPlayer = 8;
constexpr int kSoundLevelUp = 580140023;

}  // namespace

Ptr<EquipSlotItem> EquipRefineUI::SlotOf(const Ptr<EquipItem>& item) {
  if (!item) return nullptr;
  for (const Ptr<EquipSlotItem>& slot : GameData::playerProperty()->equipSlotLib->mList) {
    if (slot->equipItem() == item) return slot;
  }
  return nullptr;
}

// A batch fills the level: its last strengthening may pass the level's experience, which the level-up takes, where
// one that stopped short would leave the level forever one step from its end.
int EquipRefineUI::BatchSize(uint64_t coin, int gold, int exp, int expUp, int slotExp) {
  const int64_t paid = gold > 0 ? static_cast<int64_t>(coin / static_cast<uint64_t>(gold)) : 0;
  const int64_t missing = std::max(0, expUp - slotExp);
  const int64_t filling = exp > 0 ? (missing + exp - 1) / exp : 0;
  return static_cast<int>(std::min(paid, filling));
}

void EquipRefineUI::OnCreated() {
  equipListObj->SelRetn = {this, &EquipRefineUI::SelRetn};
  infodata = New<EquipBarInfoData>();
}

// The page strengthens the slot that a piece is worn in, so its list holds the worn pieces alone. A carried piece
// chosen on another page gives way to the first worn one: shown here it would have no slot, no bar of its own and a
// Strengthen that could send nothing.
void EquipRefineUI::OnShown() {
  Ptr<EquipItem> item = EquipMgr::Inst().equipItem();
  if (item && !SlotOf(item)) {
    item = As<EquipItem>(GameData::playerProperty()->equipLib->GetFirstNormalEquip());
    EquipMgr::Inst().set_equipItem(item);
  }
  ShowData(item);
  equipListObj->ShowData(item, true);
  materialComposePosObj->SetActive(false);
  WhileShown& shown = WhileShown::Of(this);
  shown.Listen(enumGameEvent::BagDataChange, {this, &EquipRefineUI::OnBagChanged});
  shown.Listen(enumGameEvent::Equip, {this, &EquipRefineUI::EquipCallback});
}

void EquipRefineUI::OnHidden() {
  StopAutoRefine();
  equipItem = nullptr;
  addInfo->GetNode()->SetActive(false);
  EquipMgr::Inst().set_equipItem(nullptr);
}

void EquipRefineUI::SelRetn(const Ptr<EquipItem>& item) {
  barcount = -1;
  EquipMgr::Inst().set_equipItem(item);
  ShowData(item);
  StopAutoRefine();
  UIUtility::SetUIItemState(refineBtn, false, true);
}

void EquipRefineUI::EquipBtn() {
  if (!EquipMgr::Inst().equipItem()) AlertMgr::Inst().ShowMsg(kMsgNoEquipment);
}

void EquipRefineUI::ShowData(const Ptr<EquipItem>& item) {
  equipItem = item;
  contentObj->SetActive(static_cast<bool>(item));
  if (item) ShowContent();
}

void EquipRefineUI::OnBagChanged(const Any&) {
  if (equipItem) ShowContent();
}

void EquipRefineUI::SetAutoRefine(bool on) {
  isAutoRefine = on;
  if (on) {
    UIUtility::SetUIItemState(refineBtn, true, false);
    refineObj->SetActive(true);
  } else {
    UIUtility::SetUIItemState(refineBtn, false, true);
  }
  autoRefine->GetNode()->SetActive(!on);
  stopRefine->GetNode()->SetActive(on);
}

bool EquipRefineUI::CheckCanStrengthen() {
  if (!equipItem) return false;
  const int level = equipItem->strengthenlevel();
  const auto row = ConfigMgr::GetEquipStrengthencostCfg(level);
  if (!row) {
    AlertMgr::Inst().ShowMsg(kMsgAtMost);
    return false;
  }
  if (static_cast<uint32_t>(level) >= GameData::playerProperty()->level()) {
    AlertMgr::Inst().ShowMsg(kMsgLevelTooLow);
    return false;
  }
  if (!TradeRules::Holds(CurrencyType::Gold, row->gold)) {
    AlertMgr::Inst().ShowMsg(kMsgShort, UIUtility::GetNameBySpecialID(EItemSpecialId::Money));
    return false;
  }
  return true;
}

void EquipRefineUI::refineBtn_OnClick() {
  if (!CheckCanStrengthen()) {
    SetAutoRefine(false);
    return;
  }
  const Ptr<EquipSlotItem> slot = SlotOf(equipItem);
  if (!slot) return;
  EquipMgr::Inst().RequestStrength(slot);
  UIUtility::SetUIItemState(refineBtn, true, false);
}

void EquipRefineUI::StartRefine() { AutoRefine(); }

void EquipRefineUI::AutoRefine() {
  SetAutoRefine(true);
  if (!CheckCanStrengthen()) {
    SetAutoRefine(false);
    return;
  }
  const Ptr<EquipSlotItem> slot = SlotOf(equipItem);
  if (!slot) return;
  const auto row = ConfigMgr::GetEquipStrengthencostCfg(equipItem->strengthenlevel());
  const int count =
      BatchSize(CurrencyMgr::GetMoneyTypeNum(CurrencyType::Gold), row->gold, row->exp, row->expUp, slot->exp);
  // A batch of nothing would leave the page running with nothing to wait for.
  if (count == 0) {
    SetAutoRefine(false);
    return;
  }
  barcount = count;
  for (int i = 0; i < count; ++i) EquipMgr::Inst().RequestStrength(slot);
  UIUtility::SetUIItemState(refineBtn, true, false);
}

void EquipRefineUI::CloseRefine() {
  barInfo->Stop();
  AlertMgr::Inst().Show(AlertType::MSG, EquipText::UiText(kTextStoppedByPlayer));
  SetAutoRefine(false);
  barcount = -1;
}

void EquipRefineUI::StopAutoRefine() {
  if (!isAutoRefine) return;
  AlertMgr::Inst().ShowMsg(kMsgAutoStopped);
  barcount = -1;
  SetAutoRefine(false);
}

void EquipRefineUI::UseLucky() { addInfo->GetNode()->SetActive(true); }
void EquipRefineUI::CloseLucky() { addInfo->GetNode()->SetActive(false); }

void EquipRefineUI::ShowContent() {
  const EquipItem& item = *equipItem;
  const int level = item.strengthenlevel();
  const auto row = ConfigMgr::GetEquipStrengthencostCfg(level);
  UIUtility::SetUIItemState(refineBtn, false, true);
  noMaxObj->SetActive(static_cast<bool>(row));
  maxObj->SetActive(!row);
  if (row) {
    materialObj->BindData(CurrencyType::Gold, row->gold);
    refineObj->SetActive(true);
  } else {
    // At the highest level there is no bar for a reply to move, and its effect is not kept for the next piece shown.
    showeffect = false;
    if (isAutoRefine) {
      // A batch that took the slot to its highest level ends the automatic strengthening: there is no next batch.
      barcount = -1;
      SetAutoRefine(false);
    }
  }
  const int now = item.str_comat();
  std::string comat = ToText(now);
  if (row) comat += UIUtility::setTextColor("+" + ToText(item.nextstr_comat() - now), TextType::Condition);
  curComatObj->SetText(comat);
  attriItemContainer->GetNode()->SetActive(true);
  attriItemContainer->ShowNewItems(item.strengthenAttrList());
  equipObj->BindData(equipItem);
  // The piece is named beside its icon, in its quality's colour, as the list names it.
  equipName->SetText(UIUtility::HandlerQuilityTxt(equipItem->Quality(), equipItem->name()));
  equiplevel->SetText(level != 0 ? Utility::getContentFromString(EquipText::UiText(kTextLevel), "+" + ToText(level))
                                 : "");
  equipTable->repositionNow();
  starUI->SetStarsCount(item.refinelev, item.maxRefineLv(), item.breakNum, item.equipConfig()->refineLevel);
  const Ptr<EquipSlotItem> slot = SlotOf(equipItem);
  if (row && slot) DrawBar(*row, *slot);
  if (row) expdesc->SetText(Utility::getContentFromString(EquipText::UiText(kTextExpPerRequest), row->exp));
}

void EquipRefineUI::DrawBar(const EquipStrengthencostConfig& row, const EquipSlotItem& slot) {
  // Outside a batch every redraw draws the bar; in a batch only the one of its last reply does, and the page is then
  // outside a batch again, so that a later strengthening by hand moves the bar too.
  if (barcount > 0) return;
  const bool batchEnd = barcount == 0;
  barcount = -1;
  if (showeffect) StartRoutine(create(1));
  infodata->act = showeffect;
  infodata->barmaxSize = kBarWidth;
  infodata->maxNum = row.expUp;
  infodata->lastMaxNum = row.expUp;
  infodata->end = {this, &EquipRefineUI::OnBarEnd};
  const int exp = slot.exp;
  infodata->showNum = exp;
  infodata->all = batchEnd && exp == 0;
  barInfo->BindData(infodata);
  showeffect = false;
}

void EquipRefineUI::OnBarEnd() { UIUtility::SetUIItemState(refineBtn, false, true); }

void EquipRefineUI::EquipCallback(const Any& retn) {
  const auto obj = As<EquipMgr::EquipRetnObj>(retn);
  if (!obj || obj->type != EquipMgr::EquipRetnType::Strengthen) return;
  const auto success = As<bool>(obj->obj);
  isSuccess = success && *success;
  // A batch counts its replies, not the redraws that its coin and its pieces bring about as well.
  if (barcount > 0) --barcount;
  if (!equipItem) return;
  showeffect = true;
  ShowContent();
}

Routine EquipRefineUI::create(float wait) {
  co_await WaitSeconds(wait);
  if (isAutoRefine) AutoRefine();
  UIEffectMgr::Inst().CreateEffect(UIEffectDefine::StrengthenItem, equipObj->GetNode(), 1);
  if (isSuccess) {
    UIEffectMgr::Inst().CreateEffect(UIEffectDefine::StrengthenSucc, successTrans, 1);
    AudioMgr::Inst().PlayAudioUI(kSoundLevelUp);
  }
}

}  // namespace kelm
