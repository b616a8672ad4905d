#include "base/Fault.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "base/Format.h"
#include "base/LogRepeats.h"

namespace kelm {
namespace {

struct LogState {
  std::recursive_mutex mutex;
  std::vector<const LogSink::Receiver*> receivers;
  bool printing = true;
  bool delivering = false;
  // The run of like lines that the last one began: its kind, its last line written in full, how many of it have
  // come, and how many of those were counted instead of written.
  std::optional<LogLevel> lastLevel;
  std::string lastKind;
  std::string lastLine;
  uint64_t seen = 0;
  uint64_t repeats = 0;
};

// Never destroyed: the destructors of statics may still log.
LogState& State() {
  static auto& state = *new LogState;
  return state;
}

void Deliver(LogState& state, LogLevel level, std::string_view line) {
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

// Like lines with other values are written in full while their run is short: a few of them tell more than one.
constexpr uint64_t kShownOfARun = 3;

bool IsLike(const LogState& state, LogLevel level, std::string_view kind) {
  return state.lastLevel == level && state.lastKind == kind;
}

constexpr std::string_view kCountOpening = "... and ";
constexpr std::string_view kCountEnding = " more like it";

void WriteRepeats(LogState& state) {
  if (state.repeats == 0) return;
  const uint64_t repeats = std::exchange(state.repeats, 0);
  Deliver(state, *state.lastLevel, Format("{0}{1:N0}{2}", kCountOpening, repeats, kCountEnding));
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

void WriteLog(LogLevel level, std::string_view line) { WriteLog(level, line, line); }

void WriteLog(LogLevel level, std::string_view line, std::string_view kind) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  // A sink that logs while a line is delivered is heard on the standard error only, and ends no run.
  if (state.delivering) return Deliver(state, level, line);
  if (IsLike(state, level, kind)) {
    if (++state.seen > kShownOfARun || line == state.lastLine) {
      ++state.repeats;
      return;
    }
    WriteRepeats(state);
  } else {
    WriteRepeats(state);
    state.lastLevel = level;
    state.lastKind.assign(kind);
    state.seen = 1;
  }
  state.lastLine.assign(line);
  Deliver(state, level, line);
}

bool CountLogRepeat(LogLevel level, std::string_view kind) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  if (state.delivering || !IsLike(state, level, kind) || state.seen < kShownOfARun) return false;
  ++state.seen;
  ++state.repeats;
  return true;
}

bool IsRepeatCount(std::string_view line) { return line.starts_with(kCountOpening) && line.ends_with(kCountEnding); }

void FlushLog() {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  if (state.delivering) return;
  WriteRepeats(state);
  state.lastLevel.reset();
  state.lastKind.clear();
  state.lastLine.clear();
  state.seen = 0;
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
