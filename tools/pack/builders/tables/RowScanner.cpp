/*
 * Eats the text from the front: m_rest is what is still unread, and m_line goes up with each line
 * break that is passed, so a complaint names the line being read. Within an entry, spaces, #
 * comments and line breaks before an indented line are skipped. A line break without an indent
 * ends the entry, and only NextEntry moves past it.
 */
#include "tools/pack/builders/tables/RowScanner.h"

#include <algorithm>
#include <cctype>

#include "base/Fault.h"

namespace kelm {
namespace {

// A count of npos takes all that is left, so a search that finds nothing needs no case of its own.
std::string_view TakeFront(std::string_view& text, size_t count) {
  const std::string_view front = text.substr(0, count);
  text.remove_prefix(front.size());
  return front;
}

bool IsNameLetter(unsigned char letter) { return std::isalnum(letter) || letter == '_'; }

}  // namespace

bool RowScanner::NextEntry() {
  for (SkipSpace(); m_rest.starts_with('\n'); SkipSpace()) {
    m_rest.remove_prefix(1);
    ++m_line;
  }
  return !m_rest.empty();
}

bool RowScanner::AtEntryEnd() {
  SkipSpace();
  return m_rest.empty() || m_rest.front() == '\n';
}

bool RowScanner::Accept(char mark) {
  if (AtEntryEnd() || m_rest.front() != mark) return false;
  m_rest.remove_prefix(1);
  return true;
}

// From "fire=3" this takes "fire=" and gives "fire". Without a '=' right after the letters only
// space is consumed, and the word stays for Word to read.
std::optional<std::string> RowScanner::AcceptName() {
  if (AtEntryEnd() || !std::isalpha(static_cast<unsigned char>(m_rest.front()))) return std::nullopt;
  const size_t length = std::ranges::find_if_not(m_rest, IsNameLetter) - m_rest.begin();
  if (!m_rest.substr(length).starts_with('=')) return std::nullopt;
  return std::string(TakeFront(m_rest, length + 1).substr(0, length));
}

std::string RowScanner::Word() {
  if (Accept('"')) return QuotedText();
  // A quoted "" may be empty, but an empty bare word means that the entry or a bracket ended too
  // early.
  const std::string_view word = TakeFront(m_rest, m_rest.find_first_of(" \t\r\n[]{}\""));
  if (word.empty()) Refuse("a value is missing, or a bracket is not closed");
  return std::string(word);
}

std::string RowScanner::Place() const { return fmt::format("{}:{}", m_fileName, m_line); }

void RowScanner::Refuse(std::string_view complaint) const { Fail("{}: {}", Place(), complaint); }

void RowScanner::SkipSpace() {
  for (SkipSpaceInLine(); m_rest.starts_with("\n ") || m_rest.starts_with("\n\t"); SkipSpaceInLine()) {
    m_rest.remove_prefix(1);
    ++m_line;
  }
}

void RowScanner::SkipSpaceInLine() {
  TakeFront(m_rest, m_rest.find_first_not_of(" \t\r"));
  if (m_rest.starts_with('#')) TakeFront(m_rest, m_rest.find('\n'));
}

// Only \" is an escape here; \n goes into the cell as it is, for the client to convert.
std::string RowScanner::QuotedText() {
  std::string text;
  while (!m_rest.starts_with('"')) {
    if (m_rest.empty() || m_rest.front() == '\n') Refuse("a quoted text is not closed");
    if (m_rest.starts_with("\\\"")) m_rest.remove_prefix(1);
    text += TakeFront(m_rest, 1);
  }
  m_rest.remove_prefix(1);
  return text;
}

}  // namespace kelm
