/*
 * Turns the descriptions into C++ text and returns it, without writing files. Each group gets a
 * header with its row classes; one more header and one source, made from all groups together, hold
 * ConfigTables and the definitions. These texts refer to one another by generated names, so they
 * must come from the same descriptions, and a change to a name pattern has to be made in each
 * place that spells it. Doubled braces in the patterns are fmt's escape for a single one.
 */
#include "tools/tables/Emit.h"

#include <fmt/format.h>

namespace kelm::tablegen {
namespace {

constexpr const char* kBanner = "// Generated from src/config/tables/. Edit the descriptions, not this file.\n";

// Column "reward" of table "GuildEscort" gives "GuildEscortRewardConfig". The struct, the field
// that holds it and its Visit method take the name from here, so they agree.
std::string RecordClass(const TableDescription& table, const Column& column) {
  return table.name + Capitalised(column.name) + "Config";
}

std::string ElementType(const TableDescription& table, const Column& column) {
  if (!column.members.empty()) return RecordClass(table, column);
  // The kinds int, float and bool are already C++ type names and pass through unchanged.
  return column.kind == "text" || column.kind == "raw" ? "std::string" : column.kind;
}

// Every field has an initialiser, so that a designated initialiser may leave any of them out.
std::string Fields(const TableDescription& table, const std::vector<Column>& columns) {
  std::string text;
  for (const auto& column : columns) {
    const std::string element = ElementType(table, column);
    // "int id" becomes "int id{};" and "int[3] cost" becomes "List<int> cost{};". The count of a
    // list goes no further than the remark here; VisitCall passes it on to the visitor.
    if (column.count == 0) {
      text += fmt::format("  {} {}{{}};\n", element, column.name);
    } else if (column.kind == "group") {
      text += fmt::format("  List<{}> {}{{}};  // up to {}\n", element, column.name, column.count);
    } else {
      text += fmt::format("  List<{}> {}{{}};  // always {}\n", element, column.name, column.count);
    }
  }
  // The closing brace is left to the caller, because RowClasses may still add kInfo to the struct.
  return text + "\n  void Visit(ColumnVisitor& visitor);\n";
}

std::string RowClasses(const TableDescription& table) {
  std::string text;
  // The structs for members come first, since the row struct names them in its List fields.
  for (const auto& column : table.columns) {
    if (column.members.empty()) continue;
    text += fmt::format("struct {} {{\n{}}};\n\n", RecordClass(table, column), Fields(table, column.members));
  }
  text += fmt::format("struct {}Config {{\n{}", table.name, Fields(table, table.columns));
  // A row-only table gets neither kInfo nor a Table alias. RowDefinitions must leave out the
  // definition of kInfo in the same case.
  if (table.rowOnly) return text + "};\n\n";
  return text +
         fmt::format("  static const TableInfo kInfo;\n}};\nusing {0}ConfigTable = Table<{0}Config>;\n\n", table.name);
}

// "int id" gives Int("id", id), "int[3] cost" gives Ints("cost", cost, 3), and "group[3] reward"
// gives Group("reward", reward, 3). Only columns without members take the plural "s".
// ColumnVisitor must have a method for each name that can arise here.
std::string VisitCall(const Column& column) {
  const std::string arguments = fmt::format("\"{0}\", {0}", column.name);
  if (column.count == 0) return fmt::format("{}({})", Capitalised(column.kind), arguments);
  const std::string method = Capitalised(column.kind) + (column.members.empty() ? "s" : "");
  return fmt::format("{}({}, {})", method, arguments, column.count);
}

std::string VisitMethod(const std::string& className, const std::vector<Column>& columns) {
  std::string text = fmt::format("void {}::Visit(ColumnVisitor& visitor) {{\n", className);
  // The visitor meets the columns in the order of the description, which is also the order of the
  // fields.
  for (const auto& column : columns) text += fmt::format("  visitor.{};\n", VisitCall(column));
  return text + "}\n\n";
}

std::string RowDefinitions(const TableDescription& table) {
  std::string text;
  for (const auto& column : table.columns) {
    if (!column.members.empty()) text += VisitMethod(RecordClass(table, column), column.members);
  }
  text += VisitMethod(table.name + "Config", table.columns);
  if (table.rowOnly) return text;
  // The first column is passed as the key member; ReadDescription has made sure that it exists and
  // is a single int. The path keeps the stem, so "Guild_escort" is read from
  // "Config/txt/Guild_escort.txt" while its class is GuildEscortConfig. As constinit, kInfo is
  // ready before any dynamic initialisation runs.
  return text +
         fmt::format(
             "constinit const TableInfo {0}Config::kInfo =\n"
             "    DescribeTable<{0}Config, &{0}Config::{1}>(\"{0}\", \"Config/txt/{2}.txt\", TableForm::{3});\n\n",
             table.name, table.columns.front().name, table.stem, table.terse ? "Terse" : "Design");
}

// Fills the pattern with the name of each table that ConfigMgr holds, or of each standalone one.
std::string ForEach(std::span<const GroupDescription> groups, std::string_view pattern, bool standalone = false) {
  std::string text;
  for (const auto& group : groups) {
    for (const auto& table : group.tables) {
      // Row-only tables match neither choice. The pattern is known only at run time, so
      // fmt::runtime is needed and a malformed pattern throws instead of failing to compile.
      if (!table.rowOnly && table.standalone == standalone) text += fmt::format(fmt::runtime(pattern), table.name);
    }
  }
  return text;
}

// "int id" gives "int 0 id()", and "group[3] reward: int type" gives "group 3 reward(int 0
// type())". The parentheses keep members distinct from the columns that follow.
std::string Shape(const std::vector<Column>& columns) {
  std::string text;
  for (const auto& column : columns) {
    text += fmt::format("{} {} {}({})", column.kind, column.count, column.name, Shape(column.members));
  }
  return text;
}

// FNV-1a over the name and the columns of every table of the combined asset.
uint64_t LayoutMark(std::span<const GroupDescription> groups) {
  uint64_t mark = 0xCBF29CE484222325;
  for (const auto& group : groups) {
    for (const auto& table : group.tables) {
      if (table.rowOnly || table.standalone) continue;
      // Bytes are unsigned so that one above 127 is not sign-extended before the exclusive or. The
      // product wraps modulo 2^64. Order counts: moving a column, a table or a group changes the
      // mark as well.
      for (const unsigned char byte : table.name + Shape(table.columns)) mark = (mark ^ byte) * 0x100000001B3;
    }
  }
  return mark;
}

}  // namespace

std::string EmitGroupHeader(const GroupDescription& group) {
  std::string text = kBanner;
  text += "#pragma once\n\n#include <string>\n\n#include \"base/List.h\"\n#include \"config/ConfigMgr.h\"\n\n";
  text += "namespace kelm {\n\n";
  for (const auto& table : group.tables) text += RowClasses(table);
  return text + "}  // namespace kelm\n";
}

std::string EmitTablesHeader(std::span<const GroupDescription> groups) {
  std::string text = kBanner;
  text += "#pragma once\n\n#include \"config/Table.h\"\n#include \"config/TableSet.h\"\n\nnamespace kelm {\n\n";
  // Forward declarations are enough for the reference members below, so this header need not
  // include the group headers.
  text += ForEach(groups, "struct {0}Config;\n");
  text += "\nclass ConfigTables : public TableSet {\n public:\n  ConfigTables();\n\n";
  text += "  // Changes with any column of any table that is held here.\n  static uint64_t LayoutMark();\n";
  text += "  // The tables that are not held here; whoever needs one makes it and loads it.\n";
  text += "  static std::vector<const TableInfo*> StandaloneTables();\n\n";
  text += ForEach(groups, "  Table<{0}Config>& {0};\n");
  text += "\n  // These are templates only so that a file compiles no lookup but those that it calls.\n";
  // The quadrupled look of the braces comes from two needs: "{0}" is the table's name, while "{{"
  // and "}}" leave the braces of the function body.
  text += ForEach(groups,
                  "  template <class T = {0}Config>\n"
                  "  static Row<T> Get{0}Cfg(int key) {{ return Lookup<T>(Live().{0}, key); }}\n");
  text += "\n private:\n  static ConfigTables& Live();\n";
  return text + "};\n\n}  // namespace kelm\n";
}

std::string EmitTablesSource(std::span<const GroupDescription> groups) {
  std::string text = kBanner;
  text += "#include \"config/ConfigTables.h\"\n\n#include \"config/DescribeTable.h\"\n";
  // The group headers make the row classes complete, which DescribeTable and Hold need further
  // down.
  for (const auto& group : groups) text += fmt::format("#include \"config/tables/{}.h\"\n", group.name);
  text += "\nnamespace kelm {\n\n";
  for (const auto& group : groups) {
    for (const auto& table : group.tables) text += RowDefinitions(table);
  }
  // Naming the base first lets each table's initialiser begin with a comma, and the list is still
  // valid when there are no tables. ForEach gives the same order here as for the members in the
  // header, so the initialisers run as they are written.
  text += "ConfigTables::ConfigTables()\n    : TableSet()";
  text += ForEach(groups, ",\n      {0}(Hold<Table<{0}Config>>())") + " {}\n\n";
  text += "ConfigTables& ConfigTables::Live() {\n  return ConfigMgr::Inst();\n}\n\n";
  // The mark is written as a hexadecimal literal. Its U suffix makes the compiler take the first
  // unsigned type that is wide enough for the value.
  text += fmt::format("uint64_t ConfigTables::LayoutMark() {{\n  return {:#x}U;\n}}\n\n", LayoutMark(groups));
  text += "std::vector<const TableInfo*> ConfigTables::StandaloneTables() {\n  return {\n";
  // A trailing comma is allowed in a braced list, and without standalone tables the braces give an
  // empty vector.
  text += ForEach(groups, "      &{0}Config::kInfo,\n", true) + "  };\n}\n\n";
  return text + "}  // namespace kelm\n";
}

}  // namespace kelm::tablegen
