/*
 * Turns slider moves into planned points for one base attribute, and keeps three tallies in step:
 * the row's changeVal, the entry arr in the window's plan, and the window's free and planned
 * counts. The buttons only move the slider; OnSliderChange does the accounting, by comparing the
 * slider's value with tempPer, the share settled last. OnShown must run first, since it reads the
 * spent points, empties the row's plan and subscribes the handler.
 */
#include "features/emblems/points/ManuallyAttributeItemUI.h"

#include <cmath>

#include "base/Checked.h"
#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/controls/ScrollBar.h"
#include "features/emblems/points/AttributePointsUI.h"
#include "protocol/Attributes.h"
#include "protocol/Common.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(ManuallyAttributeItemUI, AttributeItemBaseUI, FIELDS(m_ScrollBar, m_AddAttriValue, defultBar));

namespace {

// Rounds half away from zero and never goes below 0: a share of 0.26 of 10 points gives 3.
uint32_t Points(float share, uint32_t max) {
  return static_cast<uint32_t>(std::max(TruncateToInt(RoundHalfAway(static_cast<double>(share) * max)), 0));
}

}  // namespace

float ManuallyAttributeItemUI::Share(uint32_t points) const {
  return m_maxValue == 0 ? 0 : static_cast<float>(points) / static_cast<float>(m_maxValue);
}

uint32_t ManuallyAttributeItemUI::planned() const { return arr ? arr->Attrvalue() : 0; }

void ManuallyAttributeItemUI::OnShown() {
  const auto ui = Window();
  m_maxValue = ui->MaxPoints();
  clickCount = 0;
  changeVal = 0;
  m_CurValue = ui->m_Attrs().GetOr(AttriTypeName(type()));
  m_initValue = m_CurValue;
  m_CurAttriValue->SetText(ToText(m_CurValue));
  m_AddAttriValue->SetText({});
  m_defultPer = Share(m_CurValue);
  tempPer = m_defultPer;
  m_ScrollBar->SetValue(m_defultPer);
  // The same entry is kept from one showing to the next and only reset, so AddAttriToList does not
  // add a second one for this row.
  if (!arr) arr = New<Attr>();
  arr->set_AttrNum(GetAttriIdByType(false));
  arr->set_Attrvalue(0);
  AttributePointsUI::AddAttriToList(arr, ui->m_AttrisList());
  // Subscribed after the slider has its starting value, so that setting it does not count as a
  // move.
  m_ScrollBar->changed += {this, &ManuallyAttributeItemUI::OnSliderChange};
  defultBar->GetNode()->SetActive(m_initValue != 0);
  if (m_initValue != 0) defultBar->SetValue(m_defultPer);
}

void ManuallyAttributeItemUI::OnHidden() { m_ScrollBar->changed -= {this, &ManuallyAttributeItemUI::OnSliderChange}; }

void ManuallyAttributeItemUI::SetSlider(float value) {
  if (m_ScrollBar->Value() == value) {
    OnSliderChange(m_ScrollBar);
    return;
  }
  m_ScrollBar->SetValue(value);
}

void ManuallyAttributeItemUI::OnSliderChange(const Ref<ScrollBar>&) {
  const auto ui = Window();
  const float v = m_ScrollBar->Value();
  const uint32_t max = m_maxValue;
  // c is the size of the move and e the slider's place, both in points. With 50 points earned and
  // 10 spent, a move from 0.2 to 0.5 gives c = 15 and e = 25.
  const auto c = Points(std::fabs(v - tempPer), max);
  const auto e = Points(v, max);
  m_CurValue = e;
  const auto since = [this, e] { return e > m_initValue ? e - m_initValue : 0; };
  if (v == tempPer) {
    ShowAddAttrNum();
    clickCount = since();
    return;
  }
  const uint32_t free = ui->m_RemainderPoint();
  if (v > tempPer) {
    if (c >= free || v == 1) {
      // The row takes every free point; the slider goes where that total lies, and the handler runs once more.
      changeVal += static_cast<int>(free);
      // Set before the slider moves, so that the nested run finds v equal to tempPer and changes
      // no count. With 50 earned, 10 spent and 20 free, a drag to 1 plans 20 and brings the slider
      // back to 30 / 50 = 0.6.
      tempPer = Share(m_initValue + static_cast<uint32_t>(changeVal));
      ui->set_m_ClickCount(ui->m_ClickCount() + free);
      ui->set_m_RemainderPoint(0);
      arr->set_Attrvalue(static_cast<uint32_t>(changeVal));
      ShowAddAttrNum();
      SetSlider(tempPer);
      HanlderValChange();
      return;
    }
    changeVal += static_cast<int>(c);
    ui->set_m_ClickCount(ui->m_ClickCount() + c);
    ui->set_m_RemainderPoint(free - c);
    arr->set_Attrvalue(arr->Attrvalue() + c);
  } else if (v <= m_defultPer) {
    // Below what is spent already: the row gives back all that it planned.
    tempPer = m_defultPer;
    // changeVal cannot be negative here: it grows by unsigned amounts, and each reduction is
    // capped at what it holds.
    const auto back = static_cast<uint32_t>(changeVal);
    ui->set_m_ClickCount(ui->m_ClickCount() - back);
    ui->set_m_RemainderPoint(free + back);
    arr->set_Attrvalue(0);
    changeVal = 0;
    clickCount = 0;
    ShowAddAttrNum();
    SetSlider(m_defultPer);
    HanlderValChange();
    return;
  } else {
    // Rounding may not give back more than the row planned.
    const uint32_t back = std::min(c, static_cast<uint32_t>(changeVal));
    changeVal -= static_cast<int>(back);
    ui->set_m_ClickCount(ui->m_ClickCount() - back);
    ui->set_m_RemainderPoint(free + back);
    arr->set_Attrvalue(arr->Attrvalue() - back);
  }
  ShowAddAttrNum();
  // Worked out from whole points, not from v, so small moves add up. With 50 points, a move of
  // 0.005 rounds to no point and leaves tempPer alone; going on to 0.012 from the same start
  // counts one.
  tempPer = Share(m_initValue + static_cast<uint32_t>(changeVal));
  HanlderValChange();
  clickCount = since();
}

void ManuallyAttributeItemUI::ShowAddAttrNum() {
  // What is planned reads as an addition to what is spent, as the list of attributes shows it.
  m_AddAttriValue->SetText(arr->Attrvalue() == 0 ? std::string() : "+" + ToText(arr->Attrvalue()));
}

void ManuallyAttributeItemUI::HanlderValChange() {
  Window()->ChangeAttriVal(static_cast<int>(type()) + 1, arr->Attrvalue());
}

void ManuallyAttributeItemUI::AddBtnClick() {
  if (Window()->m_RemainderPoint() == 0) return;
  m_CurValue += 1;
  m_ScrollBar->SetValue(Share(m_CurValue));
}

void ManuallyAttributeItemUI::ReduceBtnClick() {
  // clickCount is what lies above the points already spent, so the button stops there.
  if (clickCount == 0) return;
  m_CurValue -= 1;
  m_ScrollBar->SetValue(Share(m_CurValue));
}

}  // namespace kelm
