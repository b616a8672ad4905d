#include "features/tasks/TaskStatic.h"

#include <algorithm>

namespace kelm {

List<TaskStatic::Declared>& TaskStatic::DeclaredConditions() {
  static List<Declared> declared;
  return declared;
}

List<TaskStatic::Declared>& TaskStatic::DeclaredRequirements() {
  static List<Declared> declared;
  return declared;
}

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

namespace {

// Files declare in the order the linker lays them out; the key order keeps the registry the same on every build.
void MakeKinds(const List<TaskStatic::Declared>& declared, LogicLib<TaskType>& into) {
  List<TaskStatic::Declared> ordered = declared;
  ordered.Sort([](const TaskStatic::Declared& a, const TaskStatic::Declared& b) { return a.type < b.type; });
  for (const TaskStatic::Declared& kind : ordered) {
    Ptr<TaskType> made = kind.make();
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

}  // namespace kelm
