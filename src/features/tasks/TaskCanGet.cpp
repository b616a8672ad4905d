/*
 * Keeps the list of chapters the player has taken and, from it, offers the first task of chapters
 * still open to him. init indexes the visible chapters by level once; initFinish replaces the
 * taken list with the server's. updateCanGet then walks the levels and passes each eligible
 * chapter's begin task to TaskMgr. A chapter may be taken several times, so `has` and `_hasCount`
 * must change together; the finished queries compare that count with the tasks held now.
 */
#include "features/tasks/TaskCanGet.h"

#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskConfigTable.h"
#include "core/collections/DataDict.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/uintc.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

void TaskCanGet::init() {
  // A filled index doubles as the mark that init has run. reset leaves it alone, since it comes
  // from the tables and not from the player.
  if (levels.Count() > 0) return;
  for (const auto& chapter : ConfigMgr::Inst().Task.taskChapter.configs()) {
    if (chapter->hide != 0) continue;
    auto& atLevel = levels.GetOrAdd(chapter->lv);
    if (!atLevel.Contains(chapter)) atLevel.Add(chapter);
    id.Set(chapter->id, chapter);
  }
}

void TaskCanGet::reset() {
  has.Clear();
  _hasCount.clear();
}

void TaskCanGet::Take(uint32_t chapter) {
  has.Add(chapter);
  ++_hasCount[chapter];
}

void TaskCanGet::initFinish(const List<uint32_t>& chapters) {
  reset();
  List<uint32_t> decoded;
  uintc::decode(chapters, decoded);
  for (const uint32_t chapter : decoded) Take(chapter);
}

void TaskCanGet::updateCanGet() {
  TaskMgr& tasks = TaskMgr::Inst();
  tasks.ClearGetCanList();
  updateCanGet(tasks.GetDataDict(true), static_cast<int>(GameData::playerProperty()->level()), 1);
}

void TaskCanGet::updateCanGet(DataDict<TaskItemData>& list, int level, int startLevel) {
  if (TaskMgr::reqStatus != 2) return;
  // Both ends count: level 12 with startLevel 10 looks at 10, 11 and 12. A startLevel above level
  // offers nothing.
  for (int lv = startLevel; lv <= level; ++lv) {
    const auto* atLevel = levels.Find(lv);
    if (!atLevel) continue;
    for (const auto& chapter : *atLevel) {
      // Skips a chapter whose first task is already listed, which matters for levelUp because it
      // does not clear the offers first.
      if (list.Get(chapter->begin)) continue;
      if (_canget(*chapter)) TaskMgr::pbExecCan(chapter->begin);
    }
  }
}

void TaskCanGet::levelUp(int level, int startLevel) {
  updateCanGet(TaskMgr::Inst().GetDataDict(true), level, startLevel);
}

bool TaskCanGet::_canget(uint32_t chapterId) const { return !_hasCount.contains(chapterId); }

bool TaskCanGet::_canget(const TaskchapterConfig& chapter) const {
  if (!_canget(static_cast<uint32_t>(chapter.id))) return false;
  for (const auto& requirement : chapter.m_rece) {
    // The logic is looked up on first use and kept on the shared config row. A requirement that
    // still has none counts as met.
    if (!requirement->logic) requirement->logic = TaskStatic::Inst().getRece(requirement->type_0, true);
    if (requirement->logic && !requirement->logic->CanGet(*requirement)) return false;
  }
  return true;
}

void TaskCanGet::getTask(const TaskItemData& task) {
  if (!task.config || !task.config->iscsv) return;
  const auto chapter = static_cast<uint32_t>(task.config->chapter);
  // Later tasks of the same chapter find it counted already, so the count does not grow with every
  // step.
  if (_canget(chapter)) Take(chapter);
}

void TaskCanGet::submitTask(const TaskItemData& task) {
  if (task.status() != enumTaskStatus::Complete || !task.config) return;
  const auto next = task.config->m_nextConfig();
  // Offers are worked out again only when this task ends its chapter: no next task, or one that
  // belongs to another chapter.
  if (!next || next->chapter != task.config->chapter) updateCanGet();
}

void TaskCanGet::giveupTask(const TaskItemData& task) {
  if (!task.config || !task.config->iscsv) return;
  if (task.configChapter && task.configChapter->savetype == 1) return;
  const auto chapter = static_cast<uint32_t>(task.config->chapter);
  // The entry must go at zero because _canget asks whether the key exists, not what it counts.
  // Taken twice and given up once leaves 1, and the chapter stays taken.
  if (has.Remove(chapter) && --_hasCount[chapter] <= 0) _hasCount.erase(chapter);
  updateCanGet();
}

std::unordered_map<uint32_t, int> TaskCanGet::HeldChapters() const {
  std::unordered_map<uint32_t, int> held;
  for (const auto& task : TaskMgr::Inst().GetList(true, false)) {
    if (task->config) ++held[static_cast<uint32_t>(task->config->chapter)];
  }
  return held;
}

// Taken more often than tasks of it are held: what _getTaskChapterIDs would keep.
bool TaskCanGet::Finished(uint32_t chapter, const std::unordered_map<uint32_t, int>& held) const {
  const auto taken = _hasCount.find(chapter);
  if (taken == _hasCount.end()) return false;
  const auto holding = held.find(chapter);
  // Taken 2 and held 1 means one run is finished; taken 1 and held 1 means it is still under way.
  return taken->second > (holding == held.end() ? 0 : holding->second);
}

void TaskCanGet::_getTaskChapterIDs(List<uint32_t>& result) const {
  result = has;
  for (const auto& [chapter, count] : HeldChapters()) {
    for (int i = 0; i < count; ++i) result.Remove(chapter);
  }
}

bool TaskCanGet::hasFinishTaskor(const List<uint32_t>& chapters) const {
  const auto held = HeldChapters();
  for (const uint32_t chapter : chapters) {
    if (chapter != 0 && Finished(chapter, held)) return true;
  }
  return false;
}

bool TaskCanGet::hasFinishTaskAnd(const List<uint32_t>& chapters) const {
  const auto held = HeldChapters();
  for (const uint32_t chapter : chapters) {
    if (chapter != 0 && !Finished(chapter, held)) return false;
  }
  // An empty list, or one of zeros, gives true here but false in hasFinishTaskor.
  return true;
}

List<uint32_t> TaskCanGet::ChaptersOf(int id, int finValue, int param1, int param2, int param3) {
  List<uint32_t> chapters;
  for (const int chapter : {id, finValue, param1, param2, param3}) {
    if (chapter != 0) chapters.Add(static_cast<uint32_t>(chapter));
  }
  return chapters;
}

}  // namespace kelm
