// The combined configuration asset: the finished rows of every design table, so that start-up parses no text.
//
//   "KTBL", the mark of the layouts (8 bytes), then for each table in order a count and its rows, column by column.
//
// Numbers take 4 bytes, low byte first. A text is a count and its bytes; a group is a count and the kept records.
// A count takes one byte if it is below 255, and otherwise the byte 255 and a number.
#pragma once

#include <string>
#include <string_view>

namespace kelm {

class TableSet;

inline constexpr const char* kCombinedAssetPath = "Config/txt/configMgr";

std::string WriteCombinedAsset(const TableSet& tables);

// An asset that is damaged, or was packed for other layouts, is logged and leaves every table empty.
bool ReadCombinedAsset(std::string_view bytes, const TableSet& tables);

}  // namespace kelm
