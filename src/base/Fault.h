// What happens when something goes wrong: the exception of a broken rule, the log, and the guard that joins them.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace kelm {

// Thrown for a slip in the code or its data: an empty handle, a bad index, a wrong type.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowFault(std::string message);

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  ThrowFault(fmt::vformat(format, fmt::make_format_args(args...)));
}

// A class's name as it is written in the code.
std::string TypeName(const std::type_info& type);

enum class LogLevel { Error, Warning, Info };

// "error", "warning" or "info", as a line of the log is marked.
std::string_view LogLabel(LogLevel level);

// Receives every log line for as long as it lives. Lines may come from any thread, but one at a time.
class LogSink {
 public:
  using Receiver = std::function<void(LogLevel, std::string_view)>;

  explicit LogSink(Receiver receiver);
  ~LogSink();
  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;

 private:
  Receiver m_receiver;
};

// Passes a line to the sinks, and prints it on the standard error unless printing is off.
void WriteLog(LogLevel level, std::string_view line);
void SetLogPrinting(bool on);

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Logs the exception that is being handled, as "what: message".
void LogCurrentException(std::string_view what);

// Runs `work`. If it throws, logs that and returns false.
template <class Work>
bool Guarded(std::string_view what, Work&& work) {
  try {
    work();
    return true;
  } catch (...) {
    LogCurrentException(what);
    return false;
  }
}

}  // namespace kelm
