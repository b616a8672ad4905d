// The three orders of the relation lists. Compare answers below 0 when x goes first, above 0 when y does.
#pragma once

#include "base/Ptr.h"

namespace kelm {

class SocialItem;

// The order of every list shown: online, then most recent contact, closeness, level and fighting power.
class SocialComatCmp {
 public:
  static int Compare(const Ptr<SocialItem>& x, const Ptr<SocialItem>& y);
};

// The give list: not yet given to, then online, closeness and level.
class PresentCmp {
 public:
  static int Compare(const Ptr<SocialItem>& x, const Ptr<SocialItem>& y);
};

// The collect list: a gift that waits first.
class RecieveCmp {
 public:
  static int Compare(const Ptr<SocialItem>& x, const Ptr<SocialItem>& y);
};

}  // namespace kelm
