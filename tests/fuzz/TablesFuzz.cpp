#include "config/CombinedAsset.h"
#include "config/quests/TaskConfigTable.h"
#include "tests/fuzz/FuzzTarget.h"

namespace kelm {

// The first byte picks the design table; the quest tables read every input.
FUZZ_TARGET(TableText) {
  if (input.empty()) return;
  ConfigMgr& tables = ConfigMgr::Inst();
  const size_t pick = static_cast<uint8_t>(input.front()) % tables.DesignTables().size();
  tables.DesignTables()[pick]->ChgTxtToSerial(input.substr(1));
  for (TableBase* table : tables.Task.QuestTables()) table->ReadFile(input);
  tables.Task.LoadAllComplete();
}

// No fuzzer guesses the mark of the layouts, so the input is also tried behind a true header, and before empty tables.
FUZZ_TARGET(CombinedAsset) {
  static const std::string blank = WriteCombinedAsset(ConfigTables());
  const ConfigMgr& tables = ConfigMgr::Inst();
  const size_t headerSize = blank.size() - tables.DesignTables().size();
  ReadCombinedAsset(input, tables);
  ReadCombinedAsset(blank.substr(0, headerSize) + std::string(input) + blank.substr(headerSize), tables);
}

}  // namespace kelm
