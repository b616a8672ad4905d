// The sandbox program's log. Given a file, it keeps the log there within the client's bounds (32 MB and one older
// file) and leaves the standard error quiet; without one, the standard error has it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/LogFile.h"

namespace kelm {

class SandboxLog {
 public:
  // An empty path keeps no file. A file that cannot be made is logged, and the standard error has the lines.
  explicit SandboxLog(const std::string& path, uint64_t bound = LogFile::kDefaultCap);
  ~SandboxLog();
  SandboxLog(const SandboxLog&) = delete;
  SandboxLog& operator=(const SandboxLog&) = delete;

  // A line of the start, which says where the run listens: on the standard output, and in the file where there is
  // one. Without a file the log is the standard error, and a terminal would show the line twice.
  void Say(const std::string& line) const;

 private:
  std::optional<LogFile> m_file;
  bool m_quiet = false;  // the standard error is left out
};

}  // namespace kelm
