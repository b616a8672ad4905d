/*
 * Shows the player's fame and a list of rewards, read afresh from GameData each time the page is
 * shown. A row listens to its reward record and switches its state picture when the record
 * changes. A claim only sends a request; the row waits for the record to report the new state.
 */
#include "features/emblems/glory/UIFame.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/FameData.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr int kFameTasksTab = 1;

}  // namespace

COMPONENT(UIFame, Component, FIELDS(container, famepoint), HANDLERS(GotoTask));
COMPONENT(UIFameItem, CommonItemUi, FIELDS(itemName, icon, states, famePoint, claimBtn), HANDLERS(ClaimItem));

void UIFame::OnShown() {
  Component::OnShown();
  GameData& data = GameData::Inst();
  // Comes first, because the points and the rewards below are read from the same object.
  data.UpdateFameData();
  famepoint->SetText(ToText(data.FamePoint()));
  container->ShowNewItems(data.FameRewards());
}

void UIFame::GotoTask() { TaskUIMgr::OpenTaskUIByTabId(kFameTasksTab); }

void UIFameItem::BindData(const Any& data) {
  CommonItemUi::BindData(data);
  // Lets go of the old record before fdata is replaced; afterwards Follow could no longer reach
  // it, and a reused row would still answer to it.
  Follow(false);
  fdata = As<FameRewardData>(data);
  if (!fdata) return;
  itemName->SetText(fdata->itemName);
  icon->set_iconPath(fdata->icon);
  famePoint->SetText(ToText(fdata->pointRequired));
  SetState(fdata->state());
  // A claimed reward is not followed, as its row has no further state to wait for.
  if (fdata->state() != FameRewardState::Claimed) Follow(true);
}

void UIFameItem::SetState(FameRewardState state) {
  // The record's own state wins over the argument while there is a record. The value is the index
  // into states, so the nodes must stand in enum order: value 1 lights states[1] and puts out the
  // rest.
  const int shown = fdata ? static_cast<int>(fdata->state()) : static_cast<int>(state);
  for (int i = 0; i < states.Count(); ++i) {
    if (states[i]) states[i]->SetActive(i == shown);
  }
  if (state == FameRewardState::Claimed) Follow(false);
}

void UIFameItem::Follow(bool follow) {
  if (!fdata) return;
  // Removing before adding keeps a second call with true from subscribing the row twice.
  fdata->OnStateChange -= {this, &UIFameItem::SetState};
  if (follow) fdata->OnStateChange += {this, &UIFameItem::SetState};
}

void UIFameItem::OnHidden() {
  CommonItemUi::OnHidden();
  Follow(false);
}

void UIFameItem::ClaimItem() {
  if (fdata) GameData::Inst().ReqFameReward(fdata->id);
}

void UIFameItem::ShowTips(Vec3 vCenterPos, Vec3 vOffset, ETipsShowAlign showAlign, const Any&) {
  if (!fdata || fdata->itemId == 0) return;
  const Ptr<BagItem> item = BagMgr::Inst().NewBagItemFromId(fdata->itemId, 0, ItemBindType::OutBind);
  TipsMgr::Inst().ShowTips(enumTipsType::EquipTips, vCenterPos, vOffset, showAlign, item, New<ItemOpParam>());
}

}  // namespace kelm
