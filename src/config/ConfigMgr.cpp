/*
 * Runs the loading of all tables and reports its progress. Design tables come from the combined
 * asset or, with `isLoadTxt`, from their own files; quest tables are loaded from their own files
 * either way. A counter of awaited files, raised by BeginLoad and lowered by EndLoad, decides when
 * all is done.
 */
#include "config/ConfigMgr.h"

#include "config/CombinedAsset.h"
#include "config/TableFile.h"
#include "config/quests/TaskConfigTable.h"
#include "core/Log.h"
#include "resources/ResMgr.h"

namespace kelm {

// `m_quests` is declared ahead of `Task` in the class, so it exists when the reference is bound to
// it.
ConfigMgr::ConfigMgr() : m_quests(std::make_unique<TaskConfigTable>()), Task(*m_quests) {}

ConfigMgr::~ConfigMgr() = default;

void ConfigMgr::InitConfigMgr(LoadCallBack report) {
  m_report = std::move(report);
  m_allRequested = false;
  m_whole = true;
  if (isLoadTxt) {
    Load();
  } else {
    RequestCombinedAsset();
  }
}

void ConfigMgr::RequestCombinedAsset() {
  ResMgr::Inst().AddResLsn(nullptr, {this, &ConfigMgr::OnAssetProgress});
  RequestTableFile(ABType::UnKnown, kCombinedAssetPath, [this](std::optional<std::string_view> bytes) {
    ResMgr::Inst().RemoveResLsn(nullptr, {this, &ConfigMgr::OnAssetProgress});
    if (bytes && !ReadCombinedAsset(*bytes, *this)) NoteUnreadFile();
    // Runs even after a failed asset, so that the final report still comes.
    Load();
  });
}

void ConfigMgr::OnAssetProgress(const std::string& path, float progress) {
  if (path == kCombinedAssetPath) m_report(false, 0.5f * progress);
}

void ConfigMgr::Load() {
  if (isLoadTxt) {
    for (const auto& table : DesignTables()) table->Load();
  }
  for (TableBase* table : Task.QuestTables()) table->Load();
  // Files answered while they were being requested are no longer counted here. The flag below
  // keeps such early answers from reporting completion too soon, and the direct call covers the
  // case that none is left.
  m_maxConfig = m_configCount;
  m_allRequested = true;
  LoadConfigRetn();
}

void ConfigMgr::BeginLoad() { ++m_configCount; }

void ConfigMgr::EndLoad() {
  --m_configCount;
  LoadConfigRetn();
}

// The text files make up the second half of the bar.
void ConfigMgr::LoadConfigRetn() {
  if (!m_report || !m_allRequested) return;
  if (m_configCount > 0) {
    // With 10 files awaited at first and 5 left, this gives 0.75.
    m_report(false, 1 - 0.5f * m_configCount / m_maxConfig);
    return;
  }
  Log::Info("ConfigMgr Init Success");
  // The callback is emptied before it runs, so it cannot be called twice and may itself start
  // another load.
  std::exchange(m_report, nullptr)(true, 1);
}

}  // namespace kelm
