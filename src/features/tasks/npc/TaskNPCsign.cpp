/*
 * Turns the player's tasks into two tables keyed by NPC id: the sign level to show, and the NPCs
 * that some task makes visible. A rebuild runs only while needupdate is set; it clears both tables
 * and scans the lists from GetList and GetListCan. GetStatusWithNPC reads the levels and
 * onTaskSign copies them into a second table, so update has to run before either for a current
 * answer. getIconSign and getNPCTask bypass the tables and ask the tasks themselves.
 */
#include "features/tasks/npc/TaskNPCsign.h"

#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"

namespace kelm {

namespace {

// Speakers 0 (the player) and 1 are no NPCs.
constexpr int kFirstSpeaker = 2;

// Points into the task's config, so the result must not outlive it. Null means no config or a
// status without lines, and callers have to test for it.
const List<Ptr<TaskMsg>>* LinesOf(const TaskItemData& task) {
  if (!task.config) return nullptr;
  switch (task.status()) {
    case enumTaskStatus::Complete:
      return &task.config->m_subMsg;
    case enumTaskStatus::HasGet:
      return &task.config->m_condMsg;
    case enumTaskStatus::CanGet:
      return &task.config->m_receMsg;
    default:
      return nullptr;
  }
}

}  // namespace

void TaskNPCsign::update() {
  if (!needupdate) return;
  ActorMgr::Inst().UpdateWidthNPCSign();
  needupdate = false;
  _data.Clear();
  _visi.Clear();
  TaskMgr& tasks = TaskMgr::Inst();
  for (const auto& task : tasks.GetList(true, false)) Scan(*task);
  for (const auto& task : tasks.GetListCan()) Scan(*task);
}

void TaskNPCsign::Scan(const TaskItemData& task) {
  // A task that CanNot rejects gives no sign, yet its lines below still make their speakers
  // visible.
  if (!task.CanNot() && task.config) {
    switch (task.status()) {
      case enumTaskStatus::CanGet:
        Add(task.config->recenpc, enumTaskStatus::CanGet);
        break;
      case enumTaskStatus::HasGet:
        for (const auto& condition : task.needConds) {
          if (condition->logic) Add(condition->logic->relationNpc(*condition), enumTaskStatus::Complete);
        }
        Add(task.subnpcId(), enumTaskStatus::HasGet);
        break;
      case enumTaskStatus::Complete:
        Add(task.subnpcId(), enumTaskStatus::Complete);
        break;
      default:
        break;
    }
  }
  // The walk only fills the signs, which leaves the task's lines as they are: no need to hold them.
  if (const auto* lines = LinesOf(task)) {
    for (const auto& line : lines->View()) {
      if (line->id >= kFirstSpeaker) _visi.Set(line->id, true);
    }
  }
}

void TaskNPCsign::Add(int npcId, enumTaskStatus level) {
  if (npcId == 0) return;
  _visi.Set(npcId, true);
  enumTaskStatus& stored = _data.GetOrAdd(npcId);
  // Several tasks may name the same NPC; the numerically greatest level wins, so the order of
  // scanning does not matter but the order of the enum values does.
  if (static_cast<int>(level) > static_cast<int>(stored)) stored = level;
}

void TaskNPCsign::status(int npcId, enumTaskStatus& level) const {
  // Without an entry the level stays as it was, so the caller has to preset it, as
  // GetStatusWithNPC does with None.
  if (const auto* stored = _data.Find(npcId)) level = *stored;
}

bool TaskNPCsign::visiNPC(int npcId) const { return _visi.Find(npcId) != nullptr; }

// The task manager's side of the signs.

enumTaskStatus TaskMgr::GetStatusWithNPC(int npcId, bool) const {
  enumTaskStatus level = enumTaskStatus::None;
  _nsign.status(npcId, level);
  return level;
}

enumTaskStatus TaskMgr::_GetStatusWithNPC(int npcId, bool) const {
  enumTaskStatus level = enumTaskStatus::None;
  m_npcsign.tryget(npcId, level);
  return level;
}

// The older table, one entry per NPC of the scene; the head signs come from _nsign.
void TaskMgr::onTaskSign() {
  m_npcsign.clear();
  for (const auto& npc : ActorMgr::Inst().GetActorList(enumSceneSpriteType::NPC)) {
    if (npc) m_npcsign.add(npc->GetInstanceID(), GetStatusWithNPC(npc->GetInstanceID(), false));
  }
}

int TaskMgr::getIconSign(const List<Ptr<TaskItemData>>& tasks, int npcId, bool first) {
  int level = 0;
  for (const auto& task : tasks) {
    // Without `first` one level is passed through every task. With it the first task that has a
    // sign or related lines decides, so an earlier task's lines (answer 1) beat a later task's
    // sign.
    if (!first) {
      task->getIconSign(npcId, level);
      continue;
    }
    if (const int own = task->getIconSign(npcId)) return own;
    const auto* lines = LinesOf(*task);
    if (lines && TaskStatic::isRelation(*lines, npcId)) return 1;
  }
  return level;
}

List<Ptr<TaskItemData>> TaskMgr::getNPCTask(int npcId) {
  List<Ptr<TaskItemData>> found;
  for (const auto& task : GetList(true, false)) {
    if (task->getIconSign(npcId) != 0) found.Add(task);
  }
  for (const auto& task : GetListCan()) {
    if (task->getIconSign(npcId) != 0) found.Add(task);
  }
  return found;
}

}  // namespace kelm
