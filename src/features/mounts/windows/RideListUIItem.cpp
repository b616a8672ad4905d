/*
 * Draws the mount page's two kinds of list row: a mount, and a step of the collection bonus. A
 * mount row keeps its data and display quality from BindData, and Update redraws name and level
 * from them. The selection is shared through the static RideUIMgr::selectedRideId, so a row can
 * tell when it is bound whether it is the selected one. Choosing a row updates that id and the
 * page's selectedRideInfo together, then has the page redraw.
 */
#include "features/mounts/windows/RideListUIItem.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/lookups/Texts.h"
#include "config/tables/Attribute.h"
#include "config/tables/Item.h"
#include "config/tables/Mount.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/mounts/RideMgr.h"
#include "features/mounts/windows/RideUIMgr.h"
#include "features/mounts/windows/RideUnlockCardUIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {
namespace {

constexpr int kMsgCollectNeed = 100971;  // "xxx unlocked"

}  // namespace

COMPONENT(RideListUIItem, BaseItem,
          FIELDS(m_selectedCircle, m_name, m_level, m_rideIcon, m_rideIconBg, m_rideIconUIItem, m_rideQualityUIItem,
                 m_ridingIcon, m_stateLock, m_stateUnlock),
          OPTIONAL(m_rideUIMgr));
COMPONENT(RideCollectListUIItem, BaseItem, FIELDS(m_leftTxt, m_rightTxt));

// Takes the highest quality among the mount's cards whose second comma-separated value is -1, and
// 1 if there are none. With a card "7,-1" of quality 3 and a card "7,30" of quality 5 the result
// is 3. Empty card ids, cards without an Item row and values with no second part are passed over.
int RideListUIItem::DisplayQuality(const RideItemData& ride) {
  int quality = 1;
  for (const int card : ride.cfg->needItem) {
    const auto item = card != 0 ? ConfigMgr::GetItemItemCfg(card) : nullptr;
    if (!item) continue;
    const auto parts = Split(item->functionValue, ',');
    if (parts.size() > 1 && ParseInt(Trim(parts[1])) == -1) quality = std::max(quality, item->itemQuality);
  }
  return quality;
}

void RideListUIItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  rdata = As<RideItemData>(data);
  if (!m_rideUIMgr) m_rideUIMgr = RideUIMgr::script;
  if (!rdata) return;
  const bool unlocked = rdata->unlockState == 1;
  m_selectedCircle->SetActive(rdata->id == RideUIMgr::selectedRideId);
  UIUtility::SetItemIcon(m_rideIcon, rdata->cfg->icon);
  UIUtility::SetUIItemState(m_rideIconUIItem, !unlocked, true);
  // Must come before DrawNameAndLevel, which colours the name by max.
  max = DisplayQuality(*rdata);
  UIUtility::SetCommonIcon(m_rideIconBg, UIUtility::GetQuilityBorder(max));
  UIUtility::SetUIItemState(m_rideQualityUIItem, !unlocked, true);
  DrawNameAndLevel();
  m_level->GetNode()->SetActive(unlocked);
  m_stateLock->SetActive(!unlocked);
  m_stateUnlock->SetActive(unlocked);
  // "Riding" marks the mount under the hero now: the one ridden last is not ridden once the hero is on foot.
  m_ridingIcon->SetActive(unlocked && rdata->id == RideMgr::Inst().idUse());
  // A rebind may bring a new data object for the selected mount. The page is handed that one, so
  // it doesn't go on with the old.
  if (rdata->id == RideUIMgr::selectedRideId && m_rideUIMgr) m_rideUIMgr->selectedRideInfo = rdata;
}

// Picks up a changed level without a new BindData. The lock, riding and selection marks are not
// redrawn here and change only through binding or selecting.
void RideListUIItem::Update() {
  if (rdata) DrawNameAndLevel();
}

void RideListUIItem::DrawNameAndLevel() {
  m_name->SetText(UIUtility::HandlerQuilityTxt(max, rdata->cfg->mountName));
  // A locked mount's level label is hidden by BindData, so its text is left alone.
  if (rdata->unlockState != 1) return;
  const bool top = rdata->level == RideMgr::Inst().RideMaxLevelById(rdata->id);
  m_level->SetText(top ? std::string("Max Lv") : Format("Lv {0}", rdata->level));
}

void RideListUIItem::SetSelected() {
  BaseItem::SetSelected();
  // The page's own list callback may have taken the mount already; the circle shows either way.
  m_selectedCircle->SetActive(true);
  // Selecting the mount that is already selected stops here, which spares the page a needless
  // redraw and leaves the chosen card as it is.
  if (!rdata || rdata->id == RideUIMgr::selectedRideId) return;
  RideUIMgr::selectedRideId = rdata->id;
  if (!m_rideUIMgr) return;
  // The id and the data are both set before the page redraws, so that it never works with the new
  // id and the old mount.
  m_rideUIMgr->selectedRideInfo = rdata;
  m_rideUIMgr->ShowSelectRideInfo();
  const auto cards = m_rideUIMgr->m_unlockCardUIMgr;
  // The new mount has its own cards, so the card list goes back to its first entry; an empty list
  // has no entry to select.
  if (cards && !cards->m_listItemContainer->m_ItemDatas.IsEmpty()) cards->m_listItemContainer->clickSelIndex = 0;
}

void RideListUIItem::SetUnSelected() {
  BaseItem::SetUnSelected();
  m_selectedCircle->SetActive(false);
}

void RideCollectListUIItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto row = As<MountCollectConfig>(data);
  if (!row) return;
  // A step counts as reached when at least that many mounts are active: with 5 active, the steps
  // for 3 and 5 are coloured and the one for 10 is grey. Both labels follow the same flag.
  const bool reached = RideMgr::Inst().GetActiveNumber() >= row->collectNum;
  const std::string need =
      Utility::changeEnterString(Utility::getMsgContentFromId(kMsgCollectNeed, ToText(row->collectNum)));
  m_leftTxt->SetText((reached ? "[fefefe]" : "[999999]") + need + "[-]");
  std::string bonuses;
  for (const auto& entry : row->collect) {
    // The break goes in front of each bonus but the first, so the text has no blank line at either
    // end.
    if (!bonuses.empty()) bonuses += "\n";
    bonuses += RideMgr::BonusText(entry.Att, entry.Count);
  }
  m_rightTxt->SetText((reached ? "[48e127]" : "[999999]") + bonuses + "[-]");
}

}  // namespace kelm
