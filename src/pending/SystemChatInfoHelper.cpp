/*
 * Leaves the MailItem untouched, so its title and text keep the values the caller gave them.
 */
#include "features/chat/SystemChatInfoHelper.h"

namespace kelm::SystemChatInfoHelper {

void AnasysMailTitle(int, const List<std::string>&, const List<uint32_t>&, MailItem&) {}
void AnasysMailInfo(int, const List<std::string>&, const List<uint32_t>&, MailItem&) {}

}  // namespace kelm::SystemChatInfoHelper
