/*
 * Raises a mount in two alternating steps: feeding it until the level's experience is full, then
 * spending items on the upgrade. InitView works out the numbers from the mount and its table rows,
 * and BindData picks the feed or the upgrade page from them. The chosen feed item lives in
 * RideMgr, not here, so the slot, the chooser and the feed button all read the same choice. The
 * slot and chooser cells pass their taps back to the panel, and the two buttons send requests to
 * RideMgr.
 */
#include "features/mounts/windows/RideFeedPanel.h"

#include <algorithm>

#include "base/Format.h"
#include "config/tables/Mount.h"
#include "core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/mounts/RideMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/materials/MaterialItem.h"
#include "ui/widgets/materials/MaterialItemUI.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kMsgNoFeedItem = 101048;
constexpr int kMsgFewUpgradeItems = 101049;
// Multiplied by the slot's or icon's own scale, so the tip keeps its relative distance: at scale
// 0.5 it stands 28 away.
constexpr float kTipOffset = 56;

}  // namespace

COMPONENT(RideFeedPanel, SBasePanel,
          FIELDS(m_expTxt, m_expSpr, m_expBg, m_item, m_upItem, m_feedBtn, m_upLevelBtn, m_costItemList, m_itemChooser,
                 m_feedPanel, m_upLevelPanel),
          HANDLERS(OnClickFeedBtn, OnClickUpBtn, OnClickCloseBtn));
COMPONENT(RideCostItemUI, BaseItemUi, OPTIONAL(rideFeedPanel));
COMPONENT(RideFeedCostItem, BaseItemUi, OPTIONAL(rideFeedPanel));

Ptr<BagItem> RideFeedPanel::HeldOrShown(int itemId) {
  if (const auto held = BagMgr::Inst().GetBagItemFromID(itemId, ItemBindType::All)) return held;
  return BagMgr::Inst().NewBagItemFromId(itemId, 0, ItemBindType::OutBind);
}

void RideFeedPanel::InitView(const Ptr<RideItemData>& mount) {
  selectedRideInfo = mount;
  SBasePanel::InitView();
  m_feedPanel->SetActive(false);
  m_upLevelPanel->SetActive(false);
  RideMgr& mounts = RideMgr::Inst();
  const auto level = mounts.GetItemConfig(mount->id, mount->level);
  const auto next = mounts.GetItemConfig(mount->id, mount->level + 1);
  if (!level || !next) {
    // The table lacks a level that the server says the mount has: nothing can be fed or upgraded.
    Log::Error("mount {0} has no upgrade row for level {1} or {2}", mount->id, mount->level, mount->level + 1);
    SBasePanel::Hide();
    return;
  }
  // The server sends the mount's experience since it was first unlocked; the table the total at which each level
  // begins.
  curExp = mount->exp - level->totalexp;
  // Both numbers are counted from the start of the level. If the level begins at 300, the next at
  // 500 and the mount has 420, then curExp is 120 and maxExp is 200.
  maxExp = next->totalexp - level->totalexp;
  if (!level->upgradeitem.IsEmpty()) {
    upLevelItemID = level->upgradeitem.First().id;
    needupLevelItemNum = level->upgradeitem.First().num;
  }
  BindData();
}

void RideFeedPanel::Hide() { SBasePanel::Hide(); }

// Full experience, curExp equal to or above maxExp, is what switches from feeding to upgrading.
void RideFeedPanel::BindData() {
  BindProgress();
  if (curExp < maxExp) {
    BindCostItem();
  } else {
    ShowUpLevalPanel();
  }
}

// The text shows the raw numbers, even beyond the maximum, while the bar is held between empty and
// full. At 120/200 on a track 300 wide the bar is 180 wide; at 230/200 it stays at 300. A maxExp
// of 0 or less would make the division meaningless and counts as full. At 0 experience the bar is
// hidden and its old width left alone.
void RideFeedPanel::BindProgress() {
  m_expTxt->SetText(ToText(curExp) + "/" + ToText(maxExp));
  m_expSpr->GetNode()->SetActive(curExp != 0);
  if (curExp == 0) return;
  const Vec2 track = m_expBg->Dimensions();
  const float share = maxExp > 0 ? std::min(static_cast<float>(curExp) / static_cast<float>(maxExp), 1.0f) : 1.0f;
  m_expSpr->SetDimensions({track.x * std::max(share, 0.0f), m_expSpr->Dimensions().y});
}

// The slot needs the reference to the panel, since its ShowTip does nothing without one. With no
// item chosen it is bound to an empty value.
void RideFeedPanel::BindCostItem() {
  m_feedPanel->SetActive(true);
  m_upLevelPanel->SetActive(false);
  m_item->rideFeedPanel = Ref<RideFeedPanel>(this);
  m_item->showTip = false;
  const int chosen = RideMgr::Inst().curCelectFeeditemId;
  if (chosen == 0) {
    m_item->BindData(Any());
    return;
  }
  m_item->BindData(HeldOrShown(chosen));
  if (m_item->numObj) {
    m_item->numObj->GetNode()->SetActive(true);
    // Reads as held over needed. One feeding takes one item, matching the count that
    // OnClickFeedBtn sends, so 3 held shows 3/1.
    m_item->numObj->SetText(Format("{0}/{1}", BagMgr::Inst().GetBagItemCount(chosen, ItemBindType::All), 1));
  }
}

