/*
 * Drives a tab with two lists, giving and receiving, plus a chest and a log. SocialMgr holds the
 * state: button handlers send it requests and change no counts themselves, and its refresh event
 * then leads to RefreshContainer, which reads everything again. The toggle index picks the sort
 * order and the filter, and the cells read that same index while they are bound, so it has to be
 * set before the container is filled. A row's button finds its friend through the cell it sits in.
 */
#include "features/social/physical/PhysicalExchangeUI.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialMgr.h"
#include "features/social/cells/SocialItemData.h"
#include "hud/tracker/PathMove.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/items/CommonItemUi.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kMsgBoxOpened = 100709;
constexpr int kBoxOpened = 3;
constexpr int kBoxReady = 2;
constexpr int kBoxLocked = 1;

SocialMgr& Social() { return SocialMgr::Inst(); }

void ShowNode(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

COMPONENT(PhysicalExchangeUI, Component, FIELDS(group, container, recieveTxt, recieveSprite, recieveBg),
          OPTIONAL(m_easyItem, PathMoveEFF, Got, recieveBottom, redShow, boxGift, boxContainer, feedbackLog,
                   logContainer),
          HANDLERS(SetButtonGroup, Present, Recieve, OpenChest, BoxClicked, OnClickLog, OnClickClose, Close));

void PhysicalExchangeUI::OnCreated() { MaxRecieve = Social().MaxRecieve; }

void PhysicalExchangeUI::OnShown() {
  group->SetSelectedIndex(0);
  index = 0;
  WhileShown::Of(this).Listen(enumGameEvent::UI_SocialDataRefresh_Event, {this, &PhysicalExchangeUI::RefreshData});
}

void PhysicalExchangeUI::SetButtonGroup() {
  // A negative selection counts as 0, the giving list.
  index = std::max(0, group->SelectedIndex());
  RefreshContainer();
}

void PhysicalExchangeUI::RefreshContainer() {
  auto& social = Social();
  if (m_easyItem) {
    m_easyItem->BindData(BagMgr::Inst().NewBagItemFromId(EASYID, 0, ItemBindType::OutBind));
    const bool opened = social.HasRecieve() == kBoxOpened;
    if (const auto item = As<CommonItemUi>(m_easyItem); item && item->iconObj) item->iconObj->SetGrey(opened);
    if (m_easyItem->qualityObj) m_easyItem->qualityObj->SetGrey(opened);
  }
  ShowStatus();
  if (redShow) redShow->GetNode()->SetActive(social.GiftlistRedShow());
  social.HasRecieve();
  presented = social.presented;
  presentCount = social.PresentCount();
  recieveTxt->SetText(ToText(presented) + "/" + ToText(MaxRecieve));
  // A maximum of 0 never reaches the division below, and the bar is hidden rather than drawn with
  // no width.
  if (presented <= 0 || MaxRecieve <= 0) {
    recieveSprite->GetNode()->SetActive(false);
  } else {
    recieveSprite->GetNode()->SetActive(true);
    const Vec2 whole = recieveBg->Dimensions();
    // The bar is a share of its background's width and stops at full: with 200 units and a maximum
    // of 10, 4 gives 80 and 12 gives 200, though the text above then reads 12/10.
    const float share = static_cast<float>(std::min(presented, MaxRecieve)) / static_cast<float>(MaxRecieve);
    recieveSprite->SetDimensions({whole.x * share, recieveSprite->Dimensions().y});
  }
  const auto friends = social.FriendLibrary();
  if (index != 0) {
    friends->SortReceiveOrder();
  } else {
    friends->SortPresentOrder();
  }
  // Sorting works on the library itself, so the list must be taken from it afterwards to have the
  // right order.
  datalists = friends->mList;
  if (index != 0) {
    datalists = datalists.Where(
        [](const Ptr<SocialItem>& entry) { return entry->recieve != SocialRecieveType::CanNotRecieve; });
  }
  ShowNode(recieveBottom, index == 0);
  container->BindData(datalists);
  container->Show();
}

// An unknown state leaves the nodes as they are. Of the three known ones, only the ready chest
// shows the path effect and only the opened one shows Got.
void PhysicalExchangeUI::ShowStatus() {
  switch (Social().HasRecieve()) {
    case kBoxOpened:
      ShowNode(Got, true);
      if (PathMoveEFF) PathMoveEFF->GetNode()->SetActive(false);
      break;
    case kBoxReady:
      ShowNode(Got, false);
      if (PathMoveEFF) PathMoveEFF->GetNode()->SetActive(true);
      break;
    case kBoxLocked:
      ShowNode(Got, false);
      if (PathMoveEFF) PathMoveEFF->GetNode()->SetActive(false);
      break;
    default:
      break;
  }
}

void PhysicalExchangeUI::RefreshData(const Any& change) {
  const auto notice = As<SocialMgr::SocialRetnObj>(change);
  if (!notice) return;
  if (notice->type == SocialMgr::SocialRetnType::GetChest) {
    // A reply without an item list still refreshes the tab and reports the opened box; only the
    // popup is left out.
    if (const auto items = As<List<Ptr<BagItem>>>(notice->obj)) BindBoxData(*items);
    RefreshContainer();
    ShowStatus();
    AlertMgr::Inst().ShowMsg(kMsgBoxOpened);
  } else if (notice->type == SocialMgr::SocialRetnType::Physical) {
    RefreshContainer();
  }
}

// Climbs from the clicked node to the cell around it. A missing node or cell gives null, and the
// callers then send nothing.
Ptr<SocialItem> PhysicalExchangeUI::EntryOf(const Ref<Node>& button) const {
  const auto cell = button ? button->GetComponentInParent<SocialItemData>() : nullptr;
  return cell ? cell->Entry() : nullptr;
}

void PhysicalExchangeUI::Present(const Ref<Node>& button) {
  // presentCount dates from the last RefreshContainer; at 0 the click sends nothing.
  if (presentCount < 1) return;
  if (const auto entry = EntryOf(button)) Social().GivePhysicalRequest(entry->actorID);
}

void PhysicalExchangeUI::Recieve(const Ref<Node>& button) {
  if (const auto entry = EntryOf(button)) Social().GetPhysicalRequest(entry->actorID);
}

void PhysicalExchangeUI::OpenChest() {
  if (Social().HasRecieve() == kBoxReady) Social().GetPhysicalGiftRequest();
}

void PhysicalExchangeUI::BindBoxData(const List<Ptr<BagItem>>& items) {
  // Both the popup and its list are optional in the layout, and an empty box does not open it.
  if (items.IsEmpty() || !boxGift || !boxContainer) return;
  boxGift->SetActive(true);
  boxContainer->BindData(items);
  boxContainer->Show();
}

void PhysicalExchangeUI::BoxClicked() {
  if (PathMoveEFF) PathMoveEFF->GetNode()->SetActive(false);
  ShowNode(boxGift, false);
  RefreshContainer();
}

void PhysicalExchangeUI::OnClickLog() {
  BindFeedbackData();
  ShowNode(feedbackLog, true);
}

void PhysicalExchangeUI::OnClickClose() { ShowNode(feedbackLog, false); }

void PhysicalExchangeUI::BindFeedbackData() {
  const auto friends = Social().FriendLibrary();
  friends->SortOrder();
  // The log goes by the recieved flag, a separate field from the recieve state that filters the
  // receiving list.
  feedbackDataLists = friends->mList.Where([](const Ptr<SocialItem>& entry) { return entry->recieved; });
  if (!logContainer) return;
  logContainer->Reset();
  logContainer->BindData(feedbackDataLists);
  logContainer->Show();
}

void PhysicalExchangeUI::Close() { GetNode()->Destroy(); }

}  // namespace kelm
