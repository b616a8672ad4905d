// What the server says of the camp cards: the cards with the chest's progress, and the card that a dice drew.
#include "net/Replies.h"

#include "core/Log.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/camp/TaskUI_103_UIMgr.h"
#include "features/tasks/categories/TaskDynamic_103_Camp.h"
#include "protocol/Missions.h"
#include "ui/framework/UIMgr.h"

namespace kelm::LogicNetHandle {

namespace {

constexpr int kFullDeal = 10;

}  // namespace

ON_REPLY(onCampInfo, GCGetCampMissionInfoRsp) {
  const auto camp = CampCategory();
  if (camp && reply.missionInfoList().Count() > 0) {
    if (reply.missionInfoList().Count() < kFullDeal) {
      Log::Error("the number of camptask list is {0} , less than 10", reply.missionInfoList().Count());
    }
    // While the window animates a hand-in, it owns the cards; it asks again when it is done.
    if (!camp->closeDataUpdate) {
      TaskDynamic::getCampList(reply);
      if (camp->needFreshCards) {
        TaskUI_103_UIMgr::UpdateCardsInfo();
        camp->needFreshCards = false;
      }
    }
    if (camp->needOpenWindow) {
      UIMgr::Inst().Open(WinID::TaskUI_103, nullptr, true);
    } else {
      camp->UpUIDataCallBack();
    }
  } else if (camp) {
    camp->needOpenWindow = false;
  }
  TaskNet::DispatchEvent();
}

ON_REPLY(onDiceCampInfo, CGDiceCampMissionRsp) { TaskDynamic::getCampDiceTask(reply); }

}  // namespace kelm::LogicNetHandle
