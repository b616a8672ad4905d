// What a .tables file says about the design tables of one group. The syntax is in src/config/tables/README.md.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelm::tablegen {

struct Column {
  std::string name;
  std::string kind;             // int, float, bool, text or raw; group or records for a column with members
  int count = 0;                // elements or repeats; 0 for a single cell
  std::vector<Column> members;  // the cells of one repeat
};

struct TableDescription {
  std::string stem;         // of the text file: "Item_item"
  std::string name;         // "ItemItem"
  bool rowOnly = false;     // only a row class, for a table that is written by hand
  bool standalone = false;  // not held by ConfigMgr and not in the combined asset
  bool terse = false;       // does not name itself when it reports a repeated key
  std::vector<Column> columns;
};

struct GroupDescription {
  std::string name;
  std::vector<TableDescription> tables;
};

// Throws std::runtime_error, naming the file and line, when the description is malformed.
GroupDescription ReadDescription(const std::filesystem::path& file);

std::string Capitalised(std::string word);

}  // namespace kelm::tablegen
