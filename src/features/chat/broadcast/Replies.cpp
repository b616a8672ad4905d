// The server's notices for the whole server: a player's firework, a scene effect, or an offer to make.
#include "net/Replies.h"

#include "config/tables/Constant.h"
#include "features/chat/broadcast/FireworkMgr.h"
#include "features/welfare/WelfareData.h"
#include "protocol/Welfare.h"
#include "world/actors/ActorStatic.h"
#include "world/presentation/EffectMgr.h"

namespace kelm::LogicNetHandle {

namespace {

constexpr int kFirework = 3;
constexpr int kSceneEffectOne = 4;
constexpr int kSceneEffectTwo = 5;
constexpr int kConstEffectOne = 130100235;  // constants: the effects' paths
constexpr int kConstEffectTwo = 130100236;
constexpr float kSceneEffectSeconds = 2;

}  // namespace

ON_REPLY(OnOperateNotify, CGOperateClientNotify) {
  switch (reply.type()) {
    case kFirework:
      return FireworkMgr::Inst().AddFireWorkByOther(reply);
    case kSceneEffectOne:
    case kSceneEffectTwo: {
      const auto row =
          ConfigMgr::GetConstantConstantCfg(reply.type() == kSceneEffectOne ? kConstEffectOne : kConstEffectTwo);
      if (!row) return;
      const Vec3 at = reply.has_dstpos() ? ActorStatic::ToVector3(reply.dstpos()) : kZero;
      EffectMgr::Inst().CreateEffect(row->stringdata, at, kSceneEffectSeconds);
      return;
    }
    default:
      WelfareData::Instance().NotityOpenFR();
  }
}

}  // namespace kelm::LogicNetHandle
