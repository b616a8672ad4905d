// The life skills' side of gathering: its requests, and the server's answers.
#include "features/guides/Unlocks.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Progress.h"
#include "protocol/ReturnCodes.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/things/ThingsResourceMgr.h"

namespace kelm {
namespace {

// The refusals that have a message of their own.
const Dict<ERetCode, int> kRefusalMessages{
    {ERetCode::RET_DEPUTY_LACK_ENERGY, 100266},     {ERetCode::RET_DEPUTY_COLLECT_BY_OTHER, 100267},
    {ERetCode::RET_DEPUTY_LACK_LEVEL, 100268},      {ERetCode::RET_DEPUTY_COLLECT_BREAK, 100269},
    {ERetCode::RET_DEPUTY_COLLECT_IN_MOVE, 100270},
};

}  // namespace

bool LifeSkillMgr::VerifyLifeSkill() const {
  return Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_BYWORK, false);
}

void LifeSkillMgr::RequestCollectSkill(uint64_t collectID) {
  CollectOperateReq request;
  request.set_collect_cid(collectID);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void LifeSkillMgr::RequestBreakOperate(uint64_t objID) {
  CollectBreakOperate request;
  request.set_object_cid(objID);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void LifeSkillMgr::ResponseCollectSkill(const CollectOperateRsp& reply) {
  // Collecting is counted after the five kinds of making.
  constexpr int kFirstCollectCount = 5;
  if (reply.retcode() == 0) {
    if (reply.collect_type() != 0) AddSkillCount(reply.collect_type() + kFirstCollectCount);
    return;
  }
  ThingsResourceMgr::Inst().StopNormalCollect();
  if (const int* message = kRefusalMessages.Find(static_cast<ERetCode>(reply.retcode()))) {
    AlertMgr::Inst().ShowMsg(*message);
  } else {
    AlertMgr::Inst().ShowSrvRtnErrorMsg(reply.retcode());
  }
}

void LifeSkillMgr::NotifyCollectState(const CollectNotify& notice) {
  ThingsResourceMgr::Inst().NotifyByServer(notice.state());
}

}  // namespace kelm