void RideFeedPanel::ShowUpLevalPanel() {
  m_feedPanel->SetActive(false);
  m_upLevelPanel->SetActive(true);
  m_upItem->showTip = true;
  if (upLevelItemID == 0) {
    m_upItem->BindData(Any());
    return;
  }
  // MaterialItem carries the needed number along with the item, which a plain bag item could not.
  auto material = New<MaterialItem>();
  material->bagItem = HeldOrShown(upLevelItemID);
  material->needCount = needupLevelItemNum;
  m_upItem->BindData(material);
}

// Builds fresh display items on each opening, so the counts are current. Each feed item is listed
// even when none is held, with the count 0, and OnSelectCostItem has to refuse those.
void RideFeedPanel::OnClickItemBtn() {
  List<Ptr<BagItem>> items;
  for (const int id : costItemIDList) {
    items.Add(BagMgr::Inst().NewBagItemFromId(id, BagMgr::Inst().GetBagItemCount(id, ItemBindType::All),
                                              ItemBindType::OutBind));
  }
  m_itemChooser->SetActive(true);
  m_costItemList->BindData(items);
  m_costItemList->Show();
}

// Only an item that the bag holds can be chosen; otherwise a message appears and the earlier
// choice stays. BindData then redraws the slot with the new choice.
void RideFeedPanel::OnSelectCostItem(int, const Ptr<BagItem>& item) {
  if (!item || !BagMgr::Inst().GetBagItemFromID(item->id(), ItemBindType::All)) {
    AlertMgr::Inst().ShowMsg(kMsgNoFeedItem);
    return;
  }
  RideMgr::Inst().curCelectFeeditemId = item->id();
  BindData();
}

// With nothing chosen a tap opens the chooser directly. With an item chosen it shows that item's
// tip, whose single operation leads to the chooser through OnChosenTip.
void RideFeedPanel::CostItemByClicked() {
  const int chosen = RideMgr::Inst().curCelectFeeditemId;
  if (chosen == 0) {
    if (m_item->numObj) m_item->numObj->GetNode()->SetActive(false);
    OnClickItemBtn();
    return;
  }
  if (m_item->numObj) m_item->numObj->GetNode()->SetActive(true);
  auto operations = New<ItemOpParam>();
  operations->opList = {ItemOpType::Op_Out_Reel};
  operations->opRetn = {this, &RideFeedPanel::OnChosenTip};
  const Ref<Node> slot = m_item->GetNode();
  const Vec3 scale = slot->LocalScale();
  TipsMgr::Inst().ShowTips(enumTipsType::ItemTips, slot->Position(), {scale.x * kTipOffset, scale.y * kTipOffset, 0},
                           ETipsShowAlign::Auto, BagMgr::Inst().NewBagItemFromId(chosen, 0, ItemBindType::OutBind),
                           operations);
}

void RideFeedPanel::OnChosenTip(ItemOpType op, const Any&) {
  if (op == ItemOpType::Op_Out_Reel) OnClickItemBtn();
}

// Changes nothing on the panel itself. curExp and maxExp are worked out in InitView, so the new
// experience shows once that runs again.
void RideFeedPanel::OnClickFeedBtn() {
  const int chosen = RideMgr::Inst().curCelectFeeditemId;
  if (chosen == 0) {
    AlertMgr::Inst().ShowMsg(kMsgNoFeedItem);
    return;
  }
  if (selectedRideInfo) RideMgr::Inst().RequestFeedRide(selectedRideInfo->id, chosen, 1);
}

// The count covers bound and unbound items together. With 5 needed and 4 held the message appears
// and no request is sent.
void RideFeedPanel::OnClickUpBtn() {
  if (BagMgr::Inst().GetBagItemCount(upLevelItemID, ItemBindType::All) < needupLevelItemNum) {
    AlertMgr::Inst().ShowMsg(kMsgFewUpgradeItems);
    return;
  }
  if (selectedRideInfo) RideMgr::Inst().RequestUpRide(selectedRideInfo->id, upLevelItemID, needupLevelItemNum);
}

void RideFeedPanel::OnClickCloseBtn() { m_itemChooser->SetActive(false); }

void RideCostItemUI::ShowTip() {
  if (rideFeedPanel) rideFeedPanel->CostItemByClicked();
}

void RideFeedCostItem::BindData(const Any& data) {
  // Set before the base binds, as the base does the drawing; the count is written after it so that
  // this text is the one that stays.
  isOneNumShow = true;
  BaseItemUi::BindData(data);
  if (numObj && mItem) numObj->SetText(ToText(mItem->num));
}

void RideFeedCostItem::ShowTip() {
  if (!mItem || !iconObj) return;
  auto operations = New<ItemOpParam>();
  operations->opList = {ItemOpType::Op_In, ItemOpType::Op_Source};
  operations->opRetn = {this, &RideFeedCostItem::OnTip};
  const Ref<Node> icon = iconObj->GetNode();
  const Vec3 scale = icon->LocalScale();
  TipsMgr::Inst().ShowTips(enumTipsType::ItemTips, icon->Position(), {scale.x * kTipOffset, scale.y * kTipOffset, 0},
                           tipsShowAlign, mItem, operations);
}

// The panel is looked up among the parents on first use if none was assigned. Op_Source needs
// nothing from this cell. After Op_In the chooser closes even when OnSelectCostItem refused the
// item.
void RideFeedCostItem::OnTip(ItemOpType op, const Any&) {
  if (!rideFeedPanel) rideFeedPanel = GetNode()->GetComponentInParent<RideFeedPanel>();
  if (op != ItemOpType::Op_In || !rideFeedPanel) return;
  rideFeedPanel->OnSelectCostItem(m_Index, mItem);
  rideFeedPanel->OnClickCloseBtn();
}

}  // namespace kelm
