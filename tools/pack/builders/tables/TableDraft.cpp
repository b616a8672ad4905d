/*
 * Maps the nested values of a row onto the flat cells of a table's layout, and collects finished
 * rows as text. ReadValue fills a row that the caller holds, finding the cells through CellsOf;
 * Add then appends that row if its key is new. Rows stay in the order in which they were added.
 */
#include "tools/pack/builders/tables/TableDraft.h"

#include "base/Fault.h"
#include "base/Text.h"
#include "tools/pack/builders/tables/RowScanner.h"

namespace kelm {
namespace {

bool Fits(CellKind kind, const std::string& value) {
  if (kind == CellKind::Int) return ParseInt(value).has_value();
  if (kind == CellKind::Float) return ParseFloat(value).has_value();
  if (kind == CellKind::Bool) return value == "0" || value == "1" || ParseBool(value).has_value();
  return IsValidUtf8(value);
}

}  // namespace

void TableDraft::RequireColumn(const std::string& column, const RowScanner& in) const {
  if (CellsOf(column).empty()) in.Refuse(fmt::format("{} has no column {}", m_info.name, column));
}

void TableDraft::ReadValue(const std::string& column, RowScanner& in, Cells& row) const {
  RequireColumn(column, in);
  const std::vector<size_t> cells = CellsOf(column);
  // Clears the defaults of the whole column first, so that a short list leaves blanks behind it
  // and not the heading's items.
  for (const size_t cell : cells) row[cell].clear();

  if (in.Accept('[')) {
    for (int i = 0; !in.Accept(']'); ++i) ReadValue(fmt::format("{}[{}]", column, i), in, row);
  } else if (in.Accept('{')) {
    while (const auto member = in.AcceptName()) ReadValue(column + "." + *member, in, row);
    if (!in.Accept('}')) in.Refuse("a record holds name=value pairs and ends with '}'");
  } else {
    const std::string value = in.Word();
    if (cells.size() > 1) in.Refuse(fmt::format("{} takes a [list] or a {{record}}, not '{}'", column, value));
    Check(m_layout[cells.front()], value, in);
    row[cells.front()] = value;
  }
}

// The key is the first cell, and is compared as a number, over all files that add to this table.
void TableDraft::Add(const Cells& row, const std::string& place) {
  const std::optional<int> key = ParseInt(row.front());
  if (!key) Fail("{}: the row has no {}", place, KeyColumn());
  const auto [first, isNew] = m_placeOfKey.emplace(*key, place);
  if (!isNew) Fail("{}: {} already has a row {}, at {}", place, m_info.name, *key, first->second);
  m_lines += Join(row, std::string(1, m_info.Separator())) + "\n";
}

std::string TableDraft::FileText() const {
  Cells names;
  for (const CellInfo& cell : m_layout) names.push_back(cell.name);
  const std::string header = Join(names, std::string(1, m_info.Separator()));
  // With three header lines, the first break ends the line of names and two blank lines follow.
  return header + std::string(m_info.HeaderLines(), '\n') + m_lines;
}

// "attribute" stands for all of its cells, "attribute[1]" for those of one repeat.
std::vector<size_t> TableDraft::CellsOf(const std::string& column) const {
  std::vector<size_t> cells;
  for (size_t i = 0; i < m_layout.size(); ++i) {
    const std::string& name = m_layout[i].name;
    if (!name.starts_with(column)) continue;
    // The name must end or branch here, so that "attribute" does not also match "attributeMax".
    if (name.size() == column.size() || name[column.size()] == '[' || name[column.size()] == '.') cells.push_back(i);
  }
  return cells;
}

void TableDraft::Check(const CellInfo& cell, const std::string& value, const RowScanner& in) const {
  if (!Fits(cell.kind, value)) in.Refuse(fmt::format("'{}' is no value for {}", value, cell.name));
  // Inside a value, the separator would read as the start of another cell.
  if (value.find(m_info.Separator()) != std::string::npos) {
    in.Refuse(fmt::format("no cell of {} can hold '{}'", m_info.name, m_info.Separator()));
  }
}

}  // namespace kelm
