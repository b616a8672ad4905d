// The strengthen master panel: the total of the wearer's slot levels, and the bonus of the master level that total
// has reached and of the next one.
#pragma once

#include <string>

#include "base/List.h"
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
  // The lines of a master level's bonus: its fight value first, then each attribute; empty without a row.
  static List<std::string> BonusLines(int masterId, bool coloured);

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
