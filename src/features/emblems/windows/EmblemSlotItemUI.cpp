/*
 * Draws an emblem slot according to its state and handles touches on it. BindData keeps the slot
 * in m_slotData, from which the other methods work. OnClickItem may show the emblem's tips and
 * then asks the container to select this cell, while IsCanSelected says whether the slot may be
 * chosen and, for a locked one, explains how it opens. The answers of the tips and of the opening
 * pop-up return to ClickRetn and OpenSlotEvent, which send the requests to EmblemMgr.
 */
#include "features/emblems/windows/EmblemSlotItemUI.h"

#include "config/lookups/Texts.h"
#include "config/tables/Emblem.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/emblems/EmblemMgr.h"
#include "features/emblems/windows/EOpenSlotUI.h"
#include "features/emblems/windows/EmblemUI.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(EmblemSlotItemUI, BaseItem, FIELDS(m_iconObj, m_bgSpr, m_openObj, m_lockObj, m_levelTxt, slotState),
          OPTIONAL(m_bgItem, m_embelmTypeSpr, m_selObj, m_openSlotUI), HANDLERS(OnClickItem));

namespace {

constexpr int kTextOpenLevel = 7;
constexpr int kMsgOpensAt = 100936;
constexpr float kTipOffset = 56;

std::string EmblemText(int id) {
  const auto row = ConfigMgr::GetUiEmblemUICfg(id);
  return row ? row->notesContent : std::string();
}

}  // namespace

// Null when the cell stands outside an emblem window, so callers must check the result.
Ref<EmblemUI> EmblemSlotItemUI::mainUI() const { return GetNode()->GetComponentInParent<EmblemUI>(); }

// The cell's own pop-up, or the one of the window it stands in.
Ref<EOpenSlotUI> EmblemSlotItemUI::OpeningPopUp() const {
  if (m_openSlotUI) return m_openSlotUI;
  const Ref<EmblemUI> window = mainUI();
  return window ? window->GetNode()->GetComponentInChildren<EOpenSlotUI>(Inactive::Include) : nullptr;
}

void EmblemSlotItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  m_slotData = Cast<EmblemSlot>(data);
  const auto row = ConfigMgr::GetEmblemCaoweiCfg(m_slotData->slotID);
  if (m_embelmTypeSpr) UIUtility::SetCommonIcon(m_embelmTypeSpr, EmblemMgr::GetTypeIconByType(m_slotData->emblemType));
  if (m_slotData->lockState) {
    m_bgSpr->SetColor(Color{0, 0, 0, 1});
    m_iconObj->SetActive(false);
    m_openObj->SetActive(false);
    // With an openLv of 30 the cell shows the level text; with 0, or without a table row, it shows
    // the lock instead.
    const bool byLevel = row && row->openLv != 0;
    m_lockObj->SetActive(!byLevel);
    m_levelTxt->SetActive(byLevel);
    if (byLevel) m_levelTxt->SetText(Utility::getContentFromString(EmblemText(kTextOpenLevel), row->openLv));
    return;
  }
  m_bgSpr->SetColor(Color{1, 1, 1, 1});
  m_lockObj->SetActive(false);
  m_levelTxt->SetActive(false);
  const Ptr<EmblemItemData>& item = m_slotData->item;
  // The icon needs an emblem id other than 0 and a bag item to draw; if either is missing, the
  // slot is shown as open and empty.
  const bool inlaid = item && item->emblemID != 0 && item->bagItem;
  m_openObj->SetActive(!inlaid);
  m_iconObj->SetActive(inlaid);
  if (inlaid) m_iconObj->BindData(Any(item->bagItem));
}

void EmblemSlotItemUI::OnClickItem() {
  const Ref<EmblemUI> window = mainUI();
  const Ptr<EmblemItemData> item = m_slotData ? m_slotData->item : nullptr;
  // In the EIntensify module a touch just selects the slot, without tips; so does a touch on a
  // slot that holds no emblem.
  if (window && window->m_curModule != EmblemLibrary::EModuleType::EIntensify && item && item->emblemID != 0 &&
      item->bagItem) {
    const auto operations = New<ItemOpParam>();
    // Unloading is offered in the inlay module alone; the other modules that reach this point get
    // the source entry only.
    if (window->m_curModule == EmblemLibrary::EModuleType::EInlay) operations->opList.Add(ItemOpType::Op_Unload);
    operations->opList.Add(ItemOpType::Op_Source);
    operations->opRetn = {this, &EmblemSlotItemUI::ClickRetn};
    // The offset follows the cell's scale: at scale 0.5 the tips are shifted by 28 instead of 56.
    const Vec3 scale = GetNode()->LocalScale();
    TipsMgr::Inst().ShowTips(enumTipsType::ItemTips, GetNode()->Position(),
                             Vec3(kTipOffset * scale.x, kTipOffset * scale.y, 0), ETipsShowAlign::Auto,
                             Any(item->bagItem), Any(operations));
  }
  if (m_Container) m_Container->SetSelectItem(m_Index);
}

void EmblemSlotItemUI::ClickRetn(ItemOpType retnType, const Any&) {
  if (retnType == ItemOpType::Op_Unload && m_slotData) EmblemMgr::Inst().RequestEmblemTakeOff(m_slotData->slotID);
}

// This is more than a test: for a locked slot it opens the pop-up or shows a message. Do not call
// it, or select a locked slot from code, unless the player should see that.
bool EmblemSlotItemUI::IsCanSelected() {
  if (!m_slotData) return false;
  if (m_slotData->lockState) {
    const auto row = ConfigMgr::GetEmblemCaoweiCfg(m_slotData->slotID);
    const Ref<EOpenSlotUI> opening = OpeningPopUp();
    // A slot with an opening cost goes to the pop-up. Without a cost, a table row or a pop-up to
    // show, a message names the opening level, or 0 if there is no row.
    if (row && row->openCostID != 0 && opening) {
      opening->ShowData(m_slotData);
      opening->SetActive(true);
      // The slot is requested when the pop-up calls back; until then it stays locked and this
      // selection is refused.
      opening->UnlockRetn = {this, &EmblemSlotItemUI::OpenSlotEvent};
    } else {
      const std::string text = Utility::changeEnterString(Utility::getMsgContentFromId(kMsgOpensAt));
      AlertMgr::Inst().Show(AlertType::MSG, Utility::getContentFromString(text, row ? row->openLv : 0));
    }
    return false;
  }
  const bool empty = !m_slotData->item || m_slotData->item->emblemID == 0;
  // An empty slot may be chosen in the slot panel, where an emblem can be put into it, but not in
  // the compose title.
  return !(slotState == SlotState::Compose && empty);
}

void EmblemSlotItemUI::OpenSlotEvent() {
  if (!m_slotData) return;
  // The window is told of the slot before the request goes out, so lastSlotID is already set when
  // the answer arrives.
  if (const Ref<EmblemUI> window = mainUI()) window->lastSlotID = m_slotData->slotID;
  EmblemMgr::Inst().RequestEmblemSlot(m_slotData->slotID);
}

void EmblemSlotItemUI::SetSelected() {
  if (m_selObj) m_selObj->SetActive(true);
  BaseItem::SetSelected();
}

void EmblemSlotItemUI::SetUnSelected() {
  if (m_selObj) m_selObj->SetActive(false);
  BaseItem::SetUnSelected();
}

}  // namespace kelm
