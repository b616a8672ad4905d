// A row of the automatic plan: the weight of one base attribute, which its buttons move to and from the weight that
// is not yet given to any.
#pragma once

#include "base/Ptr.h"
#include "features/emblems/points/AttributeItemBaseUI.h"
#include "protocol/Forward.h"

namespace kelm {

class AutoAttributeItemUI : public AttributeItemBaseUI {
 public:
  void ReduceBtnClick() override;
  void AddBtnClick() override;

 private:
  void OnShown() override;
  void ShowWeight();

  Ptr<Attr> attr;  // The entry of the window's plan that the row edits.
  uint32_t clickCount = 0;
};

}  // namespace kelm
