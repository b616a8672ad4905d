// For a template: the player's gold and usable guild contribution, the second kept current while shown.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class CurrencyItemUI;
class Sprite;
class sp2dUILabel;

class ManufacturingRightBaseInfo : public Component {
 public:
  // Shows what the player holds; the kinds are not read.
  void BindData(int parentType, int childType);
  void InfoUpdate(const Any& argument);

  Ref<CurrencyItemUI> goldown;
  Ref<CurrencyItemUI> otherown;

 protected:
  void OnShown() override;

 private:
  void ShowContribution();
};

}  // namespace kelm
