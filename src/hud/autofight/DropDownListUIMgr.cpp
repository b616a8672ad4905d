/*
 * Runs a drop-down list. BindData stores the options and callbacks and closes the list, a press on
 * the button toggles it, and a chosen row sets the button's text and then reports its index. All
 * opening and closing passes through SetOpen, which keeps the flag, depth, rows, background and
 * click area in step.
 */
#include "hud/autofight/DropDownListUIMgr.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr float kOpenDepth = -10;

}  // namespace

COMPONENT(DropDownListUIMgr, Component, FIELDS(m_Index, basicButtionText, itemContainer, buttonBg, clickBg, m_btnYsize),
          HANDLERS(BasicButtonClick, Reset));
COMPONENT(DropDownCell, BaseItem, FIELDS(m_text));

void DropDownListUIMgr::BindData(const DropDownOpParam& param) {
  m_options = param;
  itemContainer->m_selIndexRes += {this, &DropDownListUIMgr::SelRetn};
  Reset();
}

void DropDownListUIMgr::Reset() { SetOpen(false); }

void DropDownListUIMgr::BasicButtonClick() {
  // Runs before the toggle and passes m_Index so that the window can spare this list: if the
  // callback closed it as well, dropDown would be false and the next line would open it again.
  if (m_options.closeAllBtn) m_options.closeAllBtn(m_Index);
  SetOpen(!dropDown && !m_options.list.IsEmpty());
}

void DropDownListUIMgr::SetOpen(bool open) {
  dropDown = open;
  ChangeZ(open);
  const List<std::string> rows = open ? m_options.list : List<std::string>();
  // A closed list holds no rows and is hidden, not left standing empty.
  itemContainer->GetNode()->SetActive(open);
  itemContainer->BindData(rows);
  itemContainer->Show();
  // The background is at least one row high: with m_btnYsize at 40, three options give 120 and a
  // closed list 40.
  buttonBg->SetDimensions({buttonBg->Dimensions().x, m_btnYsize * std::max(rows.Count(), 1)});
  buttonBg->SetActive(open);
  clickBg->SetActive(open);
}

void DropDownListUIMgr::ChangeZ(bool inFront) { GetNode()->SetLocalZ(inFront ? kOpenDepth : 0); }

void DropDownListUIMgr::SelRetn(int index, const Any&) {
  if (m_options.list.HasIndex(index)) {
    SetSelectedItem(index);
    // A copy, because the listener may bind this list anew.
    if (const auto onChosen = m_options.opRetn) onChosen(index);
  }
  // Also reached for an index outside the options, so a selection closes the list either way.
  Reset();
}

void DropDownListUIMgr::SetSelectedItem(int index) { SetSelectedItemMsg(m_options.list.GetOr(index)); }

void DropDownListUIMgr::SetSelectedItemMsg(const std::string& text) { basicButtionText->SetText(text); }

void DropDownCell::BindData(const Any& data) {
  BaseItem::BindData(data);
  m_text->SetText(Data<std::string>());
}

}  // namespace kelm
