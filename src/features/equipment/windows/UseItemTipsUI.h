// Offers to use or wear an item that was just gained.
#pragma once

namespace kelm {

class UseItemTipsUI {
 public:
  static bool IsVisible();
};

}  // namespace kelm
