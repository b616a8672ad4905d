// Friends, enemies and the blacklist.
#pragma once

#include <string>
#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "core/collections/BaseLibrary.h"
#include "protocol/Forward.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class ChatItem;

enum class SocialGroupType { Friend, BlackList };

class SocialItem : public Object {
 public:
  uint64_t actorID = 0;
  int Intimacy = 0;
  int socialType = 0;
  std::string name;
  std::string guildName;
  bool onTeam = false;
  bool online = false;
  uint32_t campID = 0;
  uint32_t level = 0;
  uint32_t vocation = 0;
  uint32_t sex = 0;
  int fightForce = 0;
};

class SocialMgr : public ISingleton<SocialMgr> {
 public:
  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
  enum class SocialRetnType {
    BlackList = 3,
    TemporaryList,
    FriendList = 6,
    TrackEnemy = 11,
    RoseGift = 12,
    Marry = 14
  };
  // The argument of UI_SocialDataRefresh_Event: which list has changed.
  struct SocialRetnObj : Object {
    SocialRetnType type = SocialRetnType::FriendList;
  };

  void RelationInfoRequest(SocialGroupType group);
  void RequestOffline();
  void ApplyListRequset();
  Ptr<BaseLibrary<SocialItem>> FriendLibrary() const;
  Ptr<BaseLibrary<SocialItem>> BlacklistLibrary() const;
  // The recent contacts.
  Ptr<BaseLibrary<SocialItem>> TemporaryLibrary() const;
  void TrackEnemySuccess();
  uint64_t trackEnemyID = 0;
  int GetSocialInteractType(uint64_t id) const;
  // Tells the player that a closeness has risen.
  void ShowIntimacyMsg();
  void OpenSocial(uint64_t id, const std::string& name);
  void ApplyRelationRequest(uint64_t id, SocialGroupType group, const std::string& text);
  void DelelteRelationRequest(uint64_t id, SocialGroupType group);
  // Among the friends, then the blacklist, then the recent contacts; nothing for a stranger.
  Ptr<SocialItem> GetSocialItemByID(uint64_t id) const;

  void RoseGifeRequest(int giftType, int giftId, int giftCount, uint64_t friendID);
  void RoseGiftResponse(const HandselRoseRsp& reply);
  // Whether the player has put that character on the blacklist.
  bool VerifyBlackList(uint64_t id) const;
  // Files a received whisper under its conversation.
  void UpdateChatLibrary(const GCChatMsgRsp& reply);
  // Files a voice whisper under its conversation; `newVoice` for one received rather than sent.
  void SetVoiceDataToSocial(const Ptr<ChatItem>& item, bool newVoice);
  uint64_t currentUserID = 0;  // whose conversation the social window shows

  int BagPresentCount = 0;  // Gifts made today, as the gift window last learnt.
};

}  // namespace kelm
