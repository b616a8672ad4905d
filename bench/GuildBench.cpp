// What the member page of a guild costs by the size of the guild: the member-list reply is kept, sorted by post,
// level, fight and last login and counted by post, and the page shows it; then the player sorts the page by name and
// searches it for a name.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "features/guild/GuildData.h"
#include "features/guild/windows/GuildHall.h"
#include "features/guild/windows/UIGuild.h"
#include "features/guild/windows/members/GuildMemberListPanel.h"
#include "features/guild/windows/members/GuildMemberListView.h"
#include "protocol/Guild.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

ProtoBuf::Union_MemberListRsp Members(int count) {
  ProtoBuf::Union_MemberListRsp reply;
  for (int i = 0; i < count; ++i) {
    ProtoBuf::UnionMemInfoProto& member = reply.mutable_member_lst().mem_lst().Emplace();
    member.set_cid(800000 + static_cast<uint64_t>(i));
    member.set_name((i % 2 ? "member " : "Member ") + std::to_string((i * 7919) % count));
    member.set_duty(i == 0 ? 1 : 2 + (i * 7) % 4);
    member.set_level(10 + (i * 13) % 60);
    member.set_fight(static_cast<uint32_t>((i * 7919) % 50000));
    member.set_logout_time(i % 3 == 0 ? 1 : 1700000000 + static_cast<uint64_t>((i * 104729) % 86400));
  }
  return reply;
}

void MemberListSort(benchmark::State& state) {
  BenchClient& client = BenchClient::Get();
  GuildData& guilds = GuildData::Inst();
  ProtoBuf::Union_SyncInfoRsp sync;
  sync.set_union_id(1001);
  sync.set_union_duty(1);
  guilds.UnionSyncInfoRsp(sync);
  guilds.UnionHallRsp(ProtoBuf::Union_HallRsp());
  client.Await("the guild's hall", [] { return UIMgr::Inst().GetWinShow(WinID::Guild); });
  const Ref<UIGuild> window = UIMgr::Inst().GetWin<UIGuild>(WinID::Guild);
  window->VGuildHall->Hide();
  const ProtoBuf::Union_MemberListRsp reply = Members(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    guilds.UnionMemberListRsp(reply);
    const Ref<GuildMemberListPanel> page = window->VGuildMemberList->VGuildMemberListPanel;
    page->SortList(0);
    page->Search("member 1");
  }
  guilds.UnionMemberListRsp(ProtoBuf::Union_MemberListRsp());
  UIMgr::Inst().Close(WinID::Guild);
  client.Await("the guild window to close", [] { return !UIMgr::Inst().GetWinShow(WinID::Guild); });
}
BENCHMARK(MemberListSort)->Name("Guild/MemberList/Sort")->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
