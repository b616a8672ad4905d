// One other player as the player's relations know them: a friend, a recent contact, an enemy, an application or a
// recommendation. Entries are shared: one entry may sit in several lists and windows at once, and lists never copy.
#pragma once

#include <cstdint>
#include <string>

#include "base/Ptr.h"
#include "features/social/SocialEnums.h"

namespace kelm {

class ChatLibrary;

class SocialItem : public Object {
 public:
  // The stored closeness, pulled into the span of the friendship table (which always takes in 0) and stored back.
  int Intimacy();
  void SetIntimacy(int value) { intimacy = value; }
  // The newer of `recentTime` and the newest line of the conversation; reading it makes no conversation.
  uint64_t latestTime() const;
  // The conversation with this player, made on the first read.
  const Ptr<ChatLibrary>& library();
  bool HasLibrary() const { return static_cast<bool>(lib); }

  uint64_t actorID = 0;
  SocialInteractType socialType = SocialInteractType::Normal;
  std::string name;
  int vocation = 1;
  int sex = 1;
  int vipLevel = 0;
  uint32_t level = 0;
  int fightForce = 0;
  int intimacy = 0;
  bool present = false;  // the player has given physical power to this friend
  SocialRecieveType recieve = SocialRecieveType::CanNotRecieve;
  bool apply = false;  // the player has applied to this recommended player
  SocialRecentType recentType = SocialRecentType::None;
  bool redShow = false;  // the conversation has an unread line
  bool enemy = false;
  int killNum = 0;
  bool recieved = false;  // this friend took the player's gift
  int64_t PlyTime = 0;    // when, in Unix seconds
  bool isRoomInvited = false;
  bool online = false;
  bool onTeam = false;
  int campID = 0;
  std::string guildName;
  uint64_t recentTime = 0;  // server seconds of the last contact
  float receiveTime = 0;    // real seconds since start at which the last line was filed
  std::string posInfo;      // where a tracked enemy is, as text
  bool canTrack = false;
  uint32_t offlineTime = 0;

 private:
  Ptr<ChatLibrary> lib;
};

}  // namespace kelm
