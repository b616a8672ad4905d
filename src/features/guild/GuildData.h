// The client's copy of what the server says of guilds, and the one place from which guild requests leave. Windows read
// its fields when they refresh and hear of every change through UIGuildEvent, whose codes are GuildUIEventType.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Any.h"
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
class WPGuild;

struct GuildBuildingConfig;
struct GuildConstantConfig;
struct GuildExchequerConfig;
struct GuildGuildanceConfig;
struct GuildPositionConfig;
struct GuildSupplyConfig;

class GuildData : public ISingleton<GuildData> {
 public:
  // A member's post; the protocol calls it duty.
  enum class GuildPost { None = 0, President = 1, VicePresident = 2, Elders = 3, Elite = 4, Member = 5 };
  // The rights of a post, as the columns of the post table name them.
  enum class Jurisdiction {
    allotMaterials = 0,
    buildingUpgrade = 1,
    admitNewcomer = 2,
    appointAndRemoveVP = 3,
    appointAndRemoveElder = 4,
    appointAndRemoveElite = 5,
    expelVP = 6,
    expelElder = 7,
    expelElite = 8,
    expelMass = 9,
    announcementEditing = 10,
    joinCondition = 11,
    startEscort = 12,
    dissolveAssignGuild = 13,
    changeBadge = 14,
  };
  static constexpr int kJurisdictionCount = 15;
  // The steps of the guild window's back stack.
  enum class GuildViewName { Hall = 0, MemberList = 1 };
  enum class GuildUIEventType {
    OpenGuildList = 0,
    ReFreshGuildList = 1,
    OpenGuildHall = 2,
    OpenApplyList = 3,
    ClearApplyList = 4,
    OpenMemberList = 5,
    ReFreshGuildHallInfo = 6,
    ReFreshGuildBuildingInfo = 7,  // Data: the building type
    ReFreshMyJurisdiction = 8,
    ReFreshMemberList = 9,
    OpenGuildCoup = 10,
    ReFreshGuildCoup = 11,
    OpenSuppliesPresentBank = 12,
    ReFreshGuildSuppliesReceive = 13,
    ReFreshGuildSuppliesPresent = 14,
    OpenSuppliesMime = 15,
    QuitGuild = 16,
    OnlineMemUpdate = 17,  // Data: the Union_OnlineMemberRsp
    Invite = 18,
  };
  // The argument of UIGuildEvent; a new one for every dispatch.
  struct GuildUIEvent : Object {
    GuildUIEventType EventType = GuildUIEventType::ReFreshMyJurisdiction;
    Any Data;
  };
  // A badge: its id, which is its place in GuildBadgeList, and the sprites of its two layers.
  struct BadgeData {
    int Id = 0;
    std::string Back;
    std::string Front;
  };

  static constexpr int GuildMapId = 210189001;  // the guild's own map
  static constexpr int kBadgeCount = 100;

  GuildData();
  static GuildData& Instance();

  // Called by GuildMgr when the game starts and ends: the supplies links of the chat.
  void Init();
  void UnInit();

  // --- What the server said. Nothing until it has arrived.

  // The player's own membership.
  Ptr<Union_SyncInfoRsp> UnionSyncData() const { return m_sync; }
  // The guild's hall.
  Ptr<Union_HallRsp> UnionHallData() const { return m_hall; }
  Ptr<Union_MemberListRsp> UnionMemberListData() const { return m_members; }
  Ptr<Union_OnlineMemberRsp> UnionOnlineMemberData() const { return m_online; }
  // The received invitations; emptied first when the player refuses guild invitations.
  Ptr<UnionInviteLibrary> UnionInviteLib();

  Ptr<UnionListPageProto> UnionListPageData;  // the page of the list or of a search that is shown
  Ptr<UnionAllApplyProto> UnionAllApplyData;  // applicants, strongest first
  Ptr<Union_CoupInfoRsp> UnionCoupData;       // the coup under way
  Ptr<Union_RedInfoRsp> UnionRedInfoData;     // the guild's supplies and the number sent today
  Ptr<Union_PersonalRedInfoRsp> UnionPersonalRedInfoData;
  Ptr<Union_RichRankInfoRsp> UnionRichRankInfoData;

  // --- What the client works out.

