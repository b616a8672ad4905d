#include "core/LogFile.h"

#include <fmt/format.h>

#include "core/Log.h"

#include "base/LogRepeats.h"

namespace kelm {

LogFile::LogFile(const std::string& path, uint64_t cap) : m_path(path), m_cap(cap), m_file(nullptr, &std::fclose) {
  // An older file left by the last run would pass for a part of this one.
  std::remove(OlderFile(m_path).c_str());
  if (!Open()) {
    Log::Error("the log cannot be kept in {0}", path);
    return;
  }
  m_sink.emplace([this](LogLevel level, std::string_view line) { Keep(level, line); });
}

LogFile::~LogFile() {
  // The count of a run of lines that was still being held back.
  if (m_sink) FlushLog();
}

bool LogFile::Open() {
  m_file.reset(std::fopen(m_path.c_str(), "w"));
  m_size = 0;
  return m_file != nullptr;
}

void LogFile::Keep(LogLevel level, std::string_view line) {
  if (!m_file) return;
  const std::string text = fmt::format("{}: {}\n", LogLabel(level), line);
  if (m_size > 0 && m_size + text.size() > m_cap) {
    m_file.reset();
    std::rename(m_path.c_str(), OlderFile(m_path).c_str());
    if (!Open()) return;
  }
  std::fwrite(text.data(), 1, text.size(), m_file.get());
  m_size += text.size();
  // A run that ends in a crash leaves its last lines too.
  std::fflush(m_file.get());
}

}  // namespace kelm
