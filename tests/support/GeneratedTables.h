// Made-up rows for any table, for tests and benchmarks that cover all of them.
#pragma once

#include <string>

#include "config/TableInfo.h"

namespace kelm {

// A whole text file with that many rows, the same on every call. About a third of the cells are blank, as are most
// repeats of a long group; the texts are short and long, in two scripts, and some have escapes.
std::string GenerateTableFile(const TableInfo& table, int rows);

}  // namespace kelm
