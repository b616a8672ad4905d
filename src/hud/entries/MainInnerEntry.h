// An entry of the character menu. Its lock is shaken off the first time that the menu opens after the unlock.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class MainUI;

class MainInnerEntry : public Component {
 private:
  void OnStarted() override;
  bool IsOpen() const;
  void mainui_OnUIOpened();
  void OnComplete();

  int id = 0;  // A FunctionUnlock_ID_TYPE.
  Ref<Node> lockedSprite;
  Ref<MainUI> mainui;
};

}  // namespace kelm
