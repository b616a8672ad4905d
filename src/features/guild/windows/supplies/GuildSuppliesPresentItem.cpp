/*
 * Fills one row of the choice dialog from a supply's config and passes its button press on to the
 * list. The kind comes from the dialog's static rather than from the row's own data, so the static
 * must be set before the rows are bound. The row sends nothing itself: PresentEvent raises the
 * list's selection event, and the dialog listening there makes the request.
 */
#include "features/guild/windows/supplies/GuildSuppliesPresentItem.h"

#include "base/Format.h"
#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/guild/windows/supplies/GuildSuppliesPresentDialog.h"
#include "protocol/Records.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GuildSuppliesPresentItem, BaseItem,
          FIELDS(LName, IMGPresentTotal, LPresentTotalNum, IMGPresentGold, IMGPresentDiamonds, LPresentCostNum, LIItem),
          HANDLERS(PresentEvent));

void GuildSuppliesPresentItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto row = Data<GuildSupplyConfig>();
  if (GuildSuppliesPresentDialog::CurrentPresentType == GuildSuppliesPresentDialog::PresentType::DIAMONDS) {
    PresentDiamonds();
  } else {
    PresentGold();
  }
  LName->SetText(row->supplyName);
  LPresentTotalNum->SetText(ToText(row->supplySum));
  LPresentCostNum->SetText(ToText(row->supplyPrice));
  for (int i = 0; i < LIItem.Count(); ++i) {
    const Ref<BaseItemUi>& slot = LIItem[i];
    // A slot shows only for a reward that exists and has an id of at least 1. With two rewards
    // whose ids are 7 and 0, the first slot shows and the others are hidden.
    const bool shown = i < kRewardSlots && row->reward.HasIndex(i) && row->reward[i].Id >= 1;
    // Set both ways, so a slot hidden for one supply comes back when the row is bound to another.
    slot->GetNode()->SetActive(shown);
    if (!shown) continue;
    const auto& reward = row->reward[i];
    const Ptr<BagItem> item = BagMgr::Inst().NewBagItemFromId(reward.Id, 0, ItemBindType::OutBind);
    // The bag item is made from the id alone with 0 here; the reward's number reaches it through
    // this message.
    ProtoBuf::ItemProtoInfo info;
    info.set_item_id(static_cast<uint32_t>(reward.Id));
    info.set_item_num(reward.Number);
    if (item) item->InitNetData(info);
    slot->BindData(item);
  }
}

void GuildSuppliesPresentItem::SetSelected() {}

void GuildSuppliesPresentItem::SetUnSelected() {}

void GuildSuppliesPresentItem::ClickSelItem() {}

void GuildSuppliesPresentItem::PresentGold() {
  IMGPresentGold->SetActive(true);
  IMGPresentDiamonds->SetActive(false);
  UIUtility::SetItemIcon(IMGPresentTotal, "icon_bag_money_coin");
}

void GuildSuppliesPresentItem::PresentDiamonds() {
  IMGPresentGold->SetActive(false);
  IMGPresentDiamonds->SetActive(true);
  UIUtility::SetItemIcon(IMGPresentTotal, "icon_bag_money_diamond");
}

void GuildSuppliesPresentItem::PresentEvent() {
  // A row that is in no container has nobody to tell, and the press is dropped.
  if (const Ref<ItemContainer> container = m_Container) container->m_selIndexRes(m_Index, Any(m_Data));
}

}  // namespace kelm
