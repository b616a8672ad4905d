/*
 * Fills two rows of item slots, one from a drop row and one from the content of the box that an
 * item leads to. Both builders fill slots from 0 without gaps, stop at kMostSlots, hide what an
 * earlier opening left over and then lay out their table. The slots are copies of two hidden
 * templates and stay in killList and rewardList for reuse.
 */
#include "features/activities/events/ActivityKillingUI.h"

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Box.h"
#include "config/tables/Drop.h"
#include "config/tables/Item.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/activities/windows/KillingWinParam.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(ActivityKillingUI, IWin, FIELDS(rumor, killReward, killRewardItem, openReward, openRewardItem),
          HANDLERS(CloseBtn));

namespace {

// Slot `index` of the list, made from the template under the table when there is none yet, and shown.
Ref<BaseItemUi> SlotAt(List<Ref<BaseItemUi>>& slots, int index, const Ref<BaseItemUi>& slotTemplate,
                       const Ref<UITable>& table) {
  // New slots are appended, so the index may be at most the current count. The builders keep to
  // this by raising it one at a time.
  Ref<BaseItemUi> slot = slots.GetOr(index);
  if (!slot) {
    slot = slotTemplate->GetNode()->Instantiate(table->GetNode())->GetComponent<BaseItemUi>();
    slots.Add(slot);
  }
  // Needed for both kinds of slot: a copy comes from a template that Open has hidden, and a reused
  // slot may have been switched off by HideFrom.
  slot->SetActive(true);
  return slot;
}

// Slots from `filled` on would still show an earlier opening's items.
void HideFrom(const List<Ref<BaseItemUi>>& slots, int filled) {
  // If four items were shown before and two are now, slots 2 and 3 are switched off.
  for (int i = filled; i < slots.Count(); ++i) slots[i]->SetActive(false);
}

void Show(List<Ref<BaseItemUi>>& slots, int index, int itemId, const Ref<BaseItemUi>& slotTemplate,
          const Ref<UITable>& table) {
  SlotAt(slots, index, slotTemplate, table)
      ->BindData(BagMgr::Inst().NewBagItemFromId(itemId, 0, ItemBindType::OutBind));
}

}  // namespace

void ActivityKillingUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  const auto param = Param<KillingWinParam>();
  rumor->SetText(param->rumor);
  // The templates are only there to be copied and must not appear as items themselves.
  killRewardItem->SetActive(false);
  openRewardItem->SetActive(false);
  CreateDropItem(param->dropID);
  CreateRewardItem(param->goodsID);
}

void ActivityKillingUI::CloseBtn() { UIMgr::Inst().Close(WinID::KillingActivity); }

void ActivityKillingUI::CreateDropItem(int dropId) {
  int filled = 0;
  if (const auto drop = ConfigMgr::GetDropDropCfg(dropId)) {
    for (const DropDropItemConfig& entry : drop->item) {
      if (filled == kMostSlots) break;
      const auto id = ParseInt(entry.id);
      // The count rises only for an entry that is shown, so an unreadable id costs no slot.
      if (!id) continue;
      Show(killList, filled++, *id, killRewardItem, killReward);
    }
  }
  // Also runs when the drop row is missing; with filled at 0 it clears the whole row.
  HideFrom(killList, filled);
  killReward->Reposition();
}

void ActivityKillingUI::CreateRewardItem(int itemId) {
  int filled = 0;
  const auto goods = ConfigMgr::GetItemItemCfg(itemId);
  const auto player = GameData::playerProperty();
  if (goods && player) {
    // The item's functionValue holds the box id as text; if it cannot be read, box 0 is looked up.
    const int box = ParseInt(goods->functionValue).value_or(0);
    const auto content = ConfigMgrEx::GetBoxSonEx(box, player->prof(), player->sex(), player->level());
    // Missing content is replaced by an empty list, so the loop does nothing and the old slots are
    // still hidden below.
    for (const BoxSonItemConfig& entry : content ? content->item : List<BoxSonItemConfig>()) {
      if (filled == kMostSlots) break;
      if (entry.id.empty()) continue;
      // Only the part before the first comma is the id: "1001,5" gives 1001. Without a comma, find
      // returns npos and the whole text is used.
      const auto id = ParseInt(std::string_view(entry.id).substr(0, entry.id.find(',')));
      if (!id) continue;
      Show(rewardList, filled++, *id, openRewardItem, openReward);
    }
  }
  HideFrom(rewardList, filled);
  openReward->Reposition();
}

}  // namespace kelm
