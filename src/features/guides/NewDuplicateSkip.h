// Offers a brand-new character (level 1, no experience) to skip the newcomer instance and its guide, after each map
// load, once no plot is playing. The question is the window FreshManDuplicateSkip.
#pragma once

namespace kelm {

class NewDuplicateSkip {
 public:
  static void show();
  static void update();
  // The player's answer: true skips.
  static void close(bool isok);

  static inline bool isRun = false;  // The question is open.
};

}  // namespace kelm
