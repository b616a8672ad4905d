#include "base/Fault.h"

#include <cxxabi.h>
#include <link.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/Format.h"
#include "base/LogRepeats.h"

namespace kelm {
namespace {

// The memory that the program and its libraries load and never write: their code and their constants.
class FixedMemory {
 public:
  static bool Holds(const char* text, size_t size) {
    static const FixedMemory memory;
    const auto at = reinterpret_cast<uintptr_t>(text);
    return std::ranges::any_of(memory.m_ranges,
                               [&](const auto& range) { return at >= range.first && at + size <= range.second; });
  }

 private:
  FixedMemory() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
          auto& ranges = *static_cast<std::vector<std::pair<uintptr_t, uintptr_t>>*>(data);
          for (const auto& segment : std::span(info->dlpi_phdr, info->dlpi_phnum)) {
            if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0) continue;
            const uintptr_t start = info->dlpi_addr + segment.p_vaddr;
            ranges.emplace_back(start, start + segment.p_memsz);
          }
          return 0;
        },
        &m_ranges);
  }

  std::vector<std::pair<uintptr_t, uintptr_t>> m_ranges;
};

thread_local bool t_quickRunsEnded = false;

// Gives the thread's quick run back when the thread ends.
struct QuickRunOwner {
  ~QuickRunOwner();
};

// One kind of line of the run: its level and kind, its last line written in full, how many of it have come, and how
// many of those were counted instead of written and are not yet told.
struct LikeLines {
  LogLevel level = LogLevel::Error;
  std::string kind;
  std::string lastLine;
  uint64_t seen = 0;
  uint64_t repeats = 0;
};

// A flood often writes a few errors in turn (one bad frame that two layers each complain of), so a run holds the last
// few kinds of line, and an error of any of them goes on with it.
constexpr size_t kKindsOfARun = 4;

struct LogState {
  std::recursive_mutex mutex;
  QuickRun* quick = nullptr;  // the run that a thread counts on its own, if any
  size_t quickKind = 0;       // which kind of the run it counts
  uint64_t quickTaken = 0;    // of its count, what that kind's `repeats` holds already
  std::vector<const LogSink::Receiver*> receivers;
  bool printing = true;
  bool delivering = false;
  // The kinds of the run, the oldest first, and the one whose line was the last written, if the last was one.
  std::vector<LikeLines> kinds;
  std::optional<size_t> lastWritten;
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

// Takes what the thread of the quick run counted into the run, and ends the quick run. Under the lock.
void TakeQuickRun(LogState& state) {
  if (!state.quick) return;
  state.quick->live.store(false, std::memory_order_release);
  const uint64_t counted = state.quick->counted.load(std::memory_order_acquire);
  LikeLines& like = state.kinds[state.quickKind];
  like.seen += counted - state.quickTaken;
  like.repeats += counted - state.quickTaken;
  state.quick = nullptr;
}

QuickRunOwner::~QuickRunOwner() {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  if (state.quick == t_quickRun) TakeQuickRun(state);
  delete std::exchange(t_quickRun, nullptr);
  t_quickRunsEnded = true;
}

QuickRun* OwnQuickRun() {
  if (t_quickRunsEnded) return nullptr;
  if (!t_quickRun) {
    thread_local QuickRunOwner owner;
    t_quickRun = new QuickRun;
  }
  return t_quickRun;
}

// Which kind of the run has this level and kind, if one has.
// An error goes on with any kind of the run. Warnings and information, which only a developer has written, tell a
// story line by line that the lines between repeats belong to, so they go on only with the kind just before.
std::optional<size_t> FindKind(const LogState& state, LogLevel level, std::string_view kind) {
  const size_t oldest = level == LogLevel::Error || state.kinds.empty() ? 0 : state.kinds.size() - 1;
  for (size_t i = oldest; i < state.kinds.size(); ++i) {
    if (state.kinds[i].level == level && state.kinds[i].kind == kind) return i;
  }
  return std::nullopt;
}

constexpr std::string_view kCountOpening = "... and ";
constexpr std::string_view kCountEnding = " more like it";
constexpr std::string_view kNamedCountMiddle = " more like \"";

// Tells the count of each kind of the run that has lines held back. The count that directly follows its kind's line
// is "like it"; any other names the line it is like, since other lines stand between them.
void WriteRepeats(LogState& state) {
  const auto tell = [&](size_t i) {
    LikeLines& like = state.kinds[i];
    if (like.repeats == 0) return;
    const uint64_t repeats = std::exchange(like.repeats, 0);
    const bool follows = state.lastWritten == i;
    state.lastWritten.reset();
    Deliver(state, like.level,
            follows ? Format("{0}{1:N0}{2}", kCountOpening, repeats, kCountEnding)
                    : Format("{0}{1:N0}{2}{3}\"", kCountOpening, repeats, kNamedCountMiddle, like.lastLine));
  };
  if (state.lastWritten) tell(*state.lastWritten);
  for (size_t i = 0; i < state.kinds.size(); ++i) tell(i);
}

// Makes a kind of the run for a line of a new kind, in place of the oldest once there are enough. The counts must have
// been told.
size_t AddKind(LogState& state, LogLevel level, std::string_view kind) {
  if (state.kinds.size() == kKindsOfARun) state.kinds.erase(state.kinds.begin());
  state.kinds.push_back({.level = level, .kind = std::string(kind)});
  return state.kinds.size() - 1;
}

}  // namespace

