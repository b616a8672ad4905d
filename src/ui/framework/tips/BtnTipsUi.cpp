/*
 * Fills a list of cells from the menu's parameter, lets the base lay the window out around them,
 * and answers a choice by calling opRetn and closing the tip. Cells with a plain text ask the
 * container's callback whether they are grey, while cells with a BtnTipsItemParam follow its
 * countdown.
 */
#include "ui/framework/tips/BtnTipsUi.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(BtnTipsUi, BaseTipsUi, FIELDS(itemContainer));

void BtnTipsUi::ShowData() {
  const auto menu = Cast<BtnTipsParam>(mItemTipsParam->mParam);
  // The cells ask for their greyness while they are bound.
  itemContainer->m_ItemCallback = {this, &BtnTipsUi::ItemContainerRes};
  itemContainer->m_selIndexRes += {this, &BtnTipsUi::SelRetn};
  itemContainer->BindData(menu->opList.IsEmpty() ? Boxed(menu->itemList) : Boxed(menu->opList));
  itemContainer->Show();
  // Comes last, since the base measures the content and the cells have to be filled by then.
  BaseTipsUi::ShowData();
}

Any BtnTipsUi::ItemContainerRes(const Any& obj, const Any&) {
  return Cast<BtnTipsParam>(mItemTipsParam->mParam)->grayList.GetOr(Cast<int>(obj));
}

void BtnTipsUi::SelRetn(int index, const Any&) {
  const auto menu = Cast<BtnTipsParam>(mItemTipsParam->mParam);
  menu->opRetn(index);
  TipsMgr::Inst().Close();
}

COMPONENT(BtnTipsItemUI, BaseItem, FIELDS(bgBtn, txtObj));

void BtnTipsItemUI::OnCreated() {
  BaseItem::OnCreated();
  bgBtn->clicked += {this, &BtnTipsItemUI::SetSelected};
}

void BtnTipsItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  // Null for a plain text, which also switches off the countdown of a cell that showed an item
  // before.
  param = As<BtnTipsItemParam>(data);
  const auto text = As<std::string>(data);
  if (!text) {
    ShowText();
    return;
  }
  txtObj->SetText(*text);
  if (m_Container && m_Container->m_ItemCallback) {
    UIUtility::SetUIItemState(bgBtn, As<bool>(m_Container->m_ItemCallback(index, data)).value_or(false));
  }
}

void BtnTipsItemUI::ShowText() {
  if (!param) return;
  const bool waiting = param->leftTime > 0;
  txtObj->SetText(waiting ? fmt::format("{}({})", param->text, param->leftTime) : param->text);
  UIUtility::SetUIItemState(bgBtn, waiting);
}

void BtnTipsItemUI::Update() {
  if (!param) return;
  fTime += Clock::DeltaTime();
  if (fTime < 1) return;
  // Takes off one second and keeps the rest, so 1.15 leaves 0.15 and the countdown does not drift.
  fTime -= 1;
  if (param->leftTime > 0) --param->leftTime;
  ShowText();
}

}  // namespace kelm
