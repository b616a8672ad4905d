// Opens and closes windows by their keys, on the desktop. One lives on the interface's root for the whole run.
#pragma once

#include "engine/scene/Component.h"
#include "features/settings/ShortKey.h"
#include "ui/framework/WinID.h"

namespace kelm {

// One window key: the action, the function link that opens the window, and the window.
struct sk_item {
  enumShortKey key = enumShortKey::none;
  int linkid = 0;
  WinID win = WinID::MAX;
};

class ShortKeyUI : public Component {
 public:
  static inline bool isOpen = true;

  // Whether the keys of combat and movement may act now.
  static bool canFightKey();
  static bool canCtrolMove() { return false; }

 private:
  void Update() override;
};

}  // namespace kelm
