// Using an item, anywhere or inside an area. The server counts the uses; the client offers the item's quick-use tip
// while the player stands where it is to be used.
#include "config/quests/TaskComplex.h"
#include "features/shared/quickuse/UseItemTipsUI.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/conditions/ConditionNames.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "world/actors/GameData.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

// MoveUpdate drives the tip: in place it offers the item, elsewhere it closes the tip. The offer
// and both closes pass the same key, tc.configId(); if one of them changed alone, the closes would
// no longer name the tip that was offered.
class C_501_useitem : public TaskType {
 public:
  void Dotracker(TaskComplex& tc) override;
  bool MoveUpdate(TaskComplex& tc) override;
  void serverUpdateCond(TaskComplex& tc) override;
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
  std::string onExec(const std::string& s, int uid, int vid, int cid) override;
  std::string mapName(const TaskComplex& tc) override;

  // Offers the item; true while the tip shows it.
  static bool tryUse(const TaskComplex& tc);

 private:
  // A param1_3 of 0 means anywhere, so the area test is skipped and the answer is true.
  static bool InPlace(const TaskComplex& tc) { return tc.param1_3 == 0 || GameData::isInArea(tc.param1_3); }
};

TASK_CONDITION(C_501_useitem, 501);

bool C_501_useitem::tryUse(const TaskComplex& tc) {
  return UseItemTipsUI::SetUseItem(tc.id_1, static_cast<uint64_t>(tc.configId()), tc.finValue_2);
}

// Away from the place a tap only routes there. In place, transMap has to agree before the item is
// offered.
void C_501_useitem::Dotracker(TaskComplex& tc) {
  if (!InPlace(tc)) {
    MapFindCross::Inst().StartArea(tc.param1_3, tc.fly(), mapDuplicateMsgid);
  } else if (transMap(levMapId(), mapDuplicateMsgid)) {
    tryUse(tc);
  }
}

// The tracker is refreshed on each call, before the place is judged. The result is true only while
// the tip shows the item, so leaving the area both closes the tip and gives false.
bool C_501_useitem::MoveUpdate(TaskComplex& tc) {
  if (tc.task) tc.task->UpdateCondTracker();
  if (InPlace(tc)) return tryUse(tc);
  UseItemTipsUI::TryClose(static_cast<uint64_t>(tc.configId()));
  return false;
}

// The tip is closed after every server update, whatever the count. If uses are still due, the next
// MoveUpdate in place offers the item again.
void C_501_useitem::serverUpdateCond(TaskComplex& tc) {
  TaskType::serverUpdateCond(tc);
  UseItemTipsUI::TryClose(static_cast<uint64_t>(tc.configId()));
}

std::string C_501_useitem::uvc(const std::string& s, const TaskComplex& tc) {
  return onExec(s, tc.id_1, tc.param1_3, 0);
}

std::string C_501_useitem::onExec(const std::string& s, int uid, int vid, int) {
  std::string text = uid == 0 ? s : replaceu(s, ConditionNames::Item(uid));
  return vid == 0 ? text : replacev(text, ConditionNames::Area(vid));
}

std::string C_501_useitem::mapName(const TaskComplex& tc) { return _mapbyarea(tc.param1_3); }

}  // namespace kelm
