/*
 * Draws one attribute slot as either open or closed, and flips the lock of an open one. BindData
 * chooses the form and fills the present and the rolled side through ShowAttribute. A click on the
 * lock changes the AttriData that the row shares with its container, redraws the row and then
 * raises the container's m_selIndexRes, through which EquipClearUI updates its own list of locks.
 */
#include "features/equipment/pages/EquipClearItemUI.h"
#include "features/equipment/pages/EquipText.h"

#include "base/Format.h"
#include "config/tables/Equip.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/equipment/pages/EquipClearAttr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Lookups.h"

namespace kelm {

COMPONENT(EquipClearItemUI, BaseItem,
          FIELDS(lockBtn1, attriGroup1, attriObj1, progressObj1, valueObj1, lockObj1, lockBgObj, contentObj, attriObj2,
                 progressObj2, valueObj2, lockObj2, progressPicObj, attriObj3, obj3text, obj3item),
          HANDLERS(lockBtn1_OnClick));

namespace {

constexpr int kMsgLocked = 100965;
constexpr int kMsgUnlocked = 100966;
constexpr int kMsgKeepOneUnlocked = 100967;
constexpr int kTextUnlockCost = 6;
constexpr int kCoin = 1;

// Coins are worded by GetGoldName, while other money is its icon followed by the number. A slot
// without a row gives an empty cost.
std::string UnlockCost(int slot) {
  const auto row = ConfigMgr::GetEquipClearunlockCfg(slot);
  if (!row) return "";
  if (row->unlockItem == kCoin) return UIUtility::GetGoldName(row->unlockvalue);
  return UIUtility::GetMoneyTypeIconInRichText(row->unlockItem) + ToText(row->unlockvalue);
}

}  // namespace

void EquipClearItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  item_ = As<EquipClearAttr>(data);
  if (!item_) return;
  const EquipClearAttr& row = *item_;
  attriGroup1->SetActive(row.hasopen);
  attriObj3->SetActive(!row.hasopen);
  if (row.hasopen && row.attri1) {
    const bool locked = row.attri1->islock;
    lockObj1->SetSprite(locked ? "xilian_suod" : "xilian_jies");
    lockBgObj->SetSprite(locked ? "xilian_suodd" : "xilian_annd");
    ShowAttribute(*row.attri1, attriObj1, progressObj1, valueObj1);
  } else {
    // The button appears just on the slot that is next in line; later closed slots show their cost
    // text without it.
    obj3item->GetNode()->SetActive(row.unlockconfigid == row.currentlock);
    obj3text->SetText(
        Utility::getContentFromString(EquipText::UiText(kTextUnlockCost), UnlockCost(row.unlockconfigid)));
  }
  contentObj->SetActive(static_cast<bool>(row.attri2));
  if (row.attri2) {
    lockObj2->GetNode()->SetActive(row.attri2->islock);
    lockObj2->SetSprite("xilian_suod");
    // This lock is for display: lockBtn1_OnClick changes attri1 and leaves attri2 alone.
    lockObj2->SetGrey(true);
    ShowAttribute(*row.attri2, attriObj2, progressObj2, valueObj2);
    progressPicObj->SetSprite("xilian_jindt1");
  }
}

void EquipClearItemUI::ShowAttribute(const AttriData& attribute, const Ref<sp2dUILabel>& name,
                                     const Ref<ProgressBar>& progress, const Ref<sp2dUILabel>& value) {
  // The piece's lists hold the player's attribute numbers, so the name is looked up through them, not as a row id.
  name->SetText(UIUtility::GetAttrNameById(static_cast<ProtoBuf::PlayerAttr>(attribute.type)) + ":");
  // A value of 30 with a slotValue of 120 fills a quarter of the bar. A slotValue of 0 gives an
  // empty bar instead of a division by zero.
  progress->SetValue(attribute.slotValue == 0 ? 0.0f : static_cast<float>(attribute.baseValue) / attribute.slotValue);
  value->SetText(Format("{0}/{1}", attribute.baseValue, attribute.slotValue));
}

void EquipClearItemUI::lockBtn1_OnClick() {
  if (!item_ || !item_->attri1 || !m_Container) return;
  // The limit concerns the whole list, so the unlocked attributes are counted over the container's
  // rows, this one included.
  int unlocked = 0;
  for (const Any& data : m_Container->m_ItemDatas) {
    const auto row = As<EquipClearAttr>(data);
    if (row && row->hasopen && row->attri1 && !row->attri1->islock) ++unlocked;
  }
  AttriData& attribute = *item_->attri1;
  // Only locking can be refused, because unlocking raises the count. With three open slots and two
  // of them locked, the third has to stay unlocked.
  if (unlocked <= 1 && !attribute.islock) {
    AlertMgr::Inst().ShowMsg(kMsgKeepOneUnlocked);
    return;
  }
  attribute.islock = !attribute.islock;
  AlertMgr::Inst().ShowMsg(attribute.islock ? kMsgLocked : kMsgUnlocked);
  BindData(item_, m_Index);
  // Raised after the flip, because the page's handler reads the new islock from the row.
  m_Container->m_selIndexRes(m_Index, item_);
}

}  // namespace kelm
