// Fills the texts of system notices and mails from their table rows and the parameters that the server sends.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"

namespace kelm {

class MailItem;

namespace SystemChatInfoHelper {

// Set the mail's title, or its body, from the Mail row of `cfgid`; without a row the mail is unchanged.
void AnasysMailTitle(int cfgid, const List<std::string>& texts, const List<uint32_t>& numbers, MailItem& mail);
void AnasysMailInfo(int cfgid, const List<std::string>& texts, const List<uint32_t>& numbers, MailItem& mail);

}  // namespace SystemChatInfoHelper
}  // namespace kelm
