// The text of one generated file, built line by line.
#pragma once

#include <fmt/core.h>

#include <string>

namespace kelm::messages {

class Code {
 public:
  Code() { Line("// Generated from src/protocol/schema by tools/messages. Do not edit."); }

  template <class... Args>
  void Line(fmt::format_string<Args...> format, Args&&... args) {
    m_text.append(2 * m_depth, ' ');
    m_text += fmt::format(format, std::forward<Args>(args)...);
    m_text += '\n';
  }

  void Gap() { m_text += '\n'; }
  void Indent() { ++m_depth; }
  void Outdent() { --m_depth; }
  const std::string& Text() const { return m_text; }

 private:
  std::string m_text;
  size_t m_depth = 0;
};

}  // namespace kelm::messages
