// A rumour: a chat line that scrolls across the strip, and that may come back every so often.
#pragma once

#include "core/collections/BaseCacheLibrary.h"
#include "features/chat/ChatItem.h"

namespace kelm {

class RumorItem : public ChatItem {
 public:
  int loopTimes = 0;  // repeats left; an endless rumour goes below zero without effect
  bool isLoop = false;
  int interval = 0;  // seconds between repeats
  bool client = false;
  float refreshTime = 0;  // seconds since the last repeat
};

// Appended at the end, taken from the front. The same rumour may stand in it several times.
class RumorLibrary : public BaseCacheLibrary<RumorItem> {};

}  // namespace kelm
