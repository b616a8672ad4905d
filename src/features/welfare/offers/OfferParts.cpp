/*
 * Helpers for offer pages: they fill reward slots from a box, show a box's first reward as picture
 * and name, and set a button to buy or to take. They keep no state of their own; the caller passes
 * in the controls and listeners.
 */
#include "features/welfare/offers/OfferParts.h"

#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Box.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/welfare/operate/OperatePages.h"
#include "features/welfare/pages/PageParts.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"

namespace kelm {

void OfferParts::ShowBox(int boxId, const List<Ref<BaseItemUi>>& slots, bool fromRows) {
  const auto player = GameData::playerProperty();
  // The contents depend on the player's profession, sex and level, so one box id can show
  // different items to different players. If no box is found, every slot given is hidden.
  const auto box = ConfigMgrEx::GetBoxSonEx(boxId, player->prof(), player->sex(), player->level());
  for (int i = 0; i < slots.Count(); ++i) {
    const Ref<BaseItemUi>& slot = slots[i];
    if (!slot) continue;
    Ptr<BagItem> item;
    if (box && i < box->item.Count()) {
      const int id = WelfarePages::FirstOf(box->item[i].id);
      // A display-only item comes filled from its row, equipment with its configured attributes; either way the
      // slot says how many the box holds.
      const int count = WelfarePages::FirstOf(box->item[i].minNum);
      item =
          fromRows ? BagMgr::Inst().NewBagItemFromId(id, 0, ItemBindType::OutBind) : WelfarePages::ShownItem(id, count);
      // NewBagItemFromId is not given the count, so it is set here; ShownItem has already received
      // it.
      if (item && fromRows) item->num = count;
    }
    // Hides the slots past the end of the box too, so a shorter box leaves no items from the one
    // before.
    slot->GetNode()->SetActive(static_cast<bool>(item));
    if (item) slot->BindData(item);
  }
}

void OfferParts::ShowFirstReward(int boxId, const Ref<Sprite>& picture, const Ref<sp2dUILabel>& name) {
  const auto first = OperatePages::FirstItemOfBox(boxId);
  const auto item = first ? BagMgr::Inst().NewBagItemFromId(first->id, 0, ItemBindType::OutBind) : nullptr;
  if (item) UIUtility::SetItemIcon(picture, item->icon());
  // Without a first item the name is emptied.
  name->SetText(item ? item->name() : std::string());
}

void OfferParts::WireButton(const Ref<Button>& button, const Ref<sp2dUILabel>& buyCaption,
                            const Ref<sp2dUILabel>& takeCaption, bool paidFor, const ButtonListener& buy,
                            const ButtonListener& take) {
  buyCaption->GetNode()->SetActive(!paidFor);
  takeCaption->GetNode()->SetActive(paidFor);
  // Both listeners come off before one goes on, so a button wired for buying and then again with
  // paidFor true only takes. This works only if the caller passes equal listeners each time.
  button->clicked -= buy;
  button->clicked -= take;
  button->clicked += paidFor ? take : buy;
}

}  // namespace kelm
