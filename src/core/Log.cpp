#include "core/Log.h"

#include "core/GlobalSettings.h"

namespace kelm {
namespace {

bool IsWritten(LogLevel level) { return static_cast<int>(level) < GlobalSettings::logLevel; }

std::string Fill(std::string_view pattern, std::span<const FormatArg> args) {
  try {
    return args.empty() ? std::string(pattern) : FormatList(pattern, args);
  } catch (const std::exception&) {
    // A slip in the pattern must not hide what the line was meant to tell.
    std::string line(pattern);
    for (const FormatArg& arg : args) line += " " + ToText(arg);
    return line;
  }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view pattern, std::span<const FormatArg> args) {
  if (IsWritten(level)) WriteLog(level, Fill(pattern, args));
}

void Log::Exception(const std::exception& error) { Error("{0}: {1}", TypeName(typeid(error)), error.what()); }

}  // namespace kelm
