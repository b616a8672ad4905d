/*
 * Ignores the chat item, so a refresh leaves the display as it was.
 */
#include "features/social/windows/BindSocialChatData.h"

namespace kelm {

void BindSocialChatData::RefreshData(const Ptr<SocialItem>&) {}

}  // namespace kelm
