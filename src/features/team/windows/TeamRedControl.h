// The red dot on a control while the team's leader has applications not yet looked at.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class TeamRedControl : public Component {
 public:
  void SetEnable(bool shown);

 private:
  void OnShown() override;
  void TeamRequestUpdate(const Any& change);

  Ref<Node> redObject;
};

}  // namespace kelm
