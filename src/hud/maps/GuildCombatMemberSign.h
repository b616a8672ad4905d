// A member of the player's guild on the big map, during a guild war.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class OneMapUI;

class GuildCombatMemberSign : public BaseItem {
 public:
  void BindData(const Any& data) override;

 private:
  Ref<OneMapUI> map;
};

}  // namespace kelm
