/*
 * Reads all sources into one TablePack before anything is written, since the rows of a table may
 * be spread over several files. Each output is then written from the complete tables.
 */
#include "config/CombinedAsset.h"
#include "tools/pack/builders/tables/TablePack.h"
#include "tools/pack/core/ContentBuilder.h"

namespace kelm {
namespace {

void BuildTables(PackJob& job) {
  job.DependOnCode("src/config");
  TablePack pack;
  for (const std::string& source : job.Sources()) pack.Read(job.Read(source), source);
  for (const auto& [path, text] : pack.TextFiles()) job.Write(path, text);
  job.Write(std::string(kCombinedAssetPath) + ".bytes", pack.CombinedAsset());
}

const ContentBuilder kTables({.extension = ".rows", .build = &BuildTables, .together = true});

}  // namespace
}  // namespace kelm
