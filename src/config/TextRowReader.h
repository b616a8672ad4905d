// Fills rows from the cells of a text file, one line for each row that it is shown.
#pragma once

#include "config/ColumnVisitor.h"
#include "config/RowHelper.h"
#include "config/TableInfo.h"

namespace kelm {

class CVSReader;

class TextRowReader final : public ColumnVisitor {
 public:
  TextRowReader(const CVSReader& reader, TableForm form) : m_reader(reader), m_form(form) {}

  void BeginRow() override;
  void Int(const char* name, int& value) override;
  void Float(const char* name, float& value) override;
  void Bool(const char* name, bool& value) override;
  void Text(const char* name, std::string& value) override;
  void Raw(const char* name, std::string& value) override;
  void Sparse(const char* name, Elements& elements, int repeats) override;

 private:
  const CVSReader& m_reader;
  TableForm m_form;
  int m_nextRow = 0;
  RowHelper m_cells;
  bool m_sawValue = false;  // since the start of the current repeat
};

}  // namespace kelm
