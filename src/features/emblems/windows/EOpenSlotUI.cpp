/*
 * Shows the price of opening a slot and hands the click to a callback. The caller stores the
 * callback in UnlockRetn and fills the pop-up through ShowData. OnUnlock does not hide the pop-up
 * itself; that happens when the emblem event of type Open arrives, or through OnClose.
 */
#include "features/emblems/windows/EOpenSlotUI.h"

#include <utility>

#include "base/Format.h"
#include "config/tables/Emblem.h"
#include "config/tables/Item.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/EmblemMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"

namespace kelm {

COMPONENT(EOpenSlotUI, Component, FIELDS(needItem, descObj, needNum), HANDLERS(OnUnlock, OnClose));

namespace {

constexpr int kTextOpening = 5;
constexpr int kShortClass = 3;
constexpr int kEnoughClass = 5;

}  // namespace

void EOpenSlotUI::OnShown() { WhileShown::Of(this).Listen(enumGameEvent::Emblem, {this, &EOpenSlotUI::OnEmblem}); }

void EOpenSlotUI::OnEmblem(const Any& change) {
  if (Cast<EmblemMgr::EmblemRetnObj>(change)->type == EmblemMgr::EmblemRetnType::Open) SetActive(false);
}

void EOpenSlotUI::ShowData(const Ptr<EmblemSlot>& slotitem) {
  const auto row = ConfigMgr::GetEmblemCaoweiCfg(slotitem->slotID);
  if (!row) return;
  BagMgr& bag = BagMgr::Inst();
  Ptr<BagItem> cost = bag.GetBagItemFromID(row->openCostID, ItemBindType::All);
  // If the bag has no such item, one is made with a count of 0, so that needItem still has
  // something to show.
  if (!cost) cost = bag.NewBagItemFromId(row->openCostID, 0, ItemBindType::OutBind);
  needItem->BindData(Any(cost));
  // The amount is asked for by id and not read from cost, which may be the item just made.
  const int held = bag.GetBagItemCount(row->openCostID);
  // Only the held amount is coloured. With 2 held and 5 needed the label reads 2/5 with the 2 in
  // kShortClass; at 5/5 the player already has enough.
  needNum->SetText(UIUtility::HandlerFontColor(held < row->openCostNum ? kShortClass : kEnoughClass, ToText(held)) +
                   "/" + ToText(row->openCostNum));
  if (row->openCostID != 0) {
    const auto text = ConfigMgr::GetUiEmblemUICfg(kTextOpening);
    const auto item = ConfigMgr::GetItemItemCfg(row->openCostID);
    const std::string name = item ? UIUtility::HandlerQuilityTxt(item->itemQuality, item->name) : std::string();
    // The arguments follow the order in which the text uses them: opening level, kind of slot,
    // item name. A missing text or item row gives an empty string in its place.
    descObj->SetText(Utility::changeEnterString(
        Utility::getContentFromString(text ? text->notesContent : std::string(), row->openLv,
                                      EmblemMgr::Inst().GetSlotAttrById(row->attrType), name)));
  }
}

void EOpenSlotUI::OnUnlock() {
  // The exchange empties UnlockRetn before the callback runs, so a second click finds nothing to
  // call, and a callback that stores a new one does not have it wiped afterwards.
  if (const Delegate<void()> unlock = std::exchange(UnlockRetn, nullptr)) unlock();
}

void EOpenSlotUI::OnClose() { SetActive(false); }

}  // namespace kelm
