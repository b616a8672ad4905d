/*
 * Moves weight between one base attribute and the count the window has left to give, one per
 * click, so that what one gains the other loses.
 */
#include "features/emblems/points/AutoAttributeItemUI.h"

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "features/emblems/points/AttributePointsUI.h"
#include "protocol/Attributes.h"
#include "protocol/Common.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(AutoAttributeItemUI, AttributeItemBaseUI);

void AutoAttributeItemUI::OnShown() {
  const uint32_t number = GetAttriIdByType(true);
  // The row shares the window's entry rather than a copy, so ShowWeight changes the plan itself;
  // without an entry the weight starts at 0.
  attr = Window()->m_AutoAttrisList().Find([number](const Ptr<Attr>& entry) { return entry->AttrNum() == number; });
  clickCount = attr ? attr->Attrvalue() : 0;
  ShowWeight();
}

void AutoAttributeItemUI::ShowWeight() {
  if (attr) attr->set_Attrvalue(clickCount);
  m_CurAttriValue->SetText(ToText(clickCount));
}

void AutoAttributeItemUI::AddBtnClick() {
  const auto ui = Window();
  if (ui->m_AutoCount() <= 0) return;
  ++clickCount;
  ui->set_m_AutoCount(ui->m_AutoCount() - 1);
  ShowWeight();
}

void AutoAttributeItemUI::ReduceBtnClick() {
  if (clickCount == 0) return;
  --clickCount;
  const auto ui = Window();
  ui->set_m_AutoCount(ui->m_AutoCount() + 1);
  ShowWeight();
}

}  // namespace kelm
