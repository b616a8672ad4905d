// An action done with a button of the main screen, inside an area (or anywhere for an area of 0 or less). The client
// offers the button while the player stands there, and reports the completed action.
#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/Area.h"
#include "config/tables/Button.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/kinds/TaskType.h"
#include "hud/prompts/MainTipsMgr.h"
#include "world/actors/GameData.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

// Dotracker, MoveUpdate and TryChange all lead to onView, which hands the button to MainTipsMgr
// together with the task's id. The press comes back through OnButton, which looks the task up
// again by that id and sends the report. No TaskComplex is kept in between, so the button may
// outlive the one it was offered for.
class C_1001_actionmenu : public TaskType {
 public:
  static constexpr int kType = 1001;

  void Dotracker(TaskComplex& tc) override;
  bool MoveUpdate(TaskComplex& tc) override;
  bool TryChange(int cId, TaskComplex& tc) override;
  // Refuses every id, since the button completes this condition and not a talk or a touched
  // object.
  bool CanChange(int, TaskComplex&) override { return false; }
  bool relationID(const TaskComplex& tc, int configId) override { return configId == tc.param1_3; }
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
  std::string mapName(const TaskComplex& tc) override { return _mapbyarea(tc.param1_3); }

  // Offers the button, unless the task's report is still waiting for its answer.
  void onView(const TaskComplex& tc, int tid);

 private:
  void OnButton(const Any& param, MainBtnState state);
};

TASK_CONDITION(C_1001_actionmenu, 1001);

std::string C_1001_actionmenu::uvc(const std::string& s, const TaskComplex& tc) {
  std::string text = s;
  if (tc.id_1 != 0) {
    const auto button = ConfigMgr::GetButtonButtonCfg(tc.id_1);
    // The button's name fills one placeholder and the area's name the other. A missing row shows
    // the bare id, and an id of 0 leaves its placeholder alone.
    text = replaceu(text, button ? button->name : ToText(tc.id_1));
  }
  if (tc.param1_3 != 0) {
    const auto placed = SceneJsonMgr::Inst().GetArea(tc.param1_3);
    text = replacev(text, placed && placed->conf ? placed->conf->name : ToText(tc.param1_3));
  }
  return text;
}

void C_1001_actionmenu::Dotracker(TaskComplex& tc) {
  // The test for 0 or less must come first: such a condition has no area to route to, so the
  // button is offered on the spot.
  if (tc.param1_3 <= 0 || GameData::isInArea(tc.param1_3)) {
    onView(tc, tc.id());
  } else {
    MapFindCross::Inst().StartArea(tc.param1_3, tc.fly(), mapDuplicateMsgid);
  }
}

bool C_1001_actionmenu::MoveUpdate(TaskComplex& tc) {
  if (!GameData::isInArea(tc.param1_3)) return false;
  onView(tc, tc.id());
  return true;
}

// The id passed in is ignored; only the player's place decides.
bool C_1001_actionmenu::TryChange(int, TaskComplex& tc) { return MoveUpdate(tc); }

void C_1001_actionmenu::onView(const TaskComplex& tc, int tid) {
  if (TaskNet::id2Server() == tid) return;
  // The task's id goes in twice: as the button's key and as the parameter that OnButton reads
  // back. The step through int64_t spells out the sign extension, so an id of -1 becomes the key
  // 18446744073709551615.
  MainTipsMgr::Inst().AddButtonId(tc.id_1, static_cast<uint64_t>(static_cast<int64_t>(tid)), Any(tid),
                                  {this, &C_1001_actionmenu::OnButton}, 0);
}

void C_1001_actionmenu::OnButton(const Any& param, MainBtnState state) {
  // Other states of the button also arrive here, and only the completed action may be reported.
  if (state != MainBtnState::Complete) return;
  const int tid = As<int>(param).value_or(0);
  // The task may have gone while the button was on the screen; a parameter that holds no int is
  // looked up as task 0.
  const auto task = TaskMgr::Inst().GetTask(tid);
  if (!task) return;
  for (const auto& condition : task->needConds) {
    // Only the first condition of this type is reported, even if the task has several. The loop
    // returns after it, so one press sends one report.
    if (condition->type_0 != kType) continue;
    PlayerAction::SetAutoTask(task, false);
    TaskNet::TryNPC(condition->id(), static_cast<uint64_t>(condition->id_1), condition->type_0);
    return;
  }
}

}  // namespace kelm
