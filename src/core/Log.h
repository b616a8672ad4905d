// The game's log: `Log::Error("no row {0} in {1}", id, table)`. Patterns are those of base/Format.h; a text without
// arguments is written as it stands. Nothing here throws. As shipped, only errors are written.
#pragma once

#include <exception>
#include <span>
#include <string_view>

#include "base/Fault.h"
#include "base/Format.h"

namespace kelm::Log {

void Write(LogLevel level, std::string_view pattern, std::span<const FormatArg> args);
void Exception(const std::exception& error);

template <class... Args>
void Error(std::string_view pattern, const Args&... args) {
  Write(LogLevel::Error, pattern, std::initializer_list<FormatArg>{FormatArg(args)...});
}

template <class... Args>
void Warning(std::string_view pattern, const Args&... args) {
  Write(LogLevel::Warning, pattern, std::initializer_list<FormatArg>{FormatArg(args)...});
}

template <class... Args>
void Info(std::string_view pattern, const Args&... args) {
  Write(LogLevel::Info, pattern, std::initializer_list<FormatArg>{FormatArg(args)...});
}

// Logs an error unless the condition holds, and goes on either way.
template <class... Args>
void Assert(bool condition, std::string_view pattern, const Args&... args) {
  if (!condition) Error(pattern, args...);
}

}  // namespace kelm::Log