// A plain pointer stays readable until the thread ends, after the destructors of its other variables, which may log.
[[gnu::tls_model("initial-exec")]] constinit thread_local QuickRun* t_quickRun = nullptr;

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
  TakeQuickRun(state);
  std::optional<size_t> like = FindKind(state, level, kind);
  if (like) {
    LikeLines& lines = state.kinds[*like];
    if (++lines.seen > kShownOfARun || line == lines.lastLine) {
      ++lines.repeats;
      return;
    }
  }
  // The counts come before any line written in full, so that each stays near the lines that it counts.
  WriteRepeats(state);
  if (!like) {
    like = AddKind(state, level, kind);
    state.kinds[*like].seen = 1;
  }
  state.kinds[*like].lastLine.assign(line);
  Deliver(state, level, line);
  state.lastWritten = like;
}

bool CountLogRepeat(LogLevel level, std::string_view kind) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  if (state.delivering) return false;
  TakeQuickRun(state);
  const std::optional<size_t> like = FindKind(state, level, kind);
  if (!like || state.kinds[*like].seen < kShownOfARun) return false;
  ++state.kinds[*like].seen;
  ++state.kinds[*like].repeats;
  // From here on this thread counts the run by itself.
  if (QuickRun* run = OwnQuickRun()) {
    run->level = level;
    run->kind = kind.data();
    run->text.assign(kind);
    run->fixed = FixedMemory::Holds(kind.data(), kind.size());
    state.quick = run;
    state.quickKind = *like;
    state.quickTaken = run->counted.load(std::memory_order_relaxed);
    run->live.store(true, std::memory_order_release);
  }
  return true;
}

// Kept apart, so that the quick count of a literal's run needs no frame of its own.
[[gnu::noinline]] bool HasText(const QuickRun& run, std::string_view kind) {
  return std::memcmp(run.text.data(), kind.data(), kind.size()) == 0;
}

bool CountLogRepeatQuickly(LogLevel level, std::string_view kind) {
  QuickRun* run = t_quickRun;
  if (!run || !run->live.load(std::memory_order_acquire) || run->kind != kind.data() || run->level != level ||
      run->text.size() != kind.size() || (!run->fixed && !HasText(*run, kind))) {
    return false;
  }
  run->Count();
  return true;
}

// "... and 4,312 more like it", or "... and 4,312 more like "the line"".
bool IsRepeatCount(std::string_view line) {
  if (!line.starts_with(kCountOpening)) return false;
  line.remove_prefix(kCountOpening.size());
  const size_t digits = line.find_first_not_of("0123456789,");
  if (digits == 0 || digits == std::string_view::npos) return false;
  line.remove_prefix(digits);
  return line == kCountEnding ||
         (line.starts_with(kNamedCountMiddle) && line.size() > kNamedCountMiddle.size() && line.ends_with('"'));
}

void FlushLog() {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  if (state.delivering) return;
  TakeQuickRun(state);
  WriteRepeats(state);
  state.kinds.clear();
  state.lastWritten.reset();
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
