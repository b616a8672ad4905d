// The mail half of the notice texts: a system mail's title and body from its Mail row.
#include <exception>

#include "config/tables/Mail.h"
#include "core/utility/Texts.h"
#include "features/chat/SystemChatInfoHelper.h"
#include "features/mail/MailItem.h"

namespace kelm::SystemChatInfoHelper {
namespace {

// A mail that cannot be filled still reads: its template stands unfilled.
std::string MailText(const std::string& text, const List<int>& codes, const List<std::string>& texts,
                     const List<uint32_t>& numbers) {
  List<std::string> values;
  int textIndex = 0;
  int numberIndex = 0;
  try {
    for (const int code : codes)
      values.Add(code == 0 ? "" : AnasysMethod(code, texts, numbers, textIndex, numberIndex));
  } catch (const std::exception&) {
    return Utility::changeEnterString(text);
  }
  return Utility::changeEnterString(Utility::getContentFromString(text, values));
}

}  // namespace

void AnasysMailTitle(int cfgid, const List<std::string>& texts, const List<uint32_t>& numbers, MailItem& mail) {
  const auto row = ConfigMgr::GetMailMailCfg(cfgid);
  if (row) mail.title = MailText(row->mailten, row->mailtenType, texts, numbers);
}

void AnasysMailInfo(int cfgid, const List<std::string>& texts, const List<uint32_t>& numbers, MailItem& mail) {
  const auto row = ConfigMgr::GetMailMailCfg(cfgid);
  if (row) mail.content = MailText(row->mailcon, row->mailconType, texts, numbers);
}

}  // namespace kelm::SystemChatInfoHelper