  Dict<Jurisdiction, bool> MyJurisdiction;  // the rights of the player's post
  Dict<GuildPost, int> GuildPostCount;      // members per post
  List<BadgeData> GuildBadgeList;           // by badge id
  Dict<int, bool> RedPointFlagDict;         // by guide entry
  bool ApplyRedPoint = false;               // applicants arrived since the list was last opened
  Signal<> RefreshRedPoint;
  List<Ptr<WPGuild>> UIQueue;  // panels for the next opening of the guild window
  List<GuildViewName> BackStack;
  int ISelectedBadge = -1;
  int JoinLevel = 0;  // of the last condition request
  int JoinType = 0;
  std::string NewNotice;        // of the last notice request
  int CloudFetch = 0;           // 1 once the cloud train's score reward was fetched
  int UnionRedInfoReqType = 0;  // 0: the supplies reply opens the window; 1: it refreshes it
  List<uint64_t> inviteList;    // whom this client invited, and when (server seconds)
  List<uint32_t> inviteTimeList;
  Delegate<void()> CloseMainSecondLayer;  // set by the main screen
  int NeedFindNpcId = 0;                  // an NPC of the guild map to walk to once it is loaded

  bool IsInGuild() const;
  bool Has(Jurisdiction right) const { return MyJurisdiction.GetOr(right); }

  // --- Lookups.

  Row<GuildPositionConfig> GetPostConfig(int post) const;
  Row<GuildConstantConfig> GetConstantConfig() const;
  Row<GuildExchequerConfig> GetCoffersConfig() const;
  List<Row<GuildGuildanceConfig>> GetGuildGuideActivity() const;
  List<Row<GuildGuildanceConfig>> GetGuildGuideWelfare() const;
  List<Row<GuildSupplyConfig>> GetGoldSuppliesConifg() const;
  List<Row<GuildSupplyConfig>> GetDiamondsSuppliesConifg() const;
  // The member limit of a guild of that level; 0 for a level the constant row has no entry for.
  int MemberLimit(int guildLevel) const;
  // Of the hall's buildings, by building type 1 to 8; any other type reads 0 and writes nothing.
  int GetBuildingLevel(int buildingType) const;
  void SetBuildingLevel(int buildingType, int level);
  // The building row of each building type.
  const Dict<int, Row<GuildBuildingConfig>>& BuildingTypeDict() const { return m_buildings; }
  // The places in the hall's online list of those who hold that post; nothing when nobody does.
  std::optional<List<int>> FindPostOnlineIndex(GuildPost post) const;
  void InitGuildPostCount();
  void InitMyJurisdiction();
  // "h:mm:ss" of a countdown that had `initLeftTime` seconds left at `initTime`, a server time or one of the client's
  // clock since start; what is left now goes to `realLeftTime`.
  std::string GetLeftTimeHMS(uint32_t initLeftTime, uint32_t initTime, uint32_t& realLeftTime,
                             bool useServerTime) const;
  // How long ago a member went offline.
  std::string GetLeaveTime(uint64_t initTime) const;

  // --- Red points.

  bool RedPointFlag(int guidanceId);
  void RedPointFlagFalse(int guidanceId);
  bool RedPointFlagActivity() const;
  bool RedPointFlagWelfare() const;
  bool RedPointFlagGuild() const;
  void CallRefreshRedPoint();

  // --- Opening the guild.

  void OpenGuild();
  void OpenGuildUpgrade(int buildingType);
  // Opens one of the guild's windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);

  // --- Membership and running the guild.

  void UnionListReq(int pageIndex);
  void UnionQueryReq(const std::string& unionName, int pageIndex);
  void UnionCreateReq(int iconId, const std::string& name, const std::string& notice);
  // Accepts the invitations of, or applies to, those guilds; with none the server chooses.
  void UnionJoinReq(const List<uint32_t>& unionIds);
  void UnionQuitReq();
  void UnionApplyListReq();
  void UnionClearApplyReq();
  void UnionPassApplyReq(const List<int>& indexes);
  void UnionMemberListReq();
  void UnionTransReq(uint64_t cid);
  void UnionDismissReq();
  void UnionAppointReq(uint64_t cid, int post);
  void UnionRelieveReq(uint64_t cid);
  void UnionKickReq(uint64_t cid);
  void UnionSetConditionReq(int level, int type);
  void UnionEditNoticeReq(const std::string& notice);
  void UnionUpgradeReq(int buildingType);
  void UnionHallReq();

