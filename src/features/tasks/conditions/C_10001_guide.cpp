// A chain of newbie-guide steps, beside an NPC when it names one. The rules registry reports the condition done when
// the chain ends or is skipped.
#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "config/tables/Guide.h"
#include "config/tables/Npc.h"
#include "features/guides/GuideMgr.h"
#include "features/guides/NewGuideManager.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/kinds/TaskType.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/NPCProperty.h"
#include "world/scene/SceneJsonItem.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

class C_10001_guide : public TaskType {
 public:
  void Dotracker(TaskComplex& tc) override;
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
};

TASK_CONDITION(C_10001_guide, 10001);
static_assert(TaskStatic::newGuideId == 10001);

namespace {

constexpr float kDefaultTalkDistance = 1.0f;
constexpr float kHeightTolerance = 2.0f;

}  // namespace

std::string C_10001_guide::uvc(const std::string& s, const TaskComplex& tc) {
  // An unknown step leaves the text as it came, with nothing filled in.
  const auto step = ConfigMgr::GetGuideBitemCfg(tc.id_1);
  return step ? replaceu(s, step->content) : s;
}

void C_10001_guide::Dotracker(TaskComplex& tc) {
  // While a guide chain runs, a tap does nothing at all, not even the walk to the NPC.
  if (NewGuideManager::Instance().IsRun) return;
  if (tc.task && tc.task->config && !tc.task->config->m_cond.IsEmpty()) {
    // The NPC comes from the first configured condition of the task, whichever condition tc stands
    // for, and is written into tc itself. Without a task, a config or conditions, tc keeps the
    // value it had.
    tc.param2_4 = tc.task->config->m_cond[0]->param2_4;
  }
  if (tc.param2_4 != 0) {
    // An NPC that is not found among the placed ones skips the walk, and the guide is tried where
    // the player stands.
    if (const auto placed = SceneJsonMgr::Inst().GetNpc(tc.param2_4, 0)) {
      const Vec3 position = sjo::asVector3(placed->data->pos);
      const float distance = NPCProperty::near_pos(placed, kDefaultTalkDistance);
      // This call ends with the start of the walk. The guide below is reached only by a call made
      // when the player is already within the NPC's distance and 2 units of height, so the early
      // return must stay.
      if (!ActorMgr::isNearPlayer(position, distance, kHeightTolerance)) {
        const auto npc = ConfigMgr::GetNpcNpcCfg(tc.param2_4);
        MapFindCross::Inst().Start(npc ? npc->belongToSceneID : 0, position, enumMapFindCrossType::MapPoint, 0, 0,
                                   false, enumCallModule::None, MapFindCross::kWalk);
        return;
      }
    }
  }
  auto& guides = GuideMgr::Inst();
  const auto step = guides.getGuideByConfig(tc.id_1, true);
  if (!step) return;
  // The step is known here but may still be refused; then transMap is tried with the level's map
  // instead of starting the chain.
  if (guides.canTrigger(*step, true)) {
    NewGuideManager::Instance().Execute(step);
  } else {
    transMap(levMapId(), mapDuplicateMsgid);
  }
}

}  // namespace kelm
