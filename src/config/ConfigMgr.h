// Holds and loads every table. To use one, include the header of its group, such as "config/tables/Item.h":
//
//   if (auto item = ConfigMgr::GetItemItemCfg(id)) Show(item->name);
//   for (const auto& map : ConfigMgr::Inst().MapMap.configs()) ...
#pragma once

#include <memory>

#include "base/Delegate.h"
#include "config/ConfigTables.h"
#include "core/ISingleton.h"

namespace kelm {

class TaskConfigTable;

class ConfigMgr : public ISingleton<ConfigMgr>, public ConfigTables {
  std::unique_ptr<TaskConfigTable> m_quests;

 public:
  using LoadCallBack = Delegate<void(bool done, float progress)>;

  // Every design table is read from its own text file, not from the combined asset.
  static inline bool isLoadTxt = false;

  ConfigMgr();
  ~ConfigMgr() override;

  // Reports progress, and then `done` exactly once, whatever was missing or damaged; possibly before it returns.
  void InitConfigMgr(LoadCallBack report);
  // False if a table's file was missing or damaged in the last load. Its tables are then empty, and no game can be
  // played with them.
  bool IsWhole() const { return m_whole; }
  // For the readers of table files.
  void NoteUnreadFile() { m_whole = false; }

  // The quest tables: "config/quests/TaskConfigTable.h".
  TaskConfigTable& Task;

 private:
  friend class TableBase;

  void RequestCombinedAsset();
  void OnAssetProgress(const std::string& path, float progress);
  void Load();
  void BeginLoad();
  void EndLoad();
  void LoadConfigRetn();

  LoadCallBack m_report;
  int m_configCount = 0;  // text files still awaited
  int m_maxConfig = 0;    // that count when the last of them had been requested
  bool m_allRequested = false;
  bool m_whole = true;
};

}  // namespace kelm
