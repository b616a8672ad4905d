// The notices of gains, and the ways they take to the pop-ups and the chat.
#pragma once

#include "core/collections/BaseCacheLibrary.h"
#include "hud/gaintips/GainTipsItem.h"

namespace kelm {

class GainTipsLibrary : public BaseCacheLibrary<GainTipsItem> {
 public:
  // A pop-up, and a line in the system channel.
  void AddItemInChat(const Ptr<GainTipsItem>& item);
  // The line alone.
  void ShowItemInChat(const Ptr<GainTipsItem>& item);
  // A pop-up, and a line in the system channel and the mini chat.
  void AddItemInMiniChat(const Ptr<GainTipsItem>& item);
  // A line in the mini chat, and no pop-up.
  void AddItemInMiniChatWithoutSys(const Ptr<GainTipsItem>& item);
};

}  // namespace kelm
