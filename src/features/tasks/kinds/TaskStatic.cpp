/*
 * Turns type numbers of conditions and requirements into shared logic objects, and answers what
 * tasks say and do at an NPC or a guide. Static initialisers made by the macros append to two
 * declared lists, and the constructor registers those lists in ascending type order. A declaration
 * made after the singleton is built is therefore not registered. The text helpers read config rows
 * and substitute markers, with a stand-by text for a missing row. The guide and NPC methods read
 * the state of tasks and pass requests on through TaskNet or the task itself.
 */
#include "features/tasks/kinds/TaskStatic.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "config/quests/TaskMsg.h"
#include "config/tables/Choice.h"
#include "config/tables/Npc.h"
#include "config/tables/Role.h"
#include "config/tables/Tasktracker.h"
#include "features/camp/CampMgr.h"
#include "features/guides/GuideMgr.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/npc/NpcLogic.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WinID.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

namespace {

constexpr int kMsgCondComplete = 2001;
constexpr int kMsgToNpc = 2002;
constexpr std::string_view kNameColour = "[69b62c]";
constexpr std::string_view kColourEnd = "[-]";

// Files declare in the order the linker lays them out; the key order keeps the registry the same on every build.
List<TaskStatic::Declared> InKeyOrder(const List<TaskStatic::Declared>& declared) {
  // Sorting a copy leaves the declared list in the order in which the declarations arrived.
  List<TaskStatic::Declared> ordered = declared;
  ordered.Sort([](const TaskStatic::Declared& a, const TaskStatic::Declared& b) { return a.type < b.type; });
  return ordered;
}

Ptr<TaskType> Add(LogicLib<TaskType>& into, int type, TaskStatic::MakeKind make) {
  Ptr<TaskType> made = make();
  // Only an object the library took gets the type number. For a type already taken, the new object
  // is dropped and the line below hands back the first one.
  if (into.add(type, made) == made) made->typeId = type;
  return into.get(type, false);
}

std::string Coloured(std::string_view value) { return Format("{0}{1}{2}", kNameColour, value, kColourEnd); }

}  // namespace

// The list is built on the first call, so another file's static initialiser can append to it
// before the statics of this file are set up. A plain static member would give no such guarantee.
List<TaskStatic::Declared>& TaskStatic::DeclaredConditions() {
  static List<Declared> declared;
  return declared;
}

List<TaskStatic::Declared>& TaskStatic::DeclaredRequirements() {
  static List<Declared> declared;
  return declared;
}

