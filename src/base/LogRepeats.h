// Lines like those just written are counted, not written. A line is like another when it has the same level and kind;
// a line given no kind is its own kind, its text. A run holds the last few kinds of line that came, and an error like
// any of them goes on with it, so that a flood of errors in turn is counted too; a warning or information goes on only
// with the kind just before it. Before the next line that is written in full, or when the log is flushed, each
// kind's count follows as a line of its own: "... and 4,312 more like it" right after its line, or else naming the
// line it is like ("... and 4,312 more like "no row 7""), so that a flood costs neither time nor disk.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Fault.h"

namespace kelm {

// A run of like lines that the thread which wrote its first ones counts on without the log's lock, so that a flood of
// them costs a comparison each. Its pattern and level are written and read by that thread alone; whichever thread
// ends the run clears `live` under the lock and takes `counted`. A line counted at the very moment that another
// thread ends the run may go uncounted.
struct QuickRun {
  std::atomic<bool> live{false};
  std::atomic<uint64_t> counted{0};  // added to by the owning thread alone
  LogLevel level = LogLevel::Error;
  const char* kind = nullptr;  // where the pattern lies
  std::string text;
  bool fixed = false;  // whether it lies where nothing is ever written, as a literal does: then its place is its text

  void Count() { counted.store(counted.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed); }
};

// The run that this thread counts by itself, if any. The program is one executable, so its own model of thread storage
// reaches it in one instruction.
[[gnu::tls_model("initial-exec")]] extern constinit thread_local QuickRun* t_quickRun;

// Writes the line as `WriteLog(level, line)` does, unless it goes on with the run.
void WriteLog(LogLevel level, std::string_view line, std::string_view kind);

// Counts a line of this kind, and returns true, if it goes on with the run: its writer need not make its text.
bool CountLogRepeat(LogLevel level, std::string_view kind);
// The same without taking the log's lock, for a run that this thread has counted into before with this `kind`, at
// the same place in memory. False means that CountLogRepeat must judge.
bool CountLogRepeatQuickly(LogLevel level, std::string_view kind);

// CountLogRepeatQuickly for a run whose pattern is a literal, made where the line is written, before its arguments
// are boxed: a flood of like lines then costs a few comparisons each. False means that the log must judge the line.
inline bool CountLiteralRepeat(LogLevel level, std::string_view kind) {
  QuickRun* run = t_quickRun;
  if (!run || run->kind != kind.data() || !run->fixed || run->level != level || run->text.size() != kind.size() ||
      !run->live.load(std::memory_order_acquire)) {
    return false;
  }
  run->Count();
  return true;
}

// Whether a line is the count that follows a run.
bool IsRepeatCount(std::string_view line);

// Writes the counts of the lines held back, and forgets the run, so that the next line is written in full.
void FlushLog();

}  // namespace kelm
