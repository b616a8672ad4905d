// A slider row of the attribute point window: the points already spent on one base attribute, and a slider over all
// the points earned that plans more of the free ones. The window's free and planned counts follow every move.
#pragma once

#include "base/Ptr.h"
#include "features/emblems/points/AttributeItemBaseUI.h"
#include "protocol/Forward.h"

namespace kelm {

class ProgressBar;
class ScrollBar;

class ManuallyAttributeItemUI : public AttributeItemBaseUI {
 public:
  void ReduceBtnClick() override;
  void AddBtnClick() override;

  Ref<ScrollBar> m_ScrollBar;
  Ref<sp2dUILabel> m_AddAttriValue;
  Ref<ProgressBar> defultBar;  // The share already spent.

  uint32_t planned() const;

 private:
  void OnShown() override;
  void OnHidden() override;
  void OnSliderChange(const Ref<ScrollBar>&);
  // Moves the slider by code; the handler runs whether or not the value changes.
  void SetSlider(float value);
  void ShowAddAttrNum();
  void HanlderValChange();
  float Share(uint32_t points) const;

  uint32_t m_CurValue = 0;  // The slider's place, in points.
  uint32_t clickCount = 0;  // Points planned by the slider's place.
  Ptr<Attr> arr;            // The row's entry of the plan.
  uint32_t m_maxValue = 0;
  float m_defultPer = 0;
  uint32_t m_initValue = 0;
  float tempPer = 0;
  int changeVal = 0;
};

}  // namespace kelm
