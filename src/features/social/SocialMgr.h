// Friends, enemies and the blacklist.
#pragma once

#include "core/ISingleton.h"
#include "core/collections/BaseLibrary.h"

namespace kelm {

enum class SocialGroupType { Friend, BlackList };

class SocialItem : public Object {
 public:
  uint64_t actorID = 0;
  int Intimacy = 0;
  int socialType = 0;
};

class SocialMgr : public ISingleton<SocialMgr> {
 public:
  void RelationInfoRequest(SocialGroupType group);
  void RequestOffline();
  void ApplyListRequset();
  Ptr<BaseLibrary<SocialItem>> FriendLibrary() const;
  void TrackEnemySuccess();
  uint64_t trackEnemyID = 0;
};

}  // namespace kelm
