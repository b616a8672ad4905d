// Cuts a .rows file into its words. The syntax is in src/config/tables/README.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelm {

class RowScanner {
 public:
  RowScanner(std::string_view text, std::string fileName) : m_rest(text), m_fileName(std::move(fileName)) {}

  // Moves to the next heading or row; false at the end of the file.
  bool NextEntry();
  // An entry runs on over indented lines.
  bool AtEntryEnd();

  bool Accept(char mark);
  // The name of "name=", if that comes next.
  std::optional<std::string> AcceptName();
  // A bare word or a quoted text.
  std::string Word();

  // "file:line"
  std::string Place() const;
  [[noreturn]] void Refuse(std::string_view complaint) const;

 private:
  void SkipSpace();
  void SkipSpaceInLine();
  std::string QuotedText();

  std::string_view m_rest;
  std::string m_fileName;
  int m_line = 1;
};

}  // namespace kelm
