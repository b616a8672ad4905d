// Fills the texts of system notices and mails from their table rows and the parameters that the server sends. A row
// lists one parameter code per "xxx" of its text; the code says what kind of parameter fills it and how it is shown.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "protocol/Forward.h"

namespace kelm {

class ChatItem;
class MailItem;

namespace SystemChatInfoHelper {

// The chat line of Chat row `id`: its text, the first player's id, name and level, and its channel. Throws when a
// parameter is missing, a lookup finds no row or a placeholder meets an empty slot; without a row the item is
// unchanged.
void AnasysChat(int id, const List<std::string>& texts, const List<uint32_t>& numbers,
                const List<CharacterPlayerMiniInfo>& players, const List<ItemProtoInfo>& items, ChatItem& item);
void AnasysChat(const GCSystemChatMsgNotify& notice, ChatItem& item);
// The text followed by the link that opens the guild's totem.
std::string GuildTotemToString(const std::string& text);
// Set the mail's title, or its body, from the Mail row of `cfgid`; without a row the mail is unchanged. A failure
// leaves the template unfilled.
void AnasysMailTitle(int cfgid, const List<std::string>& texts, const List<uint32_t>& numbers, MailItem& mail);
void AnasysMailInfo(int cfgid, const List<std::string>& texts, const List<uint32_t>& numbers, MailItem& mail);
// One slot of a mail text, moving on the counter of the kind that it consumed.
std::string AnasysMethod(int code, const List<std::string>& texts, const List<uint32_t>& numbers, int& textIndex,
                         int& numberIndex);
// The texts of a few guild and map notices by their ids, whatever their rows' codes; false for the others.
bool ChatAnalysis(const GCSystemChatMsgNotify& notice, ChatItem& item);
bool SpecialChat(const GCSystemChatMsgNotify& notice, ChatItem& item);

}  // namespace SystemChatInfoHelper
}  // namespace kelm
