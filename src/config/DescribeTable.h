// Makes the TableInfo of a row class, for the one file that defines its `kInfo`.
#pragma once

#include "config/ColumnVisitor.h"
#include "config/TableInfo.h"

namespace kelm {

template <class T, auto KeyField>
constexpr TableInfo DescribeTable(const char* name, const char* file, TableForm form) {
  return {
      .name = name,
      .file = file,
      .form = form,
      .rowSize = sizeof(T),
      .newRows = [](size_t count) -> void* { return new T[count]; },
      .deleteRows = [](void* rows) { delete[] static_cast<T*>(rows); },
      .visit = [](void* row, ColumnVisitor& visitor) { static_cast<T*>(row)->Visit(visitor); },
      .key = [](const void* row) { return static_cast<const T*>(row)->*KeyField; },
  };
}

}  // namespace kelm
