// What the client knows of the player's guild.
#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "base/Signal.h"
#include "config/Row.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class UnionInviteLibrary;

struct GuildBuildingConfig;
struct GuildPositionConfig;

class GuildData : public ISingleton<GuildData> {
 public:
  void OpenGuildSupplies();
  // Asks to go back to the guild's scene.
  void UnionReturnSceneReq();
  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
  // The two sprites of a badge.
  struct BadgeData {
    std::string Back;
    std::string Front;
  };

  enum class GuildUIEventType { ReFreshMyJurisdiction = 8, OnlineMemUpdate = 17, Invite = 18 };
  // The argument of UIGuildEvent.
  struct GuildUIEvent : Object {
    GuildUIEventType EventType = GuildUIEventType::ReFreshMyJurisdiction;
  };

  static GuildData& Instance();

  // 1 once the cloud train's reward of the present opening was fetched.
  int CloudFetch = 0;

  // The player's own membership; nothing until it has arrived.
  Ptr<Union_SyncInfoRsp> UnionSyncData() const;
  // The last description of the guild's hall; nothing until it has arrived.
  Ptr<Union_HallRsp> UnionHallData() const;
  // The last member list; nothing until it has arrived.
  Ptr<Union_MemberListRsp> UnionMemberListData() const;
  Row<GuildPositionConfig> GetPostConfig(int post) const;
  // The building row of each building type.
  const Dict<int, Row<GuildBuildingConfig>>& BuildingTypeDict() const;
  void OpenGuild();
  bool RedPointFlagGuild() const;
  Ptr<UnionInviteLibrary> UnionInviteLib();
  // Accepts the invitations of those guilds.
  void UnionJoinReq(const List<uint32_t>& unionIds);
  // The guild has been renamed.
  void ChangeName(const std::string& name);
  // Invites that player into the player's guild.
  void UnionInviteReq(uint64_t id);
  // Asks which members are online; the answer is UnionOnlineMemberData, told with OnlineMemUpdate.
  void UnionOnlineMemberReq();
  // Nothing until the first answer.
  Ptr<Union_OnlineMemberRsp> UnionOnlineMemberData() const;

  Signal<> RefreshRedPoint;
  Delegate<void()> CloseMainSecondLayer;
};

}  // namespace kelm
