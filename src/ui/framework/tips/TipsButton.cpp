/*
 * Spreads the offered operations over two buttons and a drop-down. Clicks on the buttons and
 * choices from the list all end in Perform, as an index into the one sorted list. There a handler
 * in buttonEventDict comes before the caller's opRetn. BindData has to run first, since it
 * connects the clicks and sets opParam.
 */
#include "ui/framework/tips/TipsButton.h"

#include "config/tables/Ui.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/widgets/layout/UIGrid.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Layout.h"

namespace kelm {

namespace {

constexpr float kDropDownMargin = 10;

// An operation with no row goes last, and shows its number.
int OrderOf(ItemOpType op) {
  const auto row = ConfigMgr::GetUiTipsUICfg(static_cast<int>(op));
  return row ? row->order : std::numeric_limits<int>::max();
}

std::string CaptionOf(ItemOpType op) {
  const auto row = ConfigMgr::GetUiTipsUICfg(static_cast<int>(op));
  return row ? row->notesContent : std::to_string(static_cast<int>(op));
}

void SetCaption(const Ref<Node>& button, ItemOpType op) {
  if (const auto label = button->GetComponentInChildren<sp2dUILabel>()) label->SetText(CaptionOf(op));
}

}  // namespace

COMPONENT(TipsButton, Component,
          FIELDS(button, more, moreObj, moreArrow, itemContainer, bg, clickBg, uigrid, extraHeight),
          HANDLERS(CloseBtns));

std::string TipsButton::GetButtonOrderName(ItemOpType opType) { return std::to_string(OrderOf(opType)); }

void TipsButton::BindData(const Any& param) {
  opParam = As<ItemOpParam>(param);
  button->clicked += {this, &TipsButton::OnMainClick};
  more->clicked += {this, &TipsButton::OnSecondClick};
  itemContainer->m_selIndexRes += {this, &TipsButton::SelRetn};
  CloseBtns();
  if (opParam) ShowButtons();
  uigrid->Reposition();
}

void TipsButton::ShowButtons() {
  List<ItemOpType>& operations = opParam->opList;
  // This sorts the list inside the caller's parameter, not a copy. All later indices count in this
  // order.
  operations.Sort([](ItemOpType a, ItemOpType b) { return OrderOf(a) < OrderOf(b); });
  const int count = operations.Count();
  button->SetActive(count > 0);
  moreObj->SetActive(count > 1);
  moreArrow->SetActive(count > 2);
  if (count > 0) SetCaption(button->GetNode(), operations[0]);
  // With exactly two operations the second button carries the second one itself. From three on it
  // reads Op_More and opens the list.
  if (count > 1) SetCaption(moreObj, count > 2 ? ItemOpType::Op_More : operations[1]);
}

void TipsButton::OnMainClick() { Perform(0, button); }

void TipsButton::OnSecondClick() {
  if (opParam && opParam->opList.Count() > 2) {
    MoreButtonClick();
  } else {
    Perform(1, more);
  }
}

// The list leaves out the first operation, so its row 0 is opList[1] and its row 1 is opList[2].
void TipsButton::SelRetn(int index, const Any&) { Perform(index + 1, nullptr); }

void TipsButton::Perform(int index, const Ref<Button>& sender) {
  // Held here as well, so that the operations outlive a handler that binds new data.
  const Ptr<ItemOpParam> operations = opParam;
  if (!operations || !operations->opList.HasIndex(index)) return;
  const ItemOpType op = operations->opList[index];
  // The window's own handler decides by itself whether the tip goes away. Close follows only when
  // the operation went to opRetn.
  if (const auto own = buttonEventDict.GetOr(op)) {
    own(sender);
  } else if (operations->opRetn) {
    operations->opRetn(op, operations->param);
    Close();
  }
}

// Works as a switch: a second call while the list is open closes it.
void TipsButton::MoreButtonClick() {
  if (!opParam || opParam->opList.Count() < 2) return;
  if (hasClick) {
    CloseBtns();
    return;
  }
  hasClick = true;
  itemContainer->GetNode()->SetActive(true);
  List<std::string> captions;
  for (int i = 1; i < opParam->opList.Count(); ++i) captions.Add(CaptionOf(opParam->opList[i]));
  itemContainer->BindData(captions);
  itemContainer->Show();
  // Measured only after Show, because the background's height follows from the rows that are now
  // bound. Rows of 120 in all make it 130 high, and its width stays.
  const float height = UIUtility::GetRendererBoundsInChildren(itemContainer->GetNode()).size.y;
  bg->SetDimensions({bg->Dimensions().x, height + kDropDownMargin});
  bg->SetActive(true);
  clickBg->SetActive(true);
}

void TipsButton::CloseBtns() {
  hasClick = false;
  // The rows are emptied too, not just hidden, so none of them are left over for the next opening.
  itemContainer->BindData(List<Any>());
  itemContainer->Show();
  itemContainer->GetNode()->SetActive(false);
  bg->SetActive(false);
  clickBg->SetActive(false);
}

}  // namespace kelm
