// The single ladder: how far the role has climbed, and the name on each layer's pass record. A stage won inside the
// Trial Hall moves the role up and names it on the layer's record if nobody holds it yet.
#include <map>

#include "config/tables/Duplicate.h"
#include "protocol/Instances.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxInstances.h"
#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr int kLadderType = 63;
constexpr double kWatchSeconds = 0.25;

struct SandboxLadder {
  int layer = 0;  // the stages passed
  std::map<int, std::string> records = {{1, "Ada Brook"}, {2, "Lina Holt"}};
};

SandboxLadder& Ladder(SandboxServer& server) { return server.State<Accounts>().Playing().State<SandboxLadder>(); }

List<int> Stages() {
  List<int> stages;
  for (const auto& row : ConfigMgr::Inst().DuplicateDuplicate.configs()) {
    if (row->duplicateType == kLadderType) stages.Add(row->duplicateID);
  }
  stages.Sort();
  return stages;
}

Duplicate_SingleLadderUpdateRsp State(SandboxServer& server) {
  const int layer = Ladder(server).layer;
  const List<int> stages = Stages();
  Duplicate_SingleLadderUpdateRsp notice;
  notice.mutable_single_ladder().set_single_layer(layer);
  notice.mutable_single_ladder().set_next_dup(static_cast<uint32_t>(stages.GetOr(layer, 0)));
  return notice;
}

MultDupPassInfoProto Records(const std::map<int, std::string>& records) {
  MultDupPassInfoProto info;
  for (const auto& [layer, name] : records) {
    DupPassInfoProto& record = info.info().Emplace();
    record.set_layer(layer);
    record.set_name(name);
  }
  return info;
}

// The stage ends inside the instances' own run; the ladder hears of a win there.
void Watch(SandboxServer& server, int stage, int visit) {
  const auto& run = SandboxInstances::Of(server).run;
  if (!run || run->visit != visit || run->instanceId != stage) return;
  if (!run->ended) {
    server.Later(kWatchSeconds, [&server, stage, visit] { Watch(server, stage, visit); });
    return;
  }
  const Ptr<SandboxPeer> peer = server.Peer();
  if (!run->won || !peer || !peer->IsOpen()) return;
  SandboxLadder& ladder = Ladder(server);
  if (Stages().IndexOf(stage) != ladder.layer) return;  // a stage passed before climbs nothing
  ++ladder.layer;
  const auto [record, added] =
      ladder.records.emplace(ladder.layer, server.State<Accounts>().Playing().info.playername());
  peer->Send(State(server));
  if (!added) return;
  Duplicate_NotifySLadderPassInfo notice;
  notice.mutable_pass_info() = Records({*record});
  peer->Send(notice);
}

ANSWER(Duplicate_SLadderPassInfoReq) {
  Duplicate_SLadderPassInfoRsp reply;
  reply.mutable_pass_info() = Records(Ladder(server).records);
  client.Send(reply);
}

// The instance list says nothing of the ladder here; its state follows at once.
AFTER(Duplicate_InfoReq) { client.Send(State(server)); }

AFTER(Duplicate_EnterReq) {
  const auto row = ConfigMgr::GetDuplicateDuplicateCfg(static_cast<int>(request.duplicate_id()));
  const auto& run = SandboxInstances::Of(server).run;
  if (!row || row->duplicateType != kLadderType || !run) return;
  Watch(server, row->duplicateID, run->visit);
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

KEEP_ROLE_STATE(SandboxLadder, &SandboxLadder::layer, &SandboxLadder::records)

}  // namespace
}  // namespace kelm
