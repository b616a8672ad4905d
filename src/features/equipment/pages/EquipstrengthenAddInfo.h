// The strengthen master panel: the total of the wearer's slot levels, and the bonus of the master level that total
// has reached and of the next one.
#pragma once

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class ItemContainer;
class sp2dUILabel;

class EquipstrengthenAddInfo : public Component {
 public:
  struct MasterLevels {
    int current = 0;
    int next = 0;
    bool reached = false;
  };
  // The master levels of a total, from the master table in its order.
  static MasterLevels LevelsOf(int sum);

  void BindData();

 protected:
  void OnShown() override;

 private:
  Ref<sp2dUILabel> title;
  Ref<sp2dUILabel> nexttitle;
  Ref<sp2dUILabel> totaltitle;
  Ref<ItemContainer> addInfocontainer;
  Ref<ItemContainer> nextcontainer;
};

}  // namespace kelm
