// The red dot of the guild's entry.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class MainUIGuildRedPoint : public Component {
 private:
  void OnShown() override;
  void OnHidden() override;
  void Refresh();

  Ref<Node> RedPoint;
};

}  // namespace kelm
