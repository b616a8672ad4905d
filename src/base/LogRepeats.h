// Lines like the one just written are counted, not written. A line is like the last one when it has the same level
// and kind; a line given no kind is its own kind, its text. When another line comes, or the log is flushed, the count
// follows the run as a line of its own ("... and 4,312 more like it"), so that a flood costs neither time nor disk.
#pragma once

#include <string_view>

#include "base/Fault.h"

namespace kelm {

// Writes the line as `WriteLog(level, line)` does, unless it is like the one before it.
void WriteLog(LogLevel level, std::string_view line, std::string_view kind);

// Counts a line of this kind, and returns true, if it is like the one before it: its writer need not make its text.
bool CountLogRepeat(LogLevel level, std::string_view kind);
// The same without taking the log's lock, for a run that this thread has counted into before with this `kind`, at
// the same place in memory. False means that CountLogRepeat must judge.
bool CountLogRepeatQuickly(LogLevel level, std::string_view kind);

// Whether a line is the count that follows a run.
bool IsRepeatCount(std::string_view line);

// Writes the count of the lines held back, and forgets the last line, so that the next one is written in full.
void FlushLog();

}  // namespace kelm
