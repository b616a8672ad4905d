/*
 * Fills a table's layout with made-up cells. GenerateTableFile writes the header lines and the
 * keys, and GenerateCell makes up the other cells of each row. All draws come from one generator
 * seeded by the table's name, so adding, dropping or reordering a draw changes all the text after
 * it.
 */
#include "tests/support/GeneratedTables.h"

#include <fmt/core.h>

#include <array>
#include <random>

#include "base/Text.h"
#include "config/TableLayout.h"

namespace kelm {
namespace {

constexpr int kFirstKey = 180'100'000;
constexpr int kFilledRepeats = 4;

constexpr std::array kTexts = {"icon_", "Model/Monster/forest_wolf_", "1,20,", "长剑",
                               "Deals xxx damage.\\n{{{ff0000}}}Rank "};

bool IsLateRepeat(const CellInfo& cell) {
  const size_t open = cell.name.find('[');
  // std::stoi stops at the closing bracket: "a[5].b" gives 5 and is a late repeat, "a[3].b" is
  // not.
  return cell.name.find('.') != std::string::npos && std::stoi(cell.name.substr(open + 1)) >= kFilledRepeats;
}

std::string GenerateCell(const CellInfo& cell, std::minstd_rand& random) {
  // Late repeats hold a value about once in 50 times, other cells twice in three.
  const bool blank = IsLateRepeat(cell) ? random() % 50 != 0 : random() % 3 == 0;
  if (blank) return cell.kind == CellKind::Int && random() % 2 == 0 ? "0" : "";
  const int small = static_cast<int>(random() % 1000) - 100;
  switch (cell.kind) {
    case CellKind::Int:
      // From -100 to 899, and a third of the time that far from the first key, so that some
      // numbers look like keys.
      return std::to_string(random() % 3 == 0 ? kFirstKey + small : small);
    case CellKind::Float:
      return fmt::format("{}.25", small);
    case CellKind::Bool:
      return "true";
    default:
      return kTexts[random() % kTexts.size()] + std::to_string(small);
  }
}

}  // namespace

std::string GenerateTableFile(const TableInfo& table, int rows) {
  const std::vector<CellInfo> layout = TableLayout(table);
  const std::string separator(1, table.Separator());
  std::minstd_rand random(std::hash<std::string_view>()(table.name));
  std::string text(table.HeaderLines(), '\n');
  for (int row = 0; row < rows; ++row) {
    // Falling keys, so that file order is not key order.
    text += std::to_string(kFirstKey + rows - row);
    // Column 0 is the key, written above. A separator inside a text would split its cell: with ','
    // as separator, "1,20," becomes "1;20;".
    for (size_t i = 1; i < layout.size(); ++i)
      text += separator + ReplaceAll(GenerateCell(layout[i], random), separator, ";");
    text += "\r\n";
  }
  return text;
}

}  // namespace kelm
