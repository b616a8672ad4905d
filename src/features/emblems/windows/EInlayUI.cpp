/*
 * Lists the bag emblems that can go into the slot chosen in the parent EmblemUI. The slot id leads
 * to a slot row, its attrType to an emblem type, and that type to the matching bag entries.
 * BindData does this work and runs again after an inlay event, while other emblem events are
 * ignored.
 */
#include "features/emblems/windows/EInlayUI.h"

#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Emblem.h"
#include "config/tables/Item.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/EmblemMgr.h"
#include "features/emblems/windows/EmblemUI.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(EInlayUI, Component, FIELDS(container, bagNoneEmblem, NoneSlot, curType, curTypeObj, getEmblemBtn),
          HANDLERS(GetEmblemItem));

namespace {

constexpr int kTextFits = 16;
constexpr int kSubEmblemSource = 938;

}  // namespace

void EInlayUI::OnShown() {
  // Showing the page hides the hints and starts listening but binds no list; that takes a separate
  // call to BindData.
  bagNoneEmblem->SetActive(false);
  NoneSlot->SetActive(false);
  WhileShown::Of(this).Listen(enumGameEvent::Emblem, {this, &EInlayUI::OnEmblem});
}

void EInlayUI::OnEmblem(const Any& change) {
  if (Cast<EmblemMgr::EmblemRetnObj>(change)->type == EmblemMgr::EmblemRetnType::Inlay) BindData();
}

void EInlayUI::BindData() {
  bagNoneEmblem->SetActive(false);
  NoneSlot->SetActive(false);
  const Ref<EmblemUI> window = GetNode()->GetComponentInParent<EmblemUI>();
  const int slotId = window ? window->selSlotID : 0;
  // A selSlotID of 0 means that no slot is chosen, which is what ESlotUI writes when its list has
  // no chosen cell. A missing window and an id without a row end in the same hint.
  const auto row = slotId != 0 ? ConfigMgr::GetEmblemCaoweiCfg(slotId) : nullptr;
  if (!row) {
    NoneSlot->SetActive(true);
    container->SetActive(false);
    curTypeObj->SetActive(false);
    return;
  }
  EmblemMgr& emblems = EmblemMgr::Inst();
  const auto type = static_cast<EmblemType>(row->attrType);
  curTypeObj->SetActive(true);
  const auto text = ConfigMgr::GetUiEmblemUICfg(kTextFits);
  curType->SetText(Utility::changeEnterString(
      Utility::getContentFromString(text ? text->notesContent : std::string(), emblems.GetEmblemTypeStrById(type))));
  List<Any> cells;
  if (const Ptr<EmblemLibrary> fitting = emblems.GetBagItemListByType(type)) {
    for (const Ptr<EmblemItemData>& entry : *fitting) cells.Add(entry);
  }
  // Added outside the branch above, so the list has this one cell even when no emblem fits. Its
  // empty value tells it apart from the emblem entries.
  cells.Add(Any());  // where emblems come from
  container->SetActive(true);
  container->ShowNewItems(cells, ItemContainer::kNone);
}

void EInlayUI::GetEmblemItem() {
  const int itemId = ConfigMgrEx::GetConstant(noneEmlemID, 0);
  const auto row = ConfigMgr::GetItemItemCfg(itemId);
  // Without an item row of this sub-type the click does nothing.
  if (!row || row->subType != kSubEmblemSource) return;
  const auto operations = New<ItemOpParam>();
  // Source is the one operation passed to the tip. The item shown there is made with a count of 0
  // and does not come from the bag.
  operations->opList = {ItemOpType::Op_Source};
  TipsMgr::Inst().ShowTips(enumTipsType::ItemTips, getEmblemBtn->GetNode()->Position(), Vec3(0), ETipsShowAlign::Auto,
                           Any(BagMgr::Inst().NewBagItemFromId(itemId, 0, ItemBindType::OutBind)), Any(operations));
}

void EInlayUI::SelIndex(int, const Any&) {}

}  // namespace kelm
