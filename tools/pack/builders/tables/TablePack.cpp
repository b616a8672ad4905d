/*
 * Keeps one draft per known table, all made up front, so a heading can only name a table that
 * exists. Read may be called for many files: each heading becomes a Section, and each row under it
 * starts as a copy of that section's defaults before it goes into the draft. Both outputs are
 * worked out from the drafts when asked for.
 */
#include "tools/pack/builders/tables/TablePack.h"

#include "config/CombinedAsset.h"
#include "config/quests/TaskConfigTable.h"
#include "tools/pack/builders/tables/RowScanner.h"

namespace kelm {

TablePack::TablePack() {
  // If a name comes up twice, the first draft stays.
  const auto add = [&](const TableInfo& info) { m_tables.try_emplace(info.name, info); };
  const ConfigTables design;
  TaskConfigTable quests;
  for (const auto& table : design.DesignTables()) add(table->Info());
  for (const TableBase* table : quests.QuestTables()) add(table->Info());
  for (const TableInfo* info : ConfigTables::StandaloneTables()) add(*info);
}

void TablePack::Read(std::string_view source, const std::string& fileName) {
  RowScanner in(source, fileName);
  // Begins empty for each file, so rows cannot fall under the heading of an earlier one.
  Section section;
  while (in.NextEntry()) {
    if (in.Accept('[')) {
      section = ReadHeading(in);
    } else {
      ReadRow(section, in);
    }
  }
}

TablePack::Section TablePack::ReadHeading(RowScanner& in) {
  const std::string name = in.Word();
  const auto found = m_tables.find(name);
  if (found == m_tables.end()) in.Refuse("there is no table " + name);
  if (!in.Accept(']')) in.Refuse("']' is missing after the table's name");

  TableDraft& table = found->second;
  Section section{&table, {}, table.BlankRow()};
  // After "[Item] id name quality=1", the row "5 Sword" gets id 5, name Sword and quality 1: bare
  // words name columns, pairs set defaults.
  while (!in.AtEntryEnd()) {
    if (const auto column = in.AcceptName()) {
      table.ReadValue(*column, in, section.defaults);
    } else {
      table.RequireColumn(section.columns.emplace_back(in.Word()), in);
    }
  }
  if (section.columns.empty()) section.columns.push_back(table.KeyColumn());
  return section;
}

void TablePack::ReadRow(const Section& section, RowScanner& in) {
  if (!section.table) in.Refuse("a row stands before the first [Table] heading");
  // Taken before the values are read, since an entry that runs on over indented lines moves the
  // scanner's line.
  const std::string place = in.Place();
  TableDraft::Cells row = section.defaults;
  auto unnamed = section.columns.begin();
  while (!in.AtEntryEnd()) {
    std::optional<std::string> column = in.AcceptName();
    if (!column && unnamed == section.columns.end()) in.Refuse("the heading names no column for '" + in.Word() + "'");
    // Only unnamed values use up the heading's columns. A named one may stand anywhere, and
    // replaces a default or an earlier value.
    section.table->ReadValue(column ? *column : *unnamed++, in, row);
  }
  section.table->Add(row, place);
}

std::map<std::string, std::string> TablePack::TextFiles() const {
  std::map<std::string, std::string> files;
  for (const auto& [name, table] : m_tables) files[table.Info().file] = table.FileText();
  return files;
}

// Made by the client's own text reader, so that both roads give the same rows.
std::string TablePack::CombinedAsset() const {
  const ConfigTables tables;
  // The constructor made a draft for each design table, so the lookup finds it.
  for (const auto& table : tables.DesignTables()) table->ReadFile(m_tables.at(table->Info().name).FileText());
  return WriteCombinedAsset(tables);
}

}  // namespace kelm
