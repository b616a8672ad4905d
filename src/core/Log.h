// The game's log: `Log::Error("no row {0} in {1}", id, table)`. Patterns are those of base/Format.h; a text without
// arguments is written as it stands. Nothing here throws. As shipped, only errors are written.
#pragma once

#include <exception>
#include <span>
#include <string_view>

#include "base/Fault.h"
#include "base/Format.h"
#include "base/LogRepeats.h"
#include "core/GlobalSettings.h"

namespace kelm::Log {

void Write(LogLevel level, std::string_view pattern, std::span<const FormatArg> args);
void Exception(const std::exception& error);

// A line of a level that is not written, or like the ones before it, is done with before its arguments are boxed.
template <class... Args>
void Line(LogLevel level, std::string_view pattern, const Args&... args) {
  if constexpr (sizeof...(Args) > 0) {
    if (static_cast<int>(level) >= GlobalSettings::logLevel || CountLiteralRepeat(level, pattern)) return;
  }
  Write(level, pattern, std::initializer_list<FormatArg>{FormatArg(args)...});
}

template <class... Args>
void Error(std::string_view pattern, const Args&... args) {
  Line(LogLevel::Error, pattern, args...);
}

template <class... Args>
void Warning(std::string_view pattern, const Args&... args) {
  Line(LogLevel::Warning, pattern, args...);
}

template <class... Args>
void Info(std::string_view pattern, const Args&... args) {
  Line(LogLevel::Info, pattern, args...);
}

// Logs an error unless the condition holds, and goes on either way.
template <class... Args>
void Assert(bool condition, std::string_view pattern, const Args&... args) {
  if (!condition) Error(pattern, args...);
}

}  // namespace kelm::Log
