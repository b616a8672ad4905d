/*
 * Points PackedContent at the built assets, then loads the tables; the folder must be set first.
 */
#include "tests/support/Tables.h"

#include "sandbox/server/PackedContent.h"
#include "tests/support/Folders.h"

namespace kelm {

void LoadSandboxTables() {
  PackedContent::folder = BuildFolder() / "content/assets";
  PackedContent::LoadTables();
}

}  // namespace kelm
