// The guild's coffers window, which its activities fill.
#pragma once

namespace kelm {

class UIGuildCoffers {
 public:
  static void Open();
};

}  // namespace kelm
