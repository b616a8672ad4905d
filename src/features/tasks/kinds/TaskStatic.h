// The fixed rules of tasks: the kinds of condition and of accept requirement by type, the lists of kinds that open
// windows or show change tips, the task message texts and dialogue placeholders, and the checks that guides ask.
//
// A kind announces itself in its own file, and the registry makes one object of it for each type:
//
//   TASK_CONDITION(C_101_monster, 101);
//   TASK_REQUIREMENT(R_2_prof, 2);
#pragma once

#include <optional>
#include <string>

#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "core/ISingleton.h"
#include "core/collections/LogicLib.h"
#include "features/tasks/kinds/TaskType.h"

namespace kelm {

struct TaskMsg;
struct TasktrackerTasktrackerConfig;
class TaskItemData;
enum class enumNPCdlgType;

class TaskStatic : public ISingleton<TaskStatic> {
 public:
  using MakeKind = Ptr<TaskType> (*)();
  struct Declared {
    int type;
    MakeKind make;
  };
  // What the kinds' files declared, before the registry makes them.
  static List<Declared>& DeclaredConditions();
  static List<Declared>& DeclaredRequirements();
  static bool DeclareCondition(int type, MakeKind make);
  static bool DeclareRequirement(int type, MakeKind make);

  static constexpr int newGuideId = 10001;  // the condition type of guides

  // One object of the kind for the type; a type taken already keeps its first.
  Ptr<TaskType> cond_add(int type, MakeKind make);
  Ptr<TaskType> rece_add(int type, MakeKind make);
  Ptr<TaskType> getCond(int type, bool useDefault) const;
  Ptr<TaskType> getRece(int type, bool useDefault) const;
  // Whether tracking a condition of the type opens a window.
  bool checkOpenUI(int type) const;
  // Whether the kind's progress shows a change tip.
  static bool canShowTips(const TaskType& kind);

  // The task message's text with the value for "{u}", or the fallback without a row.
  static std::string getTaskmsg(int id, const std::string& fallback, const std::optional<std::string>& value = {});
  // The text with "{" and "}" as "[" and "]"; "[ ]" without a row.
  static std::string Get(int id);
  static std::string GetStrCondComplete();
  // "Reply to" the NPC, with the NPC's name coloured.
  static std::string getstrToNpc(int npcId);
  static std::string GetTaskMapName(int id);
  // Why a requirement of the type fails, and why a condition of the type cannot be done here.
  static std::string NoGet(int receType);
  static std::string NoSub(int condType);
  static Row<TasktrackerTasktrackerConfig> GetTasktrackerCfg(int condType);
  // The dialogue text with the player's name, race, camp, sex and union in place of their markers.
  static std::string Dlg(const std::string& text);

  static bool isRelation(const List<Ptr<TaskMsg>>& lines, int id);
  static bool isRelationChoice(int taskId, int choiceId);
  static bool isRelationChoiceTask(const List<Ptr<TaskComplex>>& conds, int taskId);
  // A guide step ended, or the player skipped a guide: reports the first accepted task whose guide condition it ends.
  void checkGuideEnd(int guideId);
  void skipGuide(int guideId);

  // What talking to NPC npcId does with the task; out is the failing requirement or the condition to follow.
  static enumNPCdlgType execWithNpc(const Ptr<TaskItemData>& task, int npcId, bool wantMsg, Ptr<TaskComplex>& out,
                                    bool showBagMsg, bool callback);
  // A task whose one condition is a choice.
  static bool isChoicTask(const TaskItemData& task);

  LogicLib<TaskType> cond_logic;
  LogicLib<TaskType> rece_logic;
  List<int> openUi_logic;
  static const List<int> __tips;

 private:
  friend class ISingleton<TaskStatic>;
  TaskStatic();
  void Init();
};

#define TASK_CONDITION(Kind, type)                                                                    \
  [[maybe_unused]] static const bool Kind##_##type##_declared = ::kelm::TaskStatic::DeclareCondition( \
      type, []() -> ::kelm::Ptr<::kelm::TaskType> { return ::kelm::New<Kind>(); })
#define TASK_REQUIREMENT(Kind, type)                                                                    \
  [[maybe_unused]] static const bool Kind##_##type##_declared = ::kelm::TaskStatic::DeclareRequirement( \
      type, []() -> ::kelm::Ptr<::kelm::TaskType> { return ::kelm::New<Kind>(); })

}  // namespace kelm
