// A list of the make skills for a template, which remembers the type chosen: the first when shown, then the one
// tapped. Its make panel is a part without behaviour of its own.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class ItemContainer;

class ManufacturingMakeSkill : public Component {};

class CombineManufacturingUI : public Component {
 public:
  void SelIndex(int index, const Any& entry);
  void RefreshData(const Any& argument);
  void ShowData(int type) { currentType = type; }
  void BindData(int type) { currentType = type; }
  int CurrentType() const { return currentType; }

  Ref<ItemContainer> container;
  Ref<ManufacturingMakeSkill> makeSkill;

 protected:
  void OnShown() override;

 private:
  int currentType = 1;
};

}  // namespace kelm
