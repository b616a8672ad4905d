// The window in which a player who has died outside an instance chooses how to revive.
#pragma once

namespace kelm {

class WildReliveUIMgr {
 public:
  static void tryOPen();
  static inline int lastReliveType = 0;
};

}  // namespace kelm
