// Cuts the text of a table into rows of trimmed cells. There is no quoting. The first line after the header fixes the
// width, and lines of any other width are dropped.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

struct TableInfo;

class CVSReader {
 public:
  // The file name only serves the error lines.
  CVSReader(std::string_view text, char split, int skipLines = 0, std::string_view fileName = {});
  CVSReader(const CVSReader&) = delete;
  CVSReader& operator=(const CVSReader&) = delete;

  // Requests the table's file and answers exactly once, possibly at once. A missing file is logged and has no rows.
  static void LoadText(const TableInfo& table, std::function<void(const CVSReader&)> done);

  int GetRowCount() const;
  int GetColumnCount() const { return m_columnCount; }
  // These two are empty when out of range.
  std::span<const std::string_view> GetRow(int row) const;
  std::string_view GetString(int row, int column) const;
  // The first row with that cell in that column, or -1.
  int FindRowIndex(std::string_view key, int column) const;

 private:
  void ParseData(int skipLines, std::string_view fileName);
  void ParseLine(std::string_view line, std::string_view fileName);

  std::string m_text;
  char m_split;
  int m_columnCount = 0;
  std::vector<std::string_view> m_cells;  // into m_text, row after row
};

}  // namespace kelm
