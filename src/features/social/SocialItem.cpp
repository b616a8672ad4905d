/*
 * Works out the values of a relation entry that depend on the friendship table or on its
 * conversation.
 */
#include "features/social/SocialItem.h"

#include <algorithm>

#include "config/ConfigMgr.h"
#include "config/tables/Friendship.h"
#include "features/chat/ChatLibrary.h"

namespace kelm {

int SocialItem::Intimacy() {
  // Both bounds take in 0, whatever the table's lowest band starts at.
  int low = 0;
  int high = 0;
  for (const auto& band : ConfigMgr::Inst().FriendshipFriendship.configs()) {
    low = std::min(low, band->minIntimacy);
    high = std::max(high, band->maxIntimacy);
  }
  // With bands of 1 to 100 and 101 to 500 the span is 0 to 500, so a stored 620 becomes 500 and -5
  // becomes 0.
  intimacy = std::clamp(intimacy, low, high);
  return intimacy;
}

uint64_t SocialItem::latestTime() const {
  uint64_t latest = recentTime;
  if (!lib) return latest;
  for (const auto& line : lib->mList) {
    if (line) latest = std::max(latest, line->latestTime);
  }
  return latest;
}

const Ptr<ChatLibrary>& SocialItem::library() {
  if (!lib) lib = New<ChatLibrary>();
  return lib;
}

}  // namespace kelm
