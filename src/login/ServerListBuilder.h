// Turns an account login reply and the channel's tables into the areas of the server list.
#pragma once

#include "login/LoginAreaData.h"
#include "login/wwwLoad.h"

namespace kelm {

class ServerListBuilder {
 public:
  // The server that was played last comes first among the player's own.
  ServerListBuilder(const ClientLoginRsp& reply, std::optional<int> lastServer);

  List<Row<LoginServicerConfig>> allowed;  // Reserve servers only if the reply names them.
  List<Ptr<AccountCharacter>> characters;  // Those on allowed servers.
  List<Ptr<LoginAreaData>> areas;          // The own or recommended servers, and then the groups.

 private:
  void FindCharacters(std::optional<int> lastServer);
  Ptr<LoginAreaData> MakeGroup(const LoginChannelGroupConfig& group);
  Ptr<LoginSrvData> MakeServer(const LoginServicerConfig& row) const;
  Ptr<LoginAreaData> MakeFirstArea() const;
  void AddOwnServers(LoginSrvLibaray& servers) const;
  void AddRecommendedServers(LoginSrvLibaray& servers) const;
  // Nothing unless the reply lists the server as running.
  std::optional<int> ZoneState(int serverId) const;

  const ClientLoginRsp& m_reply;
  List<Ptr<LoginSrvData>> m_listed;  // The servers of all groups.
};

}  // namespace kelm
