// The rows gathered for one table, as the cells of its text file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/TableLayout.h"

namespace kelm {

class RowScanner;

class TableDraft {
 public:
  using Cells = std::vector<std::string>;

  explicit TableDraft(const TableInfo& info) : m_info(info), m_layout(TableLayout(info)) {}

  const TableInfo& Info() const { return m_info; }
  const std::string& KeyColumn() const { return m_layout.front().name; }
  Cells BlankRow() const { return Cells(m_layout.size()); }

  void RequireColumn(const std::string& column, const RowScanner& in) const;
  // Reads a word, a [list] or a {record} into the cells of that column.
  void ReadValue(const std::string& column, RowScanner& in, Cells& row) const;
  // `place` is where the row was written.
  void Add(const Cells& row, const std::string& place);

  std::string FileText() const;

 private:
  std::vector<size_t> CellsOf(const std::string& column) const;
  void Check(const CellInfo& cell, const std::string& value, const RowScanner& in) const;

  const TableInfo& m_info;
  std::vector<CellInfo> m_layout;
  std::string m_lines;
  std::map<int, std::string> m_placeOfKey;
};

}  // namespace kelm
