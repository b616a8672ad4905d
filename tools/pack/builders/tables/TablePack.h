// Gathers the sandbox's .rows files and gives the files that the client reads: each table's text, and the combined
// asset. A mistake in a source throws a Fault that names the file and the line.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tools/pack/builders/tables/TableDraft.h"

namespace kelm {

class TablePack {
 public:
  TablePack();

  void Read(std::string_view source, const std::string& fileName);

  // By path, such as "Config/txt/Item_item.txt". Tables with no rows have a file too.
  std::map<std::string, std::string> TextFiles() const;
  std::string CombinedAsset() const;

 private:
  // What a heading says about the rows under it.
  struct Section {
    TableDraft* table = nullptr;
    std::vector<std::string> columns;  // of the values that are given without a name
    TableDraft::Cells defaults;
  };

  Section ReadHeading(RowScanner& in);
  static void ReadRow(const Section& section, RowScanner& in);

  std::map<std::string, TableDraft> m_tables;
};

}  // namespace kelm
