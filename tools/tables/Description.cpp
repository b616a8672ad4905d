/*
 * Reads a description line by line into tables and their columns. An unindented line opens a
 * table, and indented lines add columns to the table opened last, so the order of lines matters.
 * Regular expressions check the form of a line, and the helpers throw plain complaints to which
 * ReadDescription adds the file and line.
 */
#include "tools/tables/Description.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace kelm::tablegen {
namespace {

void Require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

// Names must be unique within one list only: a member of a group may share its name with a column
// of the table.
void AddColumn(std::vector<Column>& columns, Column column) {
  static const std::regex kIdentifier(R"([A-Za-z]\w*)");
  Require(std::regex_match(column.name, kIdentifier), "'" + column.name + "' is not a column name");
  Require(std::ranges::count(columns, column.name, &Column::name) == 0, "column '" + column.name + "' is repeated");
  columns.push_back(std::move(column));
}

// "int a b c", or "text[5] a b".
void ReadRun(const std::string& run, std::vector<Column>& columns) {
  // A count runs from 1 to 999 without leading zeros, so std::stoi cannot overflow and 0 is free
  // to mean a single cell. "text[5] a b" gives two columns of five texts.
  static const std::regex kRun(R"(\s*(int|float|bool|text|raw)(?:\[([1-9]\d{0,2})\])? +(\S.*))");
  std::smatch match;
  Require(std::regex_match(run, match, kRun), "expected a kind and column names, found '" + run + "'");
  const int count = match[2].matched ? std::stoi(match[2]) : 0;
  Require(count == 0 || match[1] != "bool", "there are no arrays of bool");
  std::istringstream names(match[3]);
  for (std::string name; names >> name;) AddColumn(columns, {name, match[1], count, {}});
}

// A run, or "group[3] reward: int type, text info ratio".
void ReadColumns(const std::string& line, std::vector<Column>& columns) {
  static const std::regex kRepeated(R"(\s*(group|records)\[([1-9]\d{0,2})\] +(\w+):(.+))");
  std::smatch match;
  // Whatever is not a well-formed group or records line is tried as a run, so a misspelt one gets
  // ReadRun's complaint. Members are read by ReadRun too, which is why groups cannot nest.
  if (!std::regex_match(line, match, kRepeated)) {
    ReadRun(line, columns);
    return;
  }
  Column column{match[3], match[1], std::stoi(match[2]), {}};
  std::istringstream runs(match[4]);
  for (std::string run; std::getline(runs, run, ',');) ReadRun(run, column.members);
  AddColumn(columns, std::move(column));
}

// "table Guild_escort standalone terse", or "row Task_task_conf".
TableDescription ReadHeading(const std::string& line) {
  static const std::regex kHeading(R"((table|row) +(([A-Za-z]+)_(\w+))( +standalone)?( +terse)?\s*)");
  std::smatch match;
  Require(std::regex_match(line, match, kHeading), "expected 'table Group_sheet', found '" + line + "'");
  // The group part ends at the first underscore: "Guild_escort" becomes "GuildEscort", and
  // "Task_task_conf" becomes "TaskTask_conf".
  return {match[2], match[3].str() + Capitalised(match[4]), match[1] == "row", match[5].matched, match[6].matched, {}};
}

bool IsKey(const Column& column) { return column.kind == "int" && column.count == 0; }

void ReadLine(std::string line, std::vector<TableDescription>& tables) {
  line = line.substr(0, line.find('#'));
  if (line.find_first_not_of(' ') == std::string::npos) return;
  // Only spaces indent. A line that starts with a tab is taken for a heading and refused.
  if (line.front() != ' ') {
    tables.push_back(ReadHeading(line));
    return;
  }
  Require(!tables.empty(), "columns stand before the first table");
  ReadColumns(line, tables.back().columns);
  // ReadColumns has added at least one column or thrown, so front() exists. "int id" passes as a
  // key; "int[2] id" and "text id" do not.
  Require(IsKey(tables.back().columns.front()), "the first column is the key and must be an int");
}

}  // namespace

GroupDescription ReadDescription(const std::filesystem::path& file) {
  std::ifstream in(file);
  Require(in.good(), file.string() + ": cannot be read");
  GroupDescription group{file.stem().string(), {}};
  int number = 1;
  for (std::string line; std::getline(in, line); ++number) {
    try {
      ReadLine(line, group.tables);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + error.what());
    }
  }
  // Columns may follow until the file ends, so a table without them can be found only now.
  // RowDefinitions relies on this check when it takes the first column.
  for (const auto& table : group.tables) {
    Require(!table.columns.empty(), file.string() + ": " + table.stem + " has no columns");
  }
  return group;
}

std::string Capitalised(std::string word) {
  // std::toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
  if (!word.empty()) word.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(word.front())));
  return word;
}

}  // namespace kelm::tablegen
