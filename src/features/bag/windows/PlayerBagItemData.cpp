/*
 * Draws one cell of the bag grid for whatever it is bound to: an item, a locked grid or nothing.
 * Cells are bound again and again, so BindData first hides the marks of the previous item, then
 * adds the new mark, the usability, the sale mark and the cooldown; Update keeps the cooldown
 * moving afterwards. The sale marks belong to the parent BindPlayerBagData, and the cell only
 * mirrors them while the parent's sell flag is set. A tap on the cell goes through ShowTip, one on
 * the sell mark through ItemClick.
 */
#include "features/bag/windows/PlayerBagItemData.h"

#include "config/ConfigMgr.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagOperateDataMgr.h"
#include "features/bag/windows/BindPlayerBagData.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/LockedBagItem.h"
#include "protocol/Enums.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/sp2dFilledSprite.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

// Asked before an item with gems is sold.
constexpr int kMsgTakeGemsOut = 100707;
constexpr int kTextLevelLimit = 12;   // of the UI common texts
constexpr int kWearLevelMatters = 1;  // an equipment row's equipWu
}  // namespace

COMPONENT(PlayerBagItemData, BaseItemUi, FIELDS(m_CheckIcon, maskIcon, selClick, selIcon, newFlag, cellLockedIcon),
          OPTIONAL(m_CompareIcon, vocation, levelLimitNum, levelLimitObj, effectTrans), HANDLERS(ItemClick));

void PlayerBagItemData::OnStarted() {
  BaseItemUi::OnStarted();
  // Null when the cell is used outside the bag grid. It then shows no sale mark, ItemClick does
  // nothing, and ShowTip opens the tip without choosing the cell.
  parent = GetNode()->GetComponentInParent<BindPlayerBagData>();
}

void PlayerBagItemData::OnShown() {
  BaseItemUi::OnShown();
  WhileShown::Of(this).Listen(TipsMgr::Inst().CloseItemRetn, {this, &PlayerBagItemData::OnTipClosed});
}

void PlayerBagItemData::BindData(const Any& data) {
  BaseItemUi::BindData(data);
  for (const Ref<Node>& part : {m_CheckIcon, selClick, cellLockedIcon, newFlag}) part->SetActive(false);
  // A glint belongs to the item it was made for: the cell may be bound to another one, or to none, now.
  if (effect) UIEffectMgr::Inst().RemoveEffect(effect);
  for (const Ref<Node>& part : {m_WillDressIcon, levelLimitObj}) {
    if (part) part->SetActive(false);
  }
  for (const Ref<Sprite>& part : {m_CompareIcon, vocation}) {
    if (part) part->GetNode()->SetActive(false);
  }
  // Tested before the cast to BagItem, so that a locked grid gets none of the item marks. The
  // cooldown mask is hidden by hand because the ShowMask below is not reached.
  if (As<LockedBagItem>(data)) {
    cellLockedIcon->SetActive(true);
    maskIcon->SetActive(false);
    return;
  }
  // Set before ShowUsability, which looks in m_CurData for the equipment piece to compare.
  m_CurData = data;
  const Ptr<BagItem> item = As<BagItem>(data);
  if (item) {
    ShowNew(*item);
    ShowUsability(*item);
  }
  // Called for an empty cell as well, where a null item hides the sell mark.
  ShowSale(item);
  ShowMask();
}

// The mark and the effect show on the first binding only.
void PlayerBagItemData::ShowNew(BagItem& item) {
  newFlag->SetActive(item.isNew);
  if (item.isNew && effectTrans)
    effect = UIEffectMgr::Inst().CreateEffect(UIEffectDefine::PlayerBagItemEffect, effectTrans);
  // Cleared on the item itself, so a binding in another cell counts as its first showing too.
  item.isNew = false;
}

void PlayerBagItemData::ShowUsability(const BagItem& item) {
  const auto self = GameData::playerProperty();
  const auto levelLimit = [&](int level) {
    if (levelLimitObj) levelLimitObj->SetActive(true);
    if (const auto text = ConfigMgr::GetUiCommonCfg(kTextLevelLimit); text && levelLimitNum) {
      levelLimitNum->SetText(Utility::getContentFromString(text->notesContent, level));
    }
  };
  // The equipment table is asked first, then the item table; an id found in neither leaves the
  // cell without any of these marks.
  if (const auto row = ConfigMgr::GetEquipEquipCfg(item.id())) {
    const std::string icon = UIUtility::GetVocationIconByType(row->profession);
    const auto showProfession = [&](bool shown) {
      if (!vocation) return;
      vocation->GetNode()->SetActive(shown && !icon.empty());
      if (shown && !icon.empty()) UIUtility::SetCommonIcon(vocation, icon);
    };
    // The profession is judged before the level. A piece for another profession gets the red mask
    // and its profession icon; one that only lacks the level gets the limit text and no red. With
    // equipWu 1 and wearLevel 50, a level 49 player sees the limit and a level 50 player sees the
    // profession icon.
    const bool ownProfession = static_cast<uint32_t>(row->profession) == self->prof();
    if (!ownProfession) {
      showProfession(true);
      SetMaskRed(true);
    } else if (row->equipWu == kWearLevelMatters && self->level() < static_cast<uint32_t>(row->wearLevel)) {
      levelLimit(row->wearLevel);
      showProfession(false);
      SetMaskRed(false);
    } else {
      showProfession(true);
      SetMaskRed(false);
    }
    // An unidentified piece gets no arrow.
    if (const auto piece = As<EquipItem>(m_CurData); piece && piece->identified) ShowCompare(*piece, row->position);
  } else if (const auto itemRow = ConfigMgr::GetItemItemCfg(item.id())) {
    // A sexRequest of 0 suits everyone. A mismatch hides the level limit, even when the level is
    // too low as well.
    if (itemRow->sexRequest != 0 && static_cast<uint32_t>(itemRow->sexRequest) != self->sex()) {
      SetMaskRed(true);
    } else if (self->level() < static_cast<uint32_t>(itemRow->levelRequest)) {
      levelLimit(itemRow->levelRequest);
      SetMaskRed(false);
    }
  }
}

