// The player's relations with other players: friends, blacklist, enemies, recent contacts, applications and
// recommendations, the physical-power gifts between friends, whispers and offline messages, and enemy tracking. It
// mirrors the centre server's lists and tells each change with UI_SocialDataRefresh_Event and a SocialRetnObj.
#pragma once

#include <cstdint>
#include <string>

#include "base/Any.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Math.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "features/social/SocialEnums.h"
#include "features/social/SocialLibrary.h"
#include "protocol/Forward.h"
#include "ui/framework/IWinParam.h"
#include "world/scene/SJO.h"

namespace kelm {

class ChatItem;
struct FriendshipFriendshipConfig;

class SocialMgr : public ISingleton<SocialMgr>, public IModule {
 public:
  // The kind of change that UI_SocialDataRefresh_Event tells.
  enum class SocialRetnType {
    AddFriendList = 0,  // new recommendations, or a search result
    AddFriend,          // the server took an application; obj holds the applied id
    ApplyList,
    BlackList,
    TemporaryList,
    ApplyAddFriend,  // a recommended player became a friend or was blacklisted
    FriendList,
    Physical,
    GetChest,  // obj holds the List<Ptr<BagItem>> of the gift box
    TempInfoRefresh,
    ApplyListClear,
    TrackEnemy,
    RoseGift,
    FeedbackLog,
    Marry,
    Count,  // a red point changed
  };
  // The argument of UI_SocialDataRefresh_Event. The manager reuses one; listeners read it during the dispatch only.
  struct SocialRetnObj : Object {
    SocialRetnType type = SocialRetnType::FriendList;
    Any obj;
  };

  static constexpr int kMaxFriends = 100;
  static constexpr int kMaxRecent = 50;
  // All the gifts of a day; the server keeps the real count, the client only derives `presented` from it.
  static constexpr int kGiftsPerDay = 20;

  SocialMgr();

  bool Reset() override;
  void Update() override;

  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);

  // --- The lists.
  const Ptr<SocialLibrary>& FriendLibrary() const { return friendLibrary; }
  const Ptr<SocialLibrary>& BlacklistLibrary() const { return blacklistLibrary; }
  const Ptr<SocialLibrary>& EnemyLibrary() const { return enemyLibrary; }
  const Ptr<SocialLibrary>& TemporaryLibrary() const { return temporaryLibrary; }
  const Ptr<SocialLibrary>& ApplyLibrary() const { return applyLibrary; }
  const Ptr<SocialLibrary>& SystemLibrary() const { return systemLibrary; }
  // The spouse, rebuilt on each read.
  Ptr<SocialLibrary> MarryLibrary();
  // The list of the kind last chosen, the friends until one is.
  Ptr<SocialLibrary> CacheLibrary();
  SocialType CacheType() const { return cacheType; }
  void SetCacheLibrary(SocialType type);
  // The players the player has applied to from the recommendations.
  Ptr<SocialLibrary> HasAddLibrary();
  // The guild's members, refreshed from the guild data on each read.
  Ptr<SocialLibrary> GuildLibrary();
  // Any kind that names no list gives the friends.
  Ptr<SocialLibrary> GetChatLibraryByChannel(SocialType type);

  // --- Questions of the rest of the client.
  // Friend, else BlackList, else Normal.
  SocialInteractType GetSocialInteractType(uint64_t id) const;
  // Among the friends, then the blacklist, then the recent contacts; nothing for anybody else.
  Ptr<SocialItem> GetSocialItemByID(uint64_t id) const;
  bool VerifyBlackList(uint64_t id) const;
  void HasAddFriend(const Ptr<SocialItem>& item);
  bool IsAddFriendLib(const Ptr<SocialItem>& item);
  bool IsAddFriendLib(uint64_t id);
  bool FriendRedShow() const;
  bool TempRedShow() const;
  bool ApplyRed();
  void SetApplyRed(bool on);
  bool ApplylistRedShow() { return ApplyRed(); }
  // The text of how a recent contact came about, and of how long ago a friend went offline.
  static std::string GetSocialRelation(SocialRecentType type);
  static std::string GetFriendOfflineInfo(uint32_t offlineTime);

  // Opens the social window on a player, adding them to the recent contacts when no list holds them.
  void OpenSocial(const Ptr<SocialItem>& item);
  void OpenSocial(uint64_t id, const std::string& name);

  // --- Requests to the centre server.
  void ApplyRelationRequest(uint64_t id, SocialGroupType group, const std::string& name);
  void AgreeRelationRequest(uint64_t id, bool agree, SocialGroupType group);
  void DelelteRelationRequest(uint64_t id, SocialGroupType group);
  void RecentChatListRequest();
  void RefreshListRequest(bool again);
  void RelationInfoRequest(SocialGroupType group);
  void SearchUserRequest(const std::string& name, uint64_t id);
  void ApplyListRequset();
  void ClearApplyListRequest();
  void AgreeApplyListRequest();
  void AddRecentList(uint64_t id, const std::string& name);

  // --- Replies and notices of the relation lists.
  void ApplyRelationResponse(const WCApplyRelationRsp& reply);
  void AgreeRelationResoponse(const WCAgreeRelationRsp& reply);
  void DeleteRelationResponse(const CWDeleteRelationRsp& reply);
  void RecentChatListResponse(const WCRecentChatListRsp& reply);
  void RefreshListResponse(const WCOneKeyFriendRsp& reply);
  void RelationInfoResponse(const WCRelationInfoRsp& reply);
  void SearchUserResponse(const WCSearchUserRsp& reply);
  void NotifyRelationResponse(const WCNotifyRelationRsp& reply);
  void ApplyListResponse(const WCApplyListRsp& reply);
  void ClearApplyListResponse(const WCClearApplyListRsp& reply);
  void AgreeApplyListResponse(const WCOneKeyAgreeRelationRsp& reply);
  void AddRecentListResponse(const WCAddRecentListRsp& reply);
  void RelationCampUpdate(const W2CRelationCampUpdate& reply);

