// Items that monsters drop anywhere. The server counts them.
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/Item.h"
#include "core/Log.h"
#include "features/tasks/conditions/ConditionNames.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

namespace {

constexpr int kMsgItemRowMissing = 1026;

}  // namespace

// param1_3 is the monster and id_1 the item. With a monster given, the tracker routes to it and
// relationID can match it; with 0 there, a tap falls back to the item's link.
class C_305_itemmonstercollect : public TaskType {
 public:
  void Dotracker(TaskComplex& tc) override;
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
  std::string onExec(const std::string& s, int uid, int vid, int cid) override;
  bool relationID(const TaskComplex& tc, int sceneConfigId) override;
  std::string mapName(const TaskComplex& tc) override;
};

TASK_CONDITION(C_305_itemmonstercollect, 305);

// The cases are tried in order: the monster, then a missing item row, then the item's link. The
// row is looked up before transMap is called, so a bad item id ends in the log and nothing else
// happens.
void C_305_itemmonstercollect::Dotracker(TaskComplex& tc) {
  if (tc.param1_3 != 0) {
    MapFindCross::Inst().StartMonster(tc.param1_3, enumMapFindCrossType::MonsterTask, tc.fly(), mapDuplicateMsgid);
  } else if (!ConfigMgr::GetItemItemCfg(tc.id_1)) {
    Log::Info("{0}", ReplaceAll(TaskStatic::getTaskmsg(kMsgItemRowMissing, ""), "u", std::to_string(tc.configId())));
  } else if (transMap(levMapId(), mapDuplicateMsgid)) {
    NpcMultiFunction::OpenItemLink(tc.id_1);
  }
}

std::string C_305_itemmonstercollect::uvc(const std::string& s, const TaskComplex& tc) {
  return onExec(s, tc.id_1, tc.param1_3, 0);
}

// The item fills the first marker and the monster the second, the other way round from 304. A uid
// of 7 with a vid of 0 puts in the name of item 7 and leaves the second marker as it was.
std::string C_305_itemmonstercollect::onExec(const std::string& s, int uid, int vid, int) {
  std::string text = uid == 0 ? s : replaceu(s, ConditionNames::Item(uid));
  return vid == 0 ? text : replacev(text, ConditionNames::Monster(vid));
}

// A condition that names no monster matches nothing, not even a scene id of 0.
bool C_305_itemmonstercollect::relationID(const TaskComplex& tc, int sceneConfigId) {
  return tc.param1_3 != 0 && sceneConfigId == tc.param1_3;
}

std::string C_305_itemmonstercollect::mapName(const TaskComplex& tc) { return _mapbymonster(tc.param1_3); }

}  // namespace kelm
