#include "core/LogFile.h"

#include <fmt/format.h>

#include "core/Log.h"

namespace kelm {
LogFile::LogFile(const std::string& path) : m_file(std::fopen(path.c_str(), "w"), &std::fclose) {
  if (!m_file) {
    Log::Error("the log cannot be kept in {0}", path);
    return;
  }
  m_sink.emplace([this](LogLevel level, std::string_view line) { Keep(level, line); });
}

void LogFile::Keep(LogLevel level, std::string_view line) {
  const std::string text = fmt::format("{}: {}\n", LogLabel(level), line);
  std::fwrite(text.data(), 1, text.size(), m_file.get());
  // A run that ends in a crash leaves its last lines too.
  std::fflush(m_file.get());
}

}  // namespace kelm