// The result carries no information; it gives the macro a value to initialise a static bool with,
// and that initialisation is what runs the declaration.
bool TaskStatic::DeclareCondition(int type, MakeKind make) {
  DeclaredConditions().Add({type, make});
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

void TaskStatic::Init() {
  for (const Declared& kind : InKeyOrder(DeclaredConditions())) cond_add(kind.type, kind.make);
  for (const Declared& kind : InKeyOrder(DeclaredRequirements())) rece_add(kind.type, kind.make);
}

Ptr<TaskType> TaskStatic::cond_add(int type, MakeKind make) { return Add(cond_logic, type, make); }
Ptr<TaskType> TaskStatic::rece_add(int type, MakeKind make) { return Add(rece_logic, type, make); }

Ptr<TaskType> TaskStatic::getCond(int type, bool useDefault) const { return cond_logic.get(type, useDefault); }
Ptr<TaskType> TaskStatic::getRece(int type, bool useDefault) const { return rece_logic.get(type, useDefault); }
bool TaskStatic::checkOpenUI(int type) const { return openUi_logic.Contains(type); }
// A kind that was not registered keeps typeId 0, which is not in the list, so it shows no tip.
bool TaskStatic::canShowTips(const TaskType& kind) { return __tips.Contains(kind.typeId); }

// No value and an empty value differ: without a value the marker stays in the text, with an empty
// one it is removed. The fallback is returned as given, without substitution.
std::string TaskStatic::getTaskmsg(int id, const std::string& fallback, const std::optional<std::string>& value) {
  const auto row = ConfigMgr::GetTasktrackerTaskmsgCfg(id);
  if (!row) return fallback;
  return value ? ReplaceAll(row->content, TaskType::_u_, *value) : row->content;
}

std::string TaskStatic::Get(int id) {
  const auto row = ConfigMgr::GetTasktrackerTaskmsgCfg(id);
  if (!row) return "[ ]";
  return ReplaceAll(ReplaceAll(row->content, "{", "["), "}", "]");
}

std::string TaskStatic::GetStrCondComplete() { return getTaskmsg(kMsgCondComplete, "complete"); }

std::string TaskStatic::getstrToNpc(int npcId) {
  const auto npc = ConfigMgr::GetNpcNpcCfg(npcId);
  // An NPC without a row is shown by its number.
  const std::string name = npc ? npc->npcName : ToText(npcId);
  // The message is fetched without a value so that the marker survives in both the row's text and
  // the fallback, and one replacement serves both.
  return ReplaceAll(getTaskmsg(kMsgToNpc, "reply to {u}"), TaskType::_u_,
                    Format("{0}{1}{2}", TaskType::_color_, name, TaskType::_color_e));
}

std::string TaskStatic::GetTaskMapName(int id) {
  const auto row = ConfigMgr::GetTasktrackerMapCfg(id);
  return row ? row->content : std::string();
}

std::string TaskStatic::NoGet(int receType) {
  const auto row = ConfigMgr::GetTasktrackerRececondtrackerCfg(receType);
  return row ? row->comfailmsg : Format("typeId{0} no nomsg", receType);
}

std::string TaskStatic::NoSub(int condType) {
  const auto row = ConfigMgr::GetTasktrackerTasktrackerCfg(condType);
  return row ? row->comfailmsg : Format("errorCondType {0}", condType);
}

Row<TasktrackerTasktrackerConfig> TaskStatic::GetTasktrackerCfg(int condType) {
  // A missing row is logged and answered with a fresh default row, so callers can read its fields
  // without a null test.
  if (auto row = ConfigMgr::GetTasktrackerTasktrackerCfg(condType)) return row;
  Log::Error("taskerror working {0}", condType);
  return New<TasktrackerTasktrackerConfig>();
}

// Markers are replaced even when there is no player or birth row: an empty name turns "{name}"
// into "[69b62c][-]", not into the raw marker.
std::string TaskStatic::Dlg(const std::string& text) {
  if (text.empty()) return text;
  const auto player = GameData::playerProperty();
  Row<RoleBornConfig> born = player ? player->config() : nullptr;
  const auto first = [](const List<std::string>& texts) { return texts.Count() > 0 ? texts[0] : std::string(); };
  std::string s = text;
  s = ReplaceAll(s, "{name}", Coloured(player ? player->name : std::string()));
  s = ReplaceAll(s, "{race}", Coloured(born ? first(born->zhongzu) : std::string()));
  s = ReplaceAll(s, "{camp}", Coloured(CampMgr::Inst().GetCurrentCampName()));
  s = ReplaceAll(s, "{sex}", Coloured(born ? first(born->xingbie) : std::string()));
  s = ReplaceAll(s, "{guild}", Coloured(player ? player->unionName : std::string()));
  return s;
}

bool TaskStatic::isRelation(const List<Ptr<TaskMsg>>& lines, int id) {
  return lines.FindIndex([&](const Ptr<TaskMsg>& line) { return line->id == id; }) >= 0;
}

bool TaskStatic::isRelationChoice(int taskId, int choiceId) {
  if (choiceId == 0) return false;
  const auto choice = ConfigMgr::GetChoiceChoiceCfg(choiceId);
  return choice && choice->nexttask == taskId;
}

// Each of the five numbers is tried as a choice id, since the record does not say which one holds
// it. If id_1 is 7 and choice row 7 has nexttask 500, the answer for task 500 is true. Numbers
// that lead to no row, or to another task, are passed over.
bool TaskStatic::isRelationChoiceTask(const List<Ptr<TaskComplex>>& conds, int taskId) {
  if (conds.Count() != 1) return false;
  const TaskComplex& c = *conds[0];
  for (int value : {c.id_1, c.finValue_2, c.param1_3, c.param2_4, c.param3_5}) {
    if (isRelationChoice(taskId, value)) return true;
  }
  return false;
}

void TaskStatic::checkGuideEnd(int guideId) {
  for (const Ptr<TaskItemData>& task : TaskMgr::Inst().GetList(false, false)) {
    const Ptr<TaskComplex> next = task->GetNeedTrackLogic();
    if (!next || next->type_0 != newGuideId) continue;
    // GuideMgr decides whether this step ends the guide named by id_1. A refusal moves on to the
    // next task, and the first success is reported and ends the search, so one call reports at
    // most one task.
    if (!GuideMgr::Inst().finish(next->id_1, guideId, next->param1_3)) continue;
    TaskNet::TryNPC(task->dynamicId, next->id_1, newGuideId);
    return;
  }
}

void TaskStatic::skipGuide(int guideId) {
  // The running guide is cleared before the search, so it is gone even when no task matches.
  GuideMgr::Inst().clearLogic();
  for (const Ptr<TaskItemData>& task : TaskMgr::Inst().GetList(false, false)) {
    const Ptr<TaskComplex> next = task->GetNeedTrackLogic();
    if (!next || next->type_0 != newGuideId) continue;
    // Zero or less means that the skipped guide does not belong to this condition, and the search
    // goes on.
    if (GuideMgr::Inst().skipGuide(next->id_1, guideId) <= 0) continue;
    TaskNet::TryNPC(task->dynamicId, next->id_1, newGuideId);
    return;
  }
}

namespace {

constexpr int kChoiceCondition = 1201;

}  // namespace

// Talking to NPC npcId about the task: what to do, and which dialogue to show.
enumNPCdlgType TaskStatic::execWithNpc(const Ptr<TaskItemData>& task, int npcId, bool wantMsg, Ptr<TaskComplex>& out,
                                       bool showBagMsg, bool callback) {
  // Cleared first, so the caller does not keep a record from an earlier call on the paths that set
  // none.
  out = nullptr;
  if (!task || task->CanNot() || !task->config) return enumNPCdlgType::none;
  const TaskDataConfig& row = *task->config;
  switch (task->status()) {
    case enumTaskStatus::Complete: {
      // Bag room is tested before the NPC. With too little room the task action stops and the
      // answer is task, whichever NPC was talked to.
      if (!task->CanPutRewardsIntoBag(showBagMsg)) {
        PlayerAction::tryStoptask(task->dynamicId);
        return enumNPCdlgType::task;
      }
      const int subnpc = task->subnpcId();
      // A subnpc of 0 lets the task be handed in at whichever NPC was talked to.
      if (subnpc != 0 && subnpc != npcId) return enumNPCdlgType::none;
      if (wantMsg && row.m_subMsg.Count() > 0) return enumNPCdlgType::Complete_dlg;
      // Reached when no dialogue is wanted or the row has no lines. A callback submits whatever
      // the subtype is; without one, only the automatic subtype submits here.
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
      // Nothing advances at this NPC. Only the hand-in NPC then answers, with the condition still
      // to be followed in out; others give none, so their own talk can go on.
      if (!task->CanChange(npcId)) {
        if (npcId != task->subnpcId()) return enumNPCdlgType::none;
        out = task->GetNeedTrackLogic();
        return out ? enumNPCdlgType::HasGet_no : enumNPCdlgType::task;
      }
      // Asking for the message changes nothing in the task. The condition advances only on a call
      // with wantMsg false.
      if (wantMsg) return enumNPCdlgType::HasGet_dlg;
      task->TryChange(npcId);
      return enumNPCdlgType::task;
    case enumTaskStatus::CanGet:
      if (row.recetype == static_cast<int>(enumTask_recetype::auto_)) return enumNPCdlgType::task;
      if (row.recenpc != 0 && row.recenpc != npcId) return enumNPCdlgType::none;
      // CanGet answers with the requirement that fails, so a null pointer means that the task can
      // be accepted.
      if (Ptr<TaskComplex> failing = task->CanGet()) {
        out = failing;
        return enumNPCdlgType::CanGet_no;
      }
      // The task is taken only when no lines are due and either callback is set or the accept type
      // is panel. For example, wantMsg false with callback true goes on to TryGet, while both
      // false with another accept type shows the dialogue.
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
  return task.needConds.Count() == 1 && task.needConds[0]->type_0 == kChoiceCondition;
}

}  // namespace kelm
