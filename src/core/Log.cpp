#include "core/Log.h"

#include "base/LogRepeats.h"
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

bool IsLetter(char letter) { return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z'); }

// A pattern that is nothing but its arguments, such as "{0}: {1}", says nothing of a line's kind: its text does.
bool SaysNothing(std::string_view pattern) {
  bool inside = false;
  for (const char letter : pattern) {
    if (letter == '{' || letter == '}') {
      inside = letter == '{';
    } else if (!inside && IsLetter(letter)) {
      return false;
    }
  }
  return true;
}

}  // namespace

// A line whose pattern is that of the line before it tells of the same kind of thing (only its values differ), so it
// is counted before its text is made, and a flood of them costs next to nothing.
void Log::Write(LogLevel level, std::string_view pattern, std::span<const FormatArg> args) {
  if (!IsWritten(level)) return;
  // A run goes quick only once CountLogRepeat has judged its pattern, so the quick check can come first.
  if (!args.empty() && CountLogRepeatQuickly(level, pattern)) return;
  if (args.empty() || SaysNothing(pattern)) return WriteLog(level, Fill(pattern, args));
  if (CountLogRepeat(level, pattern)) return;
  WriteLog(level, Fill(pattern, args), pattern);
}

void Log::Exception(const std::exception& error) { Error("{0}: {1}", TypeName(typeid(error)), error.what()); }

}  // namespace kelm
