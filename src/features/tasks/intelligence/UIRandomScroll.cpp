/*
 * Shows how many random scrolls the bag holds and uses one on a click. The count is drawn whenever
 * the component is shown and again on bag updates. A click passes its checks in order: carried
 * intelligence, following a team, then stock. With a scroll in stock, movement stops and the bag
 * is asked to use it; without one, an alert offers the shop.
 */
#include "features/tasks/intelligence/UIRandomScroll.h"

#include "config/ConfigMgr.h"
#include "config/tables/Item.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/categories/TaskDynamic_110_qingbao.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/team/UITeamMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

COMPONENT(UIRandomScroll, Component, FIELDS(icon, num), HANDLERS(ClickScroll));

namespace {

constexpr int kMsgFollowing = 100605;
constexpr int kMsgNoScroll = 100789;
constexpr int kSoundReading = 580140079;

}  // namespace

void UIRandomScroll::OnStarted() {
  if (const auto item = ConfigMgr::GetItemItemCfg(scrollId)) UIUtility::SetItemIcon(icon, item->icon);
}

void UIRandomScroll::OnShown() {
  // Drawn before listening, because changes that came while the component was hidden were not
  // heard.
  UpdateUI();
  WhileShown::Of(this).Listen(enumGameEvent::BagDataChange, {this, &UIRandomScroll::BagChange});
}

void UIRandomScroll::UpdateUI() {
  num->SetText(std::to_string(BagMgr::Inst().GetBagItemCount(scrollId, ItemBindType::All)));
}

void UIRandomScroll::BagChange(const Any& param) {
  const auto change = As<BagMgr::BagRetnObj>(param);
  // Other kinds of bag event are ignored, as are parameters of another type.
  if (change && change->type == BagMgr::BagRetnType::UpdateRet) UpdateUI();
}

void UIRandomScroll::ClickScroll() {
  const auto intelligence = TaskMgr::Inst().dynamic.getDynamicType<TaskDynamic_110_qingbao>(enumTaskDynamic::qingbao);
  // Carrying the intelligence item rules out the scroll, whatever the stock.
  if (intelligence && intelligence->HasEmergencyInfoItem(true)) return;
  if (UITeamMgr::Inst().isFollow()) {
    AlertMgr::Inst().ShowMsg(kMsgFollowing);
    return;
  }
  const Ptr<BagItem> scroll = BagMgr::Inst().GetBagItemFromID(scrollId, ItemBindType::All);
  // An entry with a count of zero is treated like a missing one and leads to the shop offer.
  if (scroll && scroll->num != 0) {
    // The arrival of the teleport clears the pause and goes on with the tracked task.
    PlayerAction::pause = true;
    PlayerAction::Stop_mapfind(true, true);
    AudioMgr::Inst().PlayAudioUI(kSoundReading, kSoundReading);
    // Uses one piece, addressed by the gid of the entry found, not by the item id. The count is
    // not lowered here; the bag's update event redraws it.
    BagMgr::Inst().RequestUse(scroll->gid, 1);
    return;
  }
  AlertMgr::Inst().Show(AlertType::CANCLEGOTO, kMsgNoScroll, {this, &UIRandomScroll::OnShopAnswer});
}

void UIRandomScroll::OnShopAnswer(AlertReturnType answer) {
  // Any other answer closes the matter without opening the shop.
  if (answer == AlertReturnType::GOTO) NpcMultiFunction::OpenLink(storeLinkID, {}, Any(scrollId));
}

}  // namespace kelm
