#include "sandbox/server/SandboxLog.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>

#include "base/LogRepeats.h"

namespace kelm {

SandboxLog::SandboxLog(const std::string& path, uint64_t bound) {
  if (path.empty()) return;
  m_file.emplace(path, bound);
  // Where the file could not be made, the lines go on to the standard error.
  m_quiet = std::filesystem::exists(path);
  if (m_quiet) SetLogPrinting(false);
}

SandboxLog::~SandboxLog() {
  // The counts of the lines held back as repeats, wherever the log goes: the run is over.
  FlushLog();
  if (m_quiet) SetLogPrinting(true);
}

void SandboxLog::Say(const std::string& line) const {
  fmt::print("{}\n", line);
  std::fflush(stdout);
  if (m_file) WriteLog(LogLevel::Info, line);
}

}  // namespace kelm
