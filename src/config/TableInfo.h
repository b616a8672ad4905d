// All that the readers know of one table: its names, its kind of file, and how to make and visit its rows.
#pragma once

#include <cstddef>

namespace kelm {

class ColumnVisitor;

enum class TableForm {
  Design,  // cells apart by '#', under one header line
  Terse,   // the same, but the report of a repeated key does not name the table
  Quest,   // cells apart by ',', under three header lines
};

struct TableInfo {
  const char* name;  // "ItemItem"
  const char* file;  // "Config/txt/Item_item.txt"
  TableForm form;

  size_t rowSize;
  void* (*newRows)(size_t count);
  void (*deleteRows)(void* rows);
  void (*visit)(void* row, ColumnVisitor& visitor);
  int (*key)(const void* row);

  char Separator() const { return form == TableForm::Quest ? ',' : '#'; }
  int HeaderLines() const { return form == TableForm::Quest ? 3 : 1; }
};

}  // namespace kelm
