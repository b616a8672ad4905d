#include "base/Fault.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace kelm {
namespace {

struct LogState {
  std::recursive_mutex mutex;
  std::vector<const LogSink::Receiver*> receivers;
  bool printing = true;
  bool delivering = false;
};

// Never destroyed: the destructors of statics may still log.
LogState& State() {
  static auto& state = *new LogState;
  return state;
}

}  // namespace

std::string_view LogLabel(LogLevel level) {
  switch (level) {
    case LogLevel::Error:
      return "error";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Info:
      break;
  }
  return "info";
}

void ThrowFault(std::string message) { throw Fault(message); }

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = readable ? readable.get() : type.name();
  for (const std::string_view prefix : {"kelm::", "(anonymous namespace)::"}) {
    for (size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix)) name.erase(at, prefix.size());
  }
  return name;
}

LogSink::LogSink(Receiver receiver) : m_receiver(std::move(receiver)) {
  const std::lock_guard lock(State().mutex);
  State().receivers.push_back(&m_receiver);
}

LogSink::~LogSink() {
  const std::lock_guard lock(State().mutex);
  std::erase(State().receivers, &m_receiver);
}

void WriteLog(LogLevel level, std::string_view line) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  if (state.printing) {
    const std::string text = fmt::format("{}: {}\n", LogLabel(level), line);
    std::fwrite(text.data(), 1, text.size(), stderr);
  }
  if (state.delivering) return;  // A sink's own complaint must not come back to it.
  state.delivering = true;
  for (size_t i = 0; i < state.receivers.size(); ++i) {
    Guarded("log sink", [&] { (*state.receivers[i])(level, line); });
  }
  state.delivering = false;
}

void SetLogPrinting(bool on) {
  const std::lock_guard lock(State().mutex);
  State().printing = on;
}

void LogCurrentException(std::string_view what) {
  try {
    throw;
  } catch (const std::exception& error) {
    LogError("{}: {}", what, error.what());
  } catch (...) {
    LogError("{}: unknown exception", what);
  }
}

}  // namespace kelm
