/*
 * Fills two reward panels, one from the result of a finished instance and one from item records
 * and plain amounts. The first passes the result's own items on to its list. The second makes bag
 * items for itself, keeps them in bagList and hands them back to BagMgr both before a new fill and
 * on hiding.
 */
#include "features/instances/rewards/InstanceResultBaseUI.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/instances/InstanceResultData.h"
#include "features/instances/rewards/CommonRewardUI.h"
#include "protocol/Bag.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(InstanceResultBaseUI, Component, FIELDS(rewardList, commonRewardObj, noRewardObj),
          OPTIONAL(nameObj, monsterObj, dieObj, timeObj));
COMPONENT(RewardUI, Component, FIELDS(itemContainer, expObj, goldObj), HANDLERS(closeBtn_OnClick));

void InstanceResultBaseUI::SetData(const Ptr<InstanceResultData>& result) {
  commonRewardObj->SetData(result->exp, result->gold, result->bindgold, result->diamond, result->binddiamond, 0, true);
  const List<Ptr<BagItem>>& items = result->RewardList();
  rewardList->ShowNewItems(items);
  noRewardObj->SetActive(items.IsEmpty());
}

void RewardUI::Show(const List<ItemProtoInfo>& items, int exp, int gold) {
  GetNode()->SetActive(true);
  expObj->SetText(ToText(exp));
  goldObj->SetText(ToText(gold));
  // Show may run again while the panel is still open, with no OnHidden between; without this the
  // last reward's items would stay in bagList ahead of the new ones.
  BagMgr::Inst().MoveToCache(bagList);
  for (const ItemProtoInfo& record : items) {
    const Ptr<BagItem> item =
        BagMgr::Inst().NewBagItemFromId(static_cast<int>(record.item_id()), 0, ItemBindType::OutBind);
    // A record for which no item can be made is left out, and the rest are still shown.
    if (!item) continue;
    item->InitNetData(record);
    bagList.Add(item);
  }
  itemContainer->ShowNewItems(bagList);
}

void RewardUI::closeBtn_OnClick() { GetNode()->SetActive(false); }

void RewardUI::OnHidden() { BagMgr::Inst().MoveToCache(bagList); }

}  // namespace kelm
