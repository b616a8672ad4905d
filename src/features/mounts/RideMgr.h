// The player's mounts: every mount that the mount table shows, which of them are unlocked, for good or for a time,
// and which was ridden last.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "core/collections/DataDict.h"
#include "features/mounts/RideItemData.h"

namespace kelm {

struct MountCollectConfig;

class RideMgr : public ISingleton<RideMgr> {
 public:
  // Unlocked mounts first, then by mount id.
  struct RideList_compare {
    int operator()(const Ptr<RideItemData>& a, const Ptr<RideItemData>& b) const;
  };

  void RequestRideList();
  void rideDown(bool showmsg);
  void rideChange(int mountId, bool showmsg);
  void rideUp(int mountId, bool showmsg);
  bool isOpenning(bool showmsg) const;
  int getAutoRideId() const;

  // The mounts, built locked from the mount table on first use.
  DataDict<RideItemData>& rides();
  // The manager's own list, not a copy: whoever sorts it sorts the manager's order until it sorts again.
  List<Ptr<RideItemData>>& GetRideList();
  Ptr<RideItemData> GetRieInfo(int id);
  int GetActiveNumber();

  // A timed unlock has run out: the mount is locked again, the player is told, and a mount that the mall sells is
  // offered there again.
  void _ridefailed(int id);

  static inline int pendingUnlockItem = 0;  // The mount card about to be used.

  int idLast = 0;  // the mount ridden last; 0 for none
  // The unlocked mounts counted when the collect bonuses were last looked at; -1 before any list.
  int lastActiveNumber = -1;
  // Copies of the collect table, each a number of unlocked mounts and the bonuses it brings.
  List<Ptr<MountCollectConfig>> collect;

 private:
  void SortRides();

  DataDict<RideItemData> m_rides;
};

}  // namespace kelm
