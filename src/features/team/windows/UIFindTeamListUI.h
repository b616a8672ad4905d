// The teams that pursue the chosen target, full teams first, then by level.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ListItemContainer;

class UIFindTeamListUI : public Component {
 private:
  void OnShown() override;
  void OnRequestCallback(const Any& change);

  Ref<ListItemContainer> container;
};

}  // namespace kelm
