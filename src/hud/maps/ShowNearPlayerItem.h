// One other player on the big map: blue, red for another camp, teal for the team.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class NearPlayerParam;
class Sprite;

class ShowNearPlayerItem : public BaseItem {
 public:
  void BindData(const Any& data) override;

 private:
  void OnHidden() override;

  Ref<Sprite> m_Icon;
  Ref<Node> parentObj;
  Ptr<NearPlayerParam> playerParam;
};

}  // namespace kelm