// Against the piece of the same kind worn at that part.
void PlayerBagItemData::ShowCompare(const EquipItem& item, int position) {
  if (!m_CompareIcon) return;
  const auto self = GameData::playerProperty();
  const auto kind = item.godSuit() ? FashionData::EquipmentType::GEquip : FashionData::EquipmentType::NEquip;
  Ptr<EquipItem> worn;
  // With nothing worn there, the arrow stays hidden, as BindData left it.
  if (!BagOperateDataMgr::Inst().IsPartEquip(static_cast<ProtoBuf::EEquipPos>(position), worn, *self, kind) || !worn)
    return;
  if (static_cast<uint32_t>(item.Vocation()) != self->prof()) return;
  m_CompareIcon->GetNode()->SetActive(true);
  // The flag lives on the shared item, not on a copy, and is set only while the two scores are
  // read. A return added between setting and clearing it would leave it on for other readers.
  item.isContainPlayerSlotInfo = true;
  const int mine = item.score();
  const int theirs = worn->score();
  item.isContainPlayerSlotInfo = false;
  // A score of 900 against a worn 850 shows moreThanIcon and 800 shows lessThanIcon; equal scores
  // hide the arrow again.
  if (mine < theirs) {
    UIUtility::SetCommonIcon(m_CompareIcon, lessThanIcon);
  } else if (theirs < mine) {
    UIUtility::SetCommonIcon(m_CompareIcon, moreThanIcon);
  } else {
    m_CompareIcon->GetNode()->SetActive(false);
  }
}

void PlayerBagItemData::ShowSale(const Ptr<BagItem>& item) {
  // Looked up again in case the cell is bound before OnStarted has run.
  if (!parent) parent = GetNode()->GetComponentInParent<BindPlayerBagData>();
  if (!parent || !parent->sell) return;
  if (!item) {
    selClick->SetActive(false);
    return;
  }
  sel = parent->VerifySetItem(item);
  selIcon->SetActive(sel);
  // Writes back the state just read, so no mark changes; the call only makes the grid redraw its
  // total.
  parent->SetSellItem(item, sel);
  selClick->SetActive(item->isCanSell());
}

// A locked grid has no tip: the grid hears of the tap, and offers to open more grids. In the bag list a tapped item
// is chosen as well, and framed while its tip is open; the tip goes first, since closing the last one takes the frames.
void PlayerBagItemData::ShowTip() {
  const bool locked = static_cast<bool>(As<LockedBagItem>(m_Data));
  if (!locked) BaseItemUi::ShowTip();
  if (locked || parent) SelectCell();
}

void PlayerBagItemData::ItemClick() {
  const Ptr<BagItem> item = As<BagItem>(m_Data);
  if (!item || !parent) return;
  // A true result ends the tap here and leaves the mark as it was.
  if (TipsMgr::IsSwithToInlay(item, kMsgTakeGemsOut)) return;
  sel = !sel;
  selIcon->SetActive(sel);
  parent->SetSellItem(item, sel);
}

// Runs every frame, so the cooldown moves on without the cell being bound again.
void PlayerBagItemData::Update() { ShowMask(); }

void PlayerBagItemData::ShowMask() {
  const Ptr<BagCommonItem> item = As<BagCommonItem>(m_Data);
  // Whatever is not a BagCommonItem, an empty cell included, counts as having no cooldown and
  // hides the mask.
  const float progress = item ? item->CDProgress() : 0;
  maskIcon->SetActive(progress > 0);
  if (progress > 0) maskIcon->SetFillAmount(progress);
}

void PlayerBagItemData::SetSelected() {
  BaseItemUi::SetSelected();
  // An empty cell gets no frame when it is selected.
  m_CheckIcon->SetActive(static_cast<bool>(As<BagItem>(m_Data)));
}

void PlayerBagItemData::SetUnSelected() {
  BaseItemUi::SetUnSelected();
  m_CheckIcon->SetActive(false);
}

// The closed tip's item is ignored: whichever tip closes, the frame goes.
void PlayerBagItemData::OnTipClosed(const Any&) { m_CheckIcon->SetActive(false); }

}  // namespace kelm
