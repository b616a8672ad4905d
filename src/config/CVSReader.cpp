/*
 * Splits a table's text into cells that are views into one owned string, stored in a single flat
 * vector. The constructor does all the work: it decodes the text, skips the header lines and
 * parses the rest line by line. A row is found by multiplying its index by the common width, which
 * is why lines of another width cannot be kept. Views handed out are valid only as long as the
 * reader lives.
 */
#include "config/CVSReader.h"

#include <algorithm>

#include "base/Text.h"
#include "config/TableFile.h"
#include "config/TableInfo.h"
#include "core/Log.h"

namespace kelm {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Invalid text is logged and repaired rather than refused, so one bad character does not cost the
// whole table.
std::string Decode(std::string_view bytes, std::string_view fileName) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  if (IsValidUtf8(bytes)) return std::string(bytes);
  Log::Error("Table text is not valid UTF-8, fileName= {0}", fileName);
  return RepairUtf8(bytes);
}

// Takes what stands before the next separator off the front of `rest`, and the separator with it.
std::string_view TakeUntil(std::string_view& rest, char separator) {
  const std::string_view piece = rest.substr(0, rest.find(separator));
  // The last piece has no separator behind it, hence the minimum. With "a,b" the first call
  // removes two characters and the second, finding only "b", removes one instead of two.
  rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
  return piece;
}

}  // namespace

CVSReader::CVSReader(std::string_view text, char split, int skipLines, std::string_view fileName)
    : m_text(Decode(text, fileName)), m_split(split) {
  ParseData(skipLines, fileName);
}

void CVSReader::LoadText(const TableInfo& table, std::function<void(const CVSReader&)> done) {
  const std::string_view file = table.file;
  const std::string path(file.substr(0, file.rfind('.')));
  // The table is captured by reference and must outlive the request. The reader is a temporary, so
  // `done` must copy whatever it wants to keep.
  RequestTableFile(ABType::Excel, path, [&table, done](std::optional<std::string_view> text) {
    done(CVSReader(text.value_or(""), table.Separator(), table.HeaderLines(), table.file));
  });
}

// Nothing follows a final line feed: as the first line it would make a header with no rows into a table of one.
void CVSReader::ParseData(int skipLines, std::string_view fileName) {
  // Parses the member and not the constructor's argument, since the cells must point into text
  // that the reader owns.
  std::string_view rest = m_text;
  for (int number = 0; !rest.empty(); ++number) {
    const std::string_view line = TakeUntil(rest, '\n');
    // Header lines never reach ParseLine, so they cannot fix the width.
    if (number >= skipLines) ParseLine(line, fileName);
  }
}

void CVSReader::ParseLine(std::string_view line, std::string_view fileName) {
  const int width = static_cast<int>(std::ranges::count(line, m_split)) + 1;
  if (m_columnCount == 0) m_columnCount = width;
  if (width == m_columnCount) {
    // Counts the pieces instead of stopping at an empty rest: "a," has width 2, and its second
    // cell is empty.
    for (int i = 0; i < width; ++i) m_cells.push_back(TrimView(TakeUntil(line, m_split)));
  } else if (width > 1) {
    Log::Error("A line of {0} has another number of cells than its first line (id {1})", fileName,
               TakeUntil(line, m_split));
  }
}

int CVSReader::GetRowCount() const { return m_columnCount == 0 ? 0 : static_cast<int>(m_cells.size() / m_columnCount); }

std::span<const std::string_view> CVSReader::GetRow(int row) const {
  if (row < 0 || row >= GetRowCount()) return {};
  return std::span(m_cells).subspan(static_cast<size_t>(row) * m_columnCount, m_columnCount);
}

std::string_view CVSReader::GetString(int row, int column) const {
  const auto cells = GetRow(row);
  return column >= 0 && column < std::ssize(cells) ? cells[column] : std::string_view();
}

int CVSReader::FindRowIndex(std::string_view key, int column) const {
  // Needed because GetString answers an impossible column with an empty text, which an empty key
  // would match in row 0.
  if (column < 0 || column >= m_columnCount) return -1;
  for (int row = 0; row < GetRowCount(); ++row) {
    if (GetString(row, column) == key) return row;
  }
  return -1;
}

}  // namespace kelm
