/*
 * Shows one reward box on the activity bar and lets the player claim it. BindData places the box,
 * fills the reward slot and then applies the state, which decides the pictures, the effect and
 * whether the slot takes touches. A click selects the box and may send a request through
 * GeneralActivityMgr, but leaves the shown state as it is.
 */
#include "ui/framework/items/UIBoxItem.h"

#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Box.h"
#include "config/tables/Huoyuedu.h"
#include "core/utility/Texts.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/activities/BoxInfoItem.h"
#include "features/activities/GeneralActivityMgr.h"
#include "features/bag/BagMgr.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(UIBoxItem, BaseItem, FIELDS(fullObj, emptyObj, recvedObj, num, uiItem, rewardItem, barLength));

void UIBoxItem::OnCreated() {
  BaseItem::OnCreated();
  // Connected at creation, because BindData can run many times for one cell and would connect it
  // again each time.
  uiItem->clicked += {this, &UIBoxItem::OnClickBox};
}

void UIBoxItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  m_boxItem = Cast<BoxInfoItem>(data);
  const auto config = m_boxItem->config();
  num->SetText(std::to_string(config->activeScore));
  const int total = GeneralActivityMgr::Inst().totalActivity();
  // With a barLength of 950, a score of 60 out of 100 lies at 570. The cast keeps the division
  // from dropping the fraction, and a total of 0 puts the box at the start instead of dividing by
  // it.
  GetNode()->SetLocalX(total > 0 ? static_cast<float>(barLength) * config->activeScore / total : 0);
  ShowReward(config->rewardId);
  set_state(m_boxItem->state());
}

void UIBoxItem::ShowReward(int rewardId) {
  const auto player = GameData::Inst().m_playerProperty;
  const auto content = ConfigMgrEx::GetBoxSonEx(rewardId, player->prof(), player->sex(), player->level());
  if (!content || content->item.IsEmpty() || content->item[0].id.empty()) return;
  // Only the first item of the box is shown. Its id and minNum are texts that may list several
  // numbers, of which the first counts.
  const int id = Utility::SplitToInts(content->item[0].id).First();
  const int count = Utility::SplitToInts(content->item[0].minNum).First();
  rewardItem->BindData(BagMgr::Inst().NewBagItemFromId(id, count, ItemBindType::OutBind));
}

void UIBoxItem::set_state(int state) {
  _state = state;
  // A state outside 1 to 3 leaves the widgets and the effect alone.
  if (state < kLocked || state > kReceived) return;
  // A locked box shows emptyObj, a claimable one fullObj, and a received one fullObj with
  // recvedObj.
  recvedObj->SetActive(state == kReceived);
  fullObj->SetActive(state != kLocked);
  emptyObj->SetActive(state == kLocked);
  // While the box can be claimed, a touch goes through the slot to the box.
  if (const auto collider = rewardItem->GetComponent<Collider>()) collider->SetEnabled(state != kClaimable);
  if (state != kClaimable) {
    // This also empties the handle, so the test below can tell whether an effect is playing:
    // binding a claimable box again adds no second one.
    UIEffectMgr::Inst().RemoveEffect(effect);
  } else if (!effect) {
    effect = UIEffectMgr::Inst().CreateEffect(UIEffectDefine::CollectBox, rewardItem->GetNode());
  }
  UIUtility::SetObjState(rewardItem->GetNode(), state == kReceived);
}

void UIBoxItem::OnClickBox() {
  m_Container->SetSelectItem(m_Index);
  GeneralActivityMgr& activity = GeneralActivityMgr::Inst();
  if (activity.IsRewradRecvd(m_Index)) return;
  // The points are compared here and not taken from the state: with a score of 60, 59 points send
  // nothing and 60 send the request.
  if (static_cast<int64_t>(activity.huoYuedu) >= m_boxItem->config()->activeScore) activity.RequestRewardInfo(m_Index);
}

}  // namespace kelm
