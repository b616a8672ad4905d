/*
 * Keeps the registries of condition and requirement kinds and decides what talking to an NPC does
 * to a task. Kinds are first declared as a type number with a factory; the constructor then calls
 * Init, which makes one object of each declaration and files it in cond_logic or rece_logic.
 * Declarations therefore have to be in place before the instance is constructed. execWithNpc works
 * on the task's status alone and reaches the registries only through what the task itself calls,
 * if at all.
 */
#include "features/tasks/TaskStatic.h"

#include <algorithm>
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "features/tasks/NpcLogic.h"
#include "features/tasks/TaskItemData.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WinID.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

List<TaskStatic::Declared>& TaskStatic::DeclaredConditions() {
  // A static inside the function is built on first use, so declarations made during static
  // initialisation of other files find a ready list in whatever order those files run.
  static List<Declared> declared;
  return declared;
}

List<TaskStatic::Declared>& TaskStatic::DeclaredRequirements() {
  static List<Declared> declared;
  return declared;
}

bool TaskStatic::DeclareCondition(int type, MakeKind make) {
  DeclaredConditions().Add({type, make});
  // The constant result lets a declaration be written as the initialiser of a static variable,
  // which runs it at start-up.
  return true;
}

bool TaskStatic::DeclareRequirement(int type, MakeKind make) {
  DeclaredRequirements().Add({type, make});
  return true;
}

const List<int> TaskStatic::__tips = {101,   301,   302,   303,   304,   305,   306,   102,
                                      10101, 10201, 10301, 10401, 10501, 10601, 10701, 10801,
                                      10901, 11001, 11101, 12001, 13001, 15101, 15201, 15301};

TaskStatic::TaskStatic()
    : openUi_logic{10101, 10201, 10301, 10502, 10601, 10701, 10801, 10901, 11001, 11101, 11201,
                   11301, 12001, 13001, 13101, 14001, 15001, 15102, 15401, 15501, 15601} {
  Init();
}

namespace {

// Files declare in the order the linker lays them out; the key order keeps the registry the same on every build.
void MakeKinds(const List<TaskStatic::Declared>& declared, LogicLib<TaskType>& into) {
  // Sorts a copy, so the declared list keeps its own order.
  List<TaskStatic::Declared> ordered = declared;
  ordered.Sort([](const TaskStatic::Declared& a, const TaskStatic::Declared& b) { return a.type < b.type; });
  for (const TaskStatic::Declared& kind : ordered) {
    Ptr<TaskType> made = kind.make();
    // The typeId is written only when add hands back the object just made. If it returns a
    // different one, the new object is left unnumbered. canShowTips reads this number.
    if (into.add(kind.type, made) == made) made->typeId = kind.type;
  }
}

}  // namespace

void TaskStatic::Init() {
  MakeKinds(DeclaredConditions(), cond_logic);
  MakeKinds(DeclaredRequirements(), rece_logic);
}

Ptr<TaskType> TaskStatic::getCond(int type, bool useDefault) const { return cond_logic.get(type, useDefault); }
Ptr<TaskType> TaskStatic::getRece(int type, bool useDefault) const { return rece_logic.get(type, useDefault); }
bool TaskStatic::checkOpenUI(int type) const { return openUi_logic.Contains(type); }
bool TaskStatic::canShowTips(const TaskType& kind) { return __tips.Contains(kind.typeId); }

namespace {

constexpr int kChoiceCondition = 1201;

}  // namespace

// Talking to NPC npcId about the task: what to do, and which dialogue to show.
enumNPCdlgType TaskStatic::execWithNpc(const Ptr<TaskItemData>& task, int npcId, bool wantMsg, Ptr<TaskComplex>& out,
                                       bool showBagMsg, bool callback) {
  // Cleared first, so a caller never sees a requirement left from an earlier call. It is filled
  // only on the HasGet_no and CanGet_no paths.
  out = nullptr;
  if (!task || task->CanNot() || !task->config) return enumNPCdlgType::none;
  const TaskDataConfig& row = *task->config;
  switch (task->status()) {
    case enumTaskStatus::Complete: {
      // Bag space is tested before the NPC, so a full bag stops the task's run even when this NPC
      // isn't the one to submit to.
      if (!task->CanPutRewardsIntoBag(showBagMsg)) {
        PlayerAction::tryStoptask(task->dynamicId);
        return enumNPCdlgType::task;
      }
      const int subnpc = task->subnpcId();
      // A submit NPC of 0 accepts any NPC. With 20 set, talking to 21 gives none.
      if (subnpc != 0 && subnpc != npcId) return enumNPCdlgType::none;
      if (wantMsg && row.m_subMsg.Count() > 0) return enumNPCdlgType::Complete_dlg;
      // A callback submits even when the row isn't automatic, but the submit dialogue above still
      // comes first when messages are wanted and exist.
      if (row.subtype == static_cast<int>(enumTaskSubmitType::auto_) || callback) {
        task->TrySubmit(npcId, false, false);
        return enumNPCdlgType::task;
      }
      if (row.subtype == static_cast<int>(enumTaskSubmitType::panel)) {
        UIMgr::Inst().Open(WinID::Task);
        return enumNPCdlgType::task;
      }
      return enumNPCdlgType::Complete_dlg;
    }
    case enumTaskStatus::HasGet:
      // This NPC can't advance the task. Only the submit NPC still answers, by handing back the
      // condition to be tracked; other NPCs give none.
      if (!task->CanChange(npcId)) {
        if (npcId != task->subnpcId()) return enumNPCdlgType::none;
        out = task->GetNeedTrackLogic();
        return out ? enumNPCdlgType::HasGet_no : enumNPCdlgType::task;
      }
      if (wantMsg) return enumNPCdlgType::HasGet_dlg;
      task->TryChange(npcId);
      return enumNPCdlgType::task;
    case enumTaskStatus::CanGet:
      // Tasks that accept by themselves are not requested from here.
      if (row.recetype == static_cast<int>(enumTask_recetype::auto_)) return enumNPCdlgType::task;
      if (row.recenpc != 0 && row.recenpc != npcId) return enumNPCdlgType::none;
      // CanGet returns the requirement that fails, or null when the task may be accepted.
      if (Ptr<TaskComplex> failing = task->CanGet()) {
        out = failing;
        return enumNPCdlgType::CanGet_no;
      }
      // The dialogue wins when messages are wanted and exist. Without them, a callback or a panel
      // task is accepted at once, and anything else still opens the dialogue. So callback true,
      // wantMsg true and no messages leads to TryGet.
      if ((wantMsg && row.m_receMsg.Count() > 0) ||
          (!callback && row.recetype != static_cast<int>(enumTask_recetype::panel))) {
        return enumNPCdlgType::CanGet_dlg;
      }
      task->TryGet();
      return enumNPCdlgType::task;
    default:
      return enumNPCdlgType::none;
  }
}

bool TaskStatic::isChoicTask(const TaskItemData& task) {
  // The count is tested first, so an empty list is never indexed. A choice condition beside a
  // second condition doesn't make a choice task.
  return task.needConds.Count() == 1 && task.needConds[0]->type_0 == kChoiceCondition;
}

}  // namespace kelm
