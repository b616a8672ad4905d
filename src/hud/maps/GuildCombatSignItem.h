// A building of the guild war on the big map.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class OneMapUI;
class Sprite;

class GuildCombatSignItem : public BaseItem {
 public:
  void BindData(const Any& data) override;

 private:
  Ref<Sprite> icon;
  Ref<OneMapUI> map;
};

}  // namespace kelm
