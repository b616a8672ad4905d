/*
 * Hands a roll from one number to another to NumberScroll, which reports its values to
 * TargetUpdate for display.
 */
#include "ui/framework/currency/BaseScrollUI.h"

#include "engine/scene/Registration.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(BaseScrollUI, Component, FIELDS(time));

void BaseScrollUI::SetScrollData(int num, int basenum) {
  // The base number goes before the target here, the reverse of this method's own parameters.
  mNumberScroll.Init(basenum, num, time, {this, &BaseScrollUI::TargetUpdate});
}

void BaseScrollUI::TargetUpdate(int targetcount, bool) {
  if (const auto label = GetComponent<sp2dUILabel>()) {
    label->SetText(std::to_string(targetcount));
  } else if (const auto coin = GetComponent<CurrencyItemUI>()) {
    coin->BindData(CurrencyType::Gold, targetcount);
  }
}

}  // namespace kelm