  void UnionListRsp(const Union_ListRsp& reply);
  void UnionQueryRsp(const Union_QueryRsp& reply);
  void UnionCreateRsp(const Union_CreateRsp& reply);
  void UnionJoinRsp(const Union_JoinRsp& reply);
  void UnionQuitRsp(const Union_QuitRsp& reply);
  void UnionApplyListRsp(const Union_ApplyListRsp& reply);
  void UnionClearApplyRsp(const Union_ClearApplyRsp& reply);
  void UnionPassApplyRsp(const Union_PassApplyRsp& reply);
  void UnionMemberListRsp(const Union_MemberListRsp& reply);
  void UnionTransRsp(const Union_TransRsp& reply);
  void UnionDismissRsp(const Union_DismissRsp& reply);
  void UnionAppointRsp(const Union_AppointRsp& reply);
  void UnionRelieveRsp(const Union_RelieveRsp& reply);
  void UnionKickRsp(const Union_KickRsp& reply);
  void UnionSetConditionRsp(const Union_SetConditionRsp& reply);
  void UnionEditNoticeRsp(const Union_EditNoticeRsp& reply);
  void UnionUpgradeRsp(const Union_UpgradeRsp& reply);
  void UnionHallRsp(const Union_HallRsp& reply);
  void UnionSyncInfoRsp(const Union_SyncInfoRsp& reply);
  void UnionNotifyBeKick(const Union_NotifyBeKick& notice);
  void UnionNotifyDismiss(const Union_NotifyDismiss& notice);
  void UnionNotifyMgrRsp(const Union_NotifyMgrRsp& notice);
  void OnUnionApplyLstNotify(const UnionApplyLstNotify& notice);
  // The player's own guild has a new name.
  void ChangeName(const std::string& name);

  // --- The coup, the badge, the supplies and the login.

  void UnionCoupInfoReq();
  void UnionStartCoupReq();
  void UnionRspCoupReq();
  // Asks for ISelectedBadge.
  void UnionChangeIconReq();
  // Asks to go back to the guild's map; false, with a message, for a player in no guild.
  bool UnionReturnSceneReq();
  // Asks which members are online; the answer is UnionOnlineMemberData, told with OnlineMemUpdate.
  void UnionOnlineMemberReq();
  // The supplies: the first opens the supplies window with the answer, the second refreshes it.
  void UnionRedInfoReq();
  void ReFreshUnionRedInfoReq();
  void OpenGuildSupplies();
  void UnionRobRedReq(int redType);
  void UnionPersonalRedInfoReq();
  void UnionPersonalSendReq(int supplyId);
  void UnionRichRankInfoReq();
  void UnionRobMemRedReq(uint64_t senderId);
  // Walks to the born point of that map, or to an NPC.
  void FindEnterGuildResident(int mapId);
  void FindGuildNpc(int npcId);
  // Starts the walk to NeedFindNpcId once the guild map is loaded; until then it does nothing.
  void CheckGuildNpc();

  void UnionCoupInfoRsp(const Union_CoupInfoRsp& reply);
  void UnionStartCoupRsp(const Union_StartCoupRsp& reply);
  void UnionRspCoupRsp(const Union_RspCoupRsp& reply);
  void UnionChangeIconRsp(const Union_ChangeIconRsp& reply);
  void UnionReturnSceneRsp(const Union_ReturnSceneRsp& reply);
  void UnionOnlineMemberRsp(const Union_OnlineMemberRsp& reply);
  void UnionRedInfoRsp(const Union_RedInfoRsp& reply);
  void UnionRobRedRsp(const Union_RobRedRsp& reply);
  void UnionPersonalRedInfoRsp(const Union_PersonalRedInfoRsp& reply);
  void UnionPersonalSendRsp(const Union_PersonalSendRsp& reply);
  void UnionRichRankInfoRsp(const Union_RichRankInfoRsp& reply);
  void UnionNotifyMemRedRsp(const Union_NotifyMemRedRsp& notice);
  void UnionSyncLoginRsp(const Union_SyncLoginRsp& notice);
  void UnionRobMemRedRsp(const Union_RobMemRedRsp& reply);

  // --- Invitations.

  // Invites that player into the player's guild, at most once in 30 seconds.
  void UnionInviteReq(uint64_t cid);
  void UnionInviteRsp(const UnionInviteRsp& reply);
  void UnionInviteNotify(const UnionNotifyInivteRsp& notice);

  // Tells the guild windows.
  void Dispatch(GuildUIEventType type, Any data = {});

 private:
  void SuppliesLinkInfoEvent(const Any& param);
  // The player is out of the guild: quitting, dissolving, dissolved or expelled.
  void LeaveGuild();
  void PostSuppliesLine(const UnionMemberRedProto& red);
  void StoreMembership();

  Ptr<Union_SyncInfoRsp> m_sync;
  Ptr<Union_HallRsp> m_hall;
  Ptr<Union_MemberListRsp> m_members;
  Ptr<Union_OnlineMemberRsp> m_online;
  Ptr<UnionInviteLibrary> unionInviteLib;
  Dict<int, Row<GuildBuildingConfig>> m_buildings;
  bool m_listening = false;

  friend class GuildMgr;
};

}  // namespace kelm
