// One badge of the founding panel, lit while it is the chosen one.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class GuildBadge;

class GuildIconItem : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<GuildBadge> Badge;
  Ref<Node> IMGHL;
};

}  // namespace kelm
