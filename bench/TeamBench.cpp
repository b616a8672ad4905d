// What the leader's check of its followers costs each frame by how many follow: at most four, standing where they
// need no new move, which is the frame that a walking team has most of.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/team/TeamFollowMgr.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Team.h"
#include "sandbox/server/SandboxWorld.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr uint64_t kFirstFollower = 820001;

void FollowCheck(benchmark::State& state) {
  BenchClient& client = BenchClient::Get();
  const int count = static_cast<int>(state.range(0));
  UITeamMgr& team = UITeamMgr::Inst();
  SandboxWorld& world = SandboxWorld::Of(client.server);
  const uint64_t self = GameData::playerProperty()->id;

  ProtoBuf::WCUpdateTeamInfoNotify notice;
  ProtoBuf::TeamInfo& info = notice.mutable_teamInfo();
  info.set_id(9);
  info.set_leaderId(self);
  info.memberList().Emplace().set_playerId(self);
  List<SandboxWorld::Creature> shown;
  for (int i = 0; i < count; ++i) {
    const uint64_t id = kFirstFollower + static_cast<uint64_t>(i);
    // Between its stop and its start distance: nobody needs a move.
    const float away = 1.5f * static_cast<float>(i + 1);
    shown.Add(world.AddPlayer("Follower", 2, 1, world.PlayerPosition() + Vec3(away, 0, 0), id));
    ProtoBuf::TeamMemberInfo& member = info.memberList().Emplace();
    member.set_playerId(id);
    member.set_online(true);
  }
  team.ReceiveUpdateTeamData(notice);
  const uint64_t last = kFirstFollower + static_cast<uint64_t>(count - 1);
  client.Await("the followers", [&] { return static_cast<bool>(ActorMgr::Inst().FindActor(last)); });
  for (int i = 0; i < count; ++i)
    team.TeamInfoLib()->GetItemByID(kFirstFollower + static_cast<uint64_t>(i))->set_isFollow(true);

  TeamFollowMgr& follow = TeamFollowMgr::Inst();
  for (auto _ : state) follow.CheckFollow();

  team.Reset();
  for (const auto& creature : shown) world.Remove(creature);
  client.server.Settle();
}
BENCHMARK(FollowCheck)->Name("Team/FollowCheck")->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
