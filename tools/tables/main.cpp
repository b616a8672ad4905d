// kelm-tablegen <output folder> <description>...: writes the row classes and lookups of the design tables.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/tables/Description.h"
#include "tools/tables/Emit.h"

namespace kelm::tablegen {
namespace {

// An unchanged file keeps its time, so editing one group rebuilds only the users of that group.
void WriteIfChanged(const std::filesystem::path& file, const std::string& text) {
  std::ostringstream old;
  old << std::ifstream(file).rdbuf();
  if (old.str() == text) return;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file);
  out << text << std::flush;
  if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}

void Generate(const std::filesystem::path& folder, std::span<char*> descriptions) {
  std::vector<GroupDescription> groups;
  for (const char* file : descriptions) groups.push_back(ReadDescription(file));
  for (const auto& group : groups)
    WriteIfChanged(folder / "config/tables" / (group.name + ".h"), EmitGroupHeader(group));
  WriteIfChanged(folder / "config/ConfigTables.h", EmitTablesHeader(groups));
  WriteIfChanged(folder / "config/ConfigTables.cpp", EmitTablesSource(groups));
}

}  // namespace
}  // namespace kelm::tablegen

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: kelm-tablegen <output folder> <description>...\n";
    return 2;
  }
  try {
    kelm::tablegen::Generate(argv[1], {argv + 2, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