  // Copies a wire record into `entry`, making one when it is nothing; true when it was there already.
  static bool GetSocialItem(const CharacterPlayerMiniInfo& record, Ptr<SocialItem>& entry, bool withOnline);

  // --- Physical-power gifts.
  int PresentCount() const { return presentCount; }
  void SetPresentCount(int value);
  int RecieveCount() const { return recieveCount; }
  void SetRecieveCount(int value);
  int BagPresentCount() const { return bagPresentCount; }
  void SetBagPresentCount(int value) { bagPresentCount = value; }
  // 1 fewer gifts given than MaxRecieve, 2 the box can be opened, 3 it was opened. Refreshes `presented`.
  int HasRecieve();
  bool GiftRed();
  void SetGiftRed(bool on);
  bool GiftlistRedShow() { return GiftRed(); }

  void GivePhysicalRequest(uint64_t id);
  void AllGivePhysicalRequset(const List<uint64_t>& ids);
  void GetPhysicalRequest(uint64_t id);
  void GetPhysicalGiftRequest();

  void GivePhysicalResponse(const WCGivePhyscialRsp& reply);
  void AllGivePhysicalResponse(const WCAllGivePhyscialRsp& reply);
  void GetPhysicalResponse(const WCGetPhyscialRsp& reply);
  void GetPhysicalGiftResponse(const WCGetPhysicalGiftRsp& reply);
  void PhysicalNotifyResponse(const WCPhysicalNotifyRsp& reply);
  void ShowPhysicalGiftNotify(const LCGetPhysicalGiftRsp& reply);

  // --- Closeness.
  // The first friendship band that holds the value, or nothing.
  static Row<FriendshipFriendshipConfig> GetFriendshipConfigByIntimacy(int intimacy);
  static Row<FriendshipFriendshipConfig> GetFriendshipConfigByLevel(int level);
  // Tells the player that a closeness has risen.
  void ShowIntimacyMsg();
  // The same, naming a team mate, unless a friend of the team already gives as much.
  void ShowIntimacyMsg(const Ptr<SocialItem>& item);

  // --- Whispers, offline messages, online notices and enemy tracking.
  void UpdateChatLibrary(const GCChatMsgRsp& message);
  void SetVoiceDataToSocial(const Ptr<ChatItem>& item, bool newVoice);
  void RequestOffline();
  void OfflineResponse(const WCAskOfflineMsgRsp& reply);
  void IntrvalOfflineResponse(const WCIntrvalAskOfflineMsgRsp& reply);
  void OnLineNotify(const WCRealtionOnlineNotify& notice);
  void RequestTrackEnemy(uint64_t id);
  void RequestTrackPosList(const List<uint64_t>& ids);
  void ResponseTrackEnemy(const WCTrackHateRsp& reply);
  Ptr<PlacedArea> getArea(int sceneId, Vec3 position);
  void TrackNotify(const TraceHateStatusNotify& notice);
  // Tells the player that the tracked enemy is not where they were, once the path there has ended.
  void TrackEnemySuccess();

  // --- Rose gifts.
  void RoseGifeRequest(int giftType, int giftId, int giftCount, uint64_t friendID);
  void RoseGiftResponse(const HandselRoseRsp& reply);

  // Sets the shared argument's type and tells it.
  void Raise(SocialRetnType type);

  uint64_t currentUserID = 0;  // whose conversation the social window shows
  int MaxRecieve = 10;         // gifts given that open the gift box
  int presented = 0;           // gifts given so far
  uint64_t trackEnemyID = 0;
  uint64_t startTrack = 0;
  int trackDistance = 0;
  uint32_t startTrackByCustom = 0;  // when the player last set tracking going
  const Ptr<SocialRetnObj> mRetnObj;

 private:
  bool Contains(const Ptr<SocialLibrary>& list, uint64_t id) const;
  // Removes every entry of that id from the applications and, when one went, recomputes the red point and tells it.
  void DropApplication(uint64_t id);
  void RemoveAndRaise(const Ptr<SocialLibrary>& list, uint64_t id, SocialRetnType type);
  void ApplyGiftCounters(const WCRelationInfoRsp& reply);

  const Ptr<SocialLibrary> friendLibrary;
  const Ptr<SocialLibrary> blacklistLibrary;
  const Ptr<SocialLibrary> enemyLibrary;
  const Ptr<SocialLibrary> marryLibrary;
  const Ptr<SocialLibrary> temporaryLibrary;
  Ptr<SocialLibrary> cacheLibrary;
  const Ptr<SocialLibrary> applyLibrary;
  const Ptr<SocialLibrary> systemLibrary;
  Ptr<SocialLibrary> hasAddLibrary;
  const Ptr<SocialLibrary> guildLibrary;
  SocialType cacheType = SocialType::Friend;
  bool offlineFlag = false;
  int presentCount = 0;
  int recieveCount = 0;
  int bagPresentCount = 0;
  int applyRed = -1;
  int giftRed = -1;
  bool isRecieve = false;
  int hasRecieve = 1;
  Vec3 trackEnemyPos{0, 0, 0};
  int trackEnemyScene = 0;
  Dict<int, List<Ptr<PlacedArea>>> area;
  List<Ptr<PlacedArea>> restmp;
};

}  // namespace kelm
