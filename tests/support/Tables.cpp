#include "tests/support/Tables.h"

#include "base/Files.h"
#include "config/CombinedAsset.h"
#include "config/quests/TaskConfigTable.h"
#include "tests/support/Folders.h"

namespace kelm {

void LoadSandboxTables() {
  const std::filesystem::path assets = BuildFolder() / "content/assets";
  ConfigMgr& tables = ConfigMgr::Inst();
  ReadCombinedAsset(Files::ReadText(assets / (std::string(kCombinedAssetPath) + ".bytes")), tables);
  for (TableBase* table : tables.Task.QuestTables()) table->ReadFile(Files::ReadText(assets / table->Info().file));
  tables.Task.LoadAllComplete();
}

}  // namespace kelm
