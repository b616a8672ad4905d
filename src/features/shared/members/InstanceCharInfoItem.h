// One character listed beside the player: a team member, an instance member, an applicant or a candidate for an
// invitation. Records are pooled, so each filler writes every field its source has and leaves the rest as they were.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "base/Ptr.h"
#include "protocol/Forward.h"

namespace kelm {

class Actor;
class SocialItem;

struct InstanceCharInfoItem {
  uint64_t cid = 0;
  std::string name;
  int vocation = 0;
  int sex = 0;
  bool isLeader = false;
  bool isAuto = false;  // the team member is in automatic mode
  int level = 0;
  int hp = 0;
  int maxhp = 0;
  Ptr<CharFacadeProto> facade;
  uint32_t campid = 0;
  uint32_t comat = 0;  // fight power
  bool _isOnline = true;
  bool _isDie = false;
  bool isLeave = false;  // has left the room or the team
  bool _isFollow = false;
  bool isTeamItem = false;  // belongs to the player's team: only such records tell the following of changes
  uint32_t joinTime = 0;
  bool isTeamInvited = false;  // the invitation panel has already invited this candidate

  bool isOnline() const { return _isOnline; }
  bool isDie() const { return _isDie; }
  bool isFollow() const { return _isFollow; }
  bool isMan() const { return sex == 1; }
  // Going offline or dying ends following, and for the team's leader ends it for the whole team.
  void set_isOnline(bool online);
  void set_isDie(bool dead);
  // Also an unchanged value reaches the following of a team record.
  void set_isFollow(bool follow);

  void InitNetData(const UnionOnlineInfoProto& member);
  void InitNetData(const DupCharProto& member);
  void InitNetData(const CharFacadeProto& look);
  void InitNetData(const DupCharLevProto& change);
  void InitNetData(const DupCharHpProto& change);
  void InitNetData(const DupCharDieProto& change);
  void InitNetData(const DupCharOnlineProto& change);
  void InitNetData(const TeamMemberInfo& member);
  void InitNetData(const Actor& actor);
  void InitNetData(const SocialItem& friendItem);
  void InitNetData(const List<Attr>& changes);
  void InitNetData(const WCMemberHpUpdateNotify& notice);

  // The look that a figure of this character wears: the one its record carries or, with none, the bare look of its
  // class and sex. Only the player's own record goes without, so that it wears what the player wears.
  const CharFacadeProto* FigureLook() const;

  // A new record of the player, with every flag cleared.
  static Ptr<InstanceCharInfoItem> GetPlayerCharItem();
};

}  // namespace kelm
