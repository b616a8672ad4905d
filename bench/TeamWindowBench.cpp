// What a member's hit points cost with the team window open: a single member's notice and the batched one both redraw
// the members' texts, but neither makes their figures again.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "features/team/CreateTeamIwinParam.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Team.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

ProtoBuf::WCMemberHpUpdateNotify Tick(uint32_t health) {
  ProtoBuf::WCMemberHpUpdateNotify tick;
  tick.set_memberId(GameData::playerProperty()->id);
  ProtoBuf::Attr& attr = tick.attrChange().Emplace();
  attr.set_AttrNum(static_cast<uint32_t>(ProtoBuf::PlayerAttr::P_HP));
  attr.set_Attrvalue(health);
  return tick;
}

// Whether it had to make a team, which the benchmark leaves when it ends.
bool OpenTeamWindow() {
  BenchClient& client = BenchClient::Get();
  const bool made = !UITeamMgr::Inst().isHaveTeam;
  if (made) {
    UITeamMgr::Inst().RequestCreateTeam();
    client.server.Settle();
  }
  const auto param = New<CreateTeamIwinParam>();
  param->m_Type = 1;
  UIMgr::Inst().Open(WinID::CreateTeam, param);
  RunFrames(5);
  return made;
}

// The argument is the command: 824 for one member, 835 for the batch.
void HpNotice(benchmark::State& state) {
  const bool made = OpenTeamWindow();
  uint32_t health = 400;
  for (auto _ : state) {
    health = health == 400 ? 401 : 400;
    if (state.range(0) == 824) {
      UITeamMgr::Inst().ReceiveMemberHpUpdateNotify(Tick(health));
    } else {
      ProtoBuf::WCMemberAttrUpdateToMeNotify batch;
      batch.notifys().Add(Tick(health));
      UITeamMgr::Inst().ReceiveOtherMemberHpUpdateNotify(batch);
    }
    RunFrames();
  }
  UIMgr::Inst().Close(WinID::CreateTeam);
  if (made) {
    BenchClient& client = BenchClient::Get();
    UITeamMgr::Inst().RequestQuitTeam();
    client.Await("the team to be left", [] { return !UITeamMgr::Inst().isHaveTeam; });
    client.Await("the notice of leaving to fade", [] { return !UIMgr::Inst().GetWinShow(WinID::Msg); });
  }
}
BENCHMARK(HpNotice)->Name("Team/HpNotice")->Arg(824)->Arg(835)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
