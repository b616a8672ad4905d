// One entry of the lost-city NPC's list, named by its kind.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;

class GuildBattleDialogItem : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;

  Ref<sp2dUILabel> LText;
};

}  // namespace kelm
