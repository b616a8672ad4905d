/*
 * Fetches texts by id from the config tables and fills their placeholders, and words a duration
 * through three common texts.
 */
#include "config/lookups/Texts.h"

#include "base/TimeSpan.h"
#include "config/tables/Msg.h"
#include "config/tables/Ui.h"
#include "core/Log.h"
#include "core/utility/Texts.h"

namespace kelm::Utility {
namespace {

constexpr int kCommonDaysHoursMinutes = 2;
constexpr int kCommonHoursMinutes = 3;
constexpr int kCommonMinutesSeconds = 4;

void ReportMissing(int id) { Log::Error("MsgTable don't have id = {0}", id); }

template <class... Args>
std::string CommonText(int id, const Args&... args) {
  // The line break conversion runs last, so it also covers what the arguments brought in.
  return changeEnterString(getContentFromString(ConfigMgr::GetUiCommonCfg(id)->notesContent, args...));
}

}  // namespace

std::string getMsgContentFromList(int id, std::span<const FormatArg> args) {
  if (const auto message = ConfigMgr::GetMsgMsgCfg(id)) return FillPlaceholders(message->content, args);
  ReportMissing(id);
  return ToText(id);
}

std::string getUIMallContentFromList(int id, std::span<const FormatArg> args) {
  if (const auto text = ConfigMgr::GetUiMallUICfg(id)) return FillPlaceholders(text->notesContent, args);
  ReportMissing(id);
  return {};
}

std::string getMsgTitleFromId(int id) {
  if (const auto message = ConfigMgr::GetMsgMsgCfg(id)) return message->title;
  ReportMissing(id);
  return {};
}

// Hours() and Minutes() are what the larger units leave over, so days must be tested first: 90000
// seconds are 1 day, 1 hour and 0 minutes. Seconds show only below an hour: 125 gives "02" and
// "05", while 3725 gives 1 hour and 2 minutes.
std::string GetTimeOfDay(int seconds) {
  const TimeSpan span(0, 0, seconds);
  if (span.Days() > 0) return CommonText(kCommonDaysHoursMinutes, span.Days(), span.Hours(), span.Minutes());
  if (span.Hours() > 0) return CommonText(kCommonHoursMinutes, span.Hours(), span.Minutes());
  return CommonText(kCommonMinutesSeconds, ToText(span.Minutes(), "D2"), ToText(span.Seconds(), "D2"));
}

}  // namespace kelm::Utility
