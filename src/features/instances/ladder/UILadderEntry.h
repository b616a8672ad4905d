// The main screen's entry of the ladder: the level that its next stage asks for. It goes once every stage is passed.
#pragma once

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class UILadderEntry : public Component {
 public:
  void RefreshUI();
  void OnLevelUp();

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;
  static bool IsOpen();

  Ref<sp2dUILabel> tip;
};

}  // namespace kelm
