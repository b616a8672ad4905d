// Turns table descriptions into the text of C++ files.
#pragma once

#include <span>
#include <string>

#include "tools/tables/Description.h"

namespace kelm::tablegen {

// config/tables/<Group>.h: the row classes of one group.
std::string EmitGroupHeader(const GroupDescription& group);

// config/ConfigTables.h: a field and a lookup for every table, with the rows only declared.
std::string EmitTablesHeader(std::span<const GroupDescription> groups);

// config/ConfigTables.cpp: everything that those headers declare.
std::string EmitTablesSource(std::span<const GroupDescription> groups);

}  // namespace kelm::tablegen
