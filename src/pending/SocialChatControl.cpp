/*
 * ResetChatArea ignores its id and leaves the chat area unchanged.
 */
#include "features/social/windows/SocialChatControl.h"

namespace kelm {

void SocialChatControl::ResetChatArea(uint64_t) {}

}  // namespace kelm
