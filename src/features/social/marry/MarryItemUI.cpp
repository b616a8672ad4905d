/*
 * Fills one row of the conditions list with its text and switches its three marks according to the
 * condition's state.
 */
#include "features/social/marry/MarryItemUI.h"

#include "engine/scene/Registration.h"
#include "features/social/marry/MarryItemData.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(MarryItemUI, BaseItem, FIELDS(desc, showtrue, showfalse, showQ));

void MarryItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const Ptr<MarryItemData> condition = Data<MarryItemData>();
  desc->SetText(condition->desc);
  // All three are set each time, so a row that is bound again loses its old mark.
  showtrue->SetActive(condition->showtrue == MarryItemData::kMet);
  showfalse->SetActive(condition->showtrue == MarryItemData::kNotMet);
  showQ->SetActive(condition->showtrue == MarryItemData::kUnknown);
}

}  // namespace kelm
