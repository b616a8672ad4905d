/*
 * Builds the whole server list in the constructor, in steps that depend on each other. The allowed
 * servers are picked first, then the characters on them, then one area for each group of the
 * channel. The first area is made last, because it picks its servers from those the groups have
 * listed, and is then put in front. It therefore shares its server objects with the groups.
 */
#include "login/ServerListBuilder.h"

#include "config/lookups/Texts.h"
#include "core/GlobalSettings.h"
#include "core/time/ServerClock.h"
#include "protocol/Login.h"
#include "ui/widgets/utility/Formats.h"

namespace kelm {
namespace {

constexpr int kMsgMyServers = 100001;
constexpr int kMsgRecommended = 100443;
constexpr int kReserveServer = 1;
constexpr uint32_t kSoonSeconds = 15 * 24 * 60 * 60;

// 0 unless the server opens soon.
uint32_t ComingOpenTime(const LoginServicerConfig& row) {
  // A missing or unreadable date ends here, before it is converted to seconds.
  if (!DateTime::Parse(row.openTime)) return 0;
  const uint32_t opening = UIUtility::getTimeFromString(row.openTime);
  const uint32_t now = ServerClock::CurTime();
  // The order of the tests matters: the numbers are unsigned, and the difference would wrap round
  // for a date in the past. An opening exactly 1296000 seconds away is not soon yet, one second
  // less is.
  return opening > now && opening - now < kSoonSeconds ? opening : 0;
}

List<LoginChannelGroupConfig> ChannelGroups() {
  const auto channel = wwwLoad::Channels().GetData(GlobalSettings::platformType);
  if (channel) return channel->group.Where([](const auto& group) { return group.id != 0; });
  // Without groups nothing is listed, so the result is a single first area with no servers.
  Log::Error("channel {0} has no servers", GlobalSettings::platformType);
  return {};
}

}  // namespace

ServerListBuilder::ServerListBuilder(const ClientLoginRsp& reply, std::optional<int> lastServer) : m_reply(reply) {
  for (const Row<LoginServicerConfig>& row : wwwLoad::Servers().configs()) {
    if (row->bakServer != kReserveServer || ZoneState(row->servicerId)) allowed.Add(row);
  }
  FindCharacters(lastServer);
  for (const LoginChannelGroupConfig& group : ChannelGroups()) areas.Add(MakeGroup(group));
  areas.Insert(0, MakeFirstArea());
}

void ServerListBuilder::FindCharacters(std::optional<int> lastServer) {
  Ptr<AccountCharacter> playedLast;
  for (const AccountCharacter& character : m_reply.characters()) {
    const int serverId = character.zid();
    if (!allowed.Exists([&](const auto& row) { return row->servicerId == serverId; })) continue;
    // With no last server this holds for every character. Otherwise the one played last is held
    // back and added at the end, because AddOwnServers reads the list backwards: characters on 3,
    // 7 and 5 with 7 as the last server are stored as 3, 5, 7 and shown as 7, 5, 3.
    if (serverId != lastServer) {
      characters.Add(New<AccountCharacter>(character));
    } else if (!playedLast) {
      playedLast = New<AccountCharacter>(character);
    }
  }
  if (playedLast) characters.Add(playedLast);
}

Ptr<LoginAreaData> ServerListBuilder::MakeGroup(const LoginChannelGroupConfig& group) {
  const auto area = New<LoginAreaData>();
  area->id = group.id;
  area->areaName = group.name;
  for (const Row<LoginServicerConfig>& row : allowed) {
    if (row->group_id == group.id) area->m_lib->AddItem(MakeServer(*row));
  }
  m_listed.AddAll(area->m_lib->mList);
  return area;
}

Ptr<LoginSrvData> ServerListBuilder::MakeServer(const LoginServicerConfig& row) const {
  const auto server = New<LoginSrvData>();
  server->m_srvId = row.servicerId;
  server->m_srvName = row.realName;
  server->ip = row.ip;
  server->port = row.port;

  // With 12 and 5 recommended, server 5 has rank 1. Server 9 has rank -1, which becomes index 0
  // like that of server 12, so the index means something only when m_isNew is set.
  const int rank = m_reply.recommendZoneIds().IndexOf(static_cast<uint32_t>(row.servicerId));
  server->m_isNew = rank >= 0;
  server->recommendindex = std::max(rank, 0);

  if (const std::optional<int> state = ZoneState(row.servicerId)) {
    server->m_state = *state;
  } else {
    // A server that opens soon keeps the default state and is told apart by its openTime. One with
    // neither a zone nor a near opening is closed.
    server->openTime = ComingOpenTime(row);
    if (server->openTime == 0) server->m_state = LoginSrvData::kStateClosed;
  }
  return server;
}

Ptr<LoginAreaData> ServerListBuilder::MakeFirstArea() const {
  const auto area = New<LoginAreaData>();
  LoginSrvLibaray& servers = *area->m_lib;
  area->areaName = Utility::getMsgContentFromId(characters.IsEmpty() ? kMsgRecommended : kMsgMyServers);
  characters.IsEmpty() ? AddRecommendedServers(servers) : AddOwnServers(servers);

  // Better a server that opens soon than an empty first area.
  if (servers.mList.IsEmpty()) {
    const auto openingSoon = m_listed.Find([](const auto& server) { return server->openTime != 0; });
    if (openingSoon) servers.AddItem(openingSoon);
  }
  return area;
}

void ServerListBuilder::AddOwnServers(LoginSrvLibaray& servers) const {
  for (const Ptr<AccountCharacter>& character : characters.Reversed()) {
    const int serverId = character->zid();
    const auto server = m_listed.Find([&](const auto& listed) { return listed->m_srvId == serverId; });
    // Several characters on one server list it once.
    if (server && !servers.mList.Contains(server)) servers.AddItem(server);
  }
}

void ServerListBuilder::AddRecommendedServers(LoginSrvLibaray& servers) const {
  const auto running = m_listed.Where([&](const auto& server) { return ZoneState(server->m_srvId).has_value(); });
  // Narrowed to the recommended servers before sorting, since the others also carry index 0. If
  // none of the recommended is running, the last running server stands in.
  servers.mList = running.Where([](const auto& server) { return server->m_isNew; });
  servers.Sort();
  if (servers.mList.IsEmpty() && !running.IsEmpty()) servers.AddItem(running.Last());
}

std::optional<int> ServerListBuilder::ZoneState(int serverId) const {
  for (const auto& zone : m_reply.zones()) {
    if (static_cast<int>(zone.zid()) == serverId) return zone.zState();
  }
  return std::nullopt;
}

}  // namespace kelm
