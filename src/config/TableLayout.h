// The cells of one line of a table's file, in order.
#pragma once

#include <string>
#include <vector>

#include "config/TableInfo.h"

namespace kelm {

enum class CellKind { Int, Float, Bool, Text, Raw };

struct CellInfo {
  std::string name;  // "id", "source[0]", "attribute[2].type"
  CellKind kind;
};

std::vector<CellInfo> TableLayout(const TableInfo& table);

}  // namespace kelm
