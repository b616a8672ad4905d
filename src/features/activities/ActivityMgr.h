// The timed activities.
#pragma once

#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "ui/framework/IWinParam.h"

namespace ProtoBuf {
class ActivitySonOfKillingTrackRsp;
}

namespace kelm {

class ActivityMgr : public ISingleton<ActivityMgr> {
 public:
  bool IsWorldBossNpc(int npcId) const;
  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
  void RequestActivityInfo(int id);
  void RequestKillingMapInfo(int mapId);
  bool HasKillingStone(bool showTips) const;
  bool IsInCampWarScene() const;
  void RequestLeaveCampWar();
  // The killing event runs on the player's map.
  bool VerifyKillingActivity() const;
  // Asks where the event's target is; the answer opens the map window on it.
  void KillingPosRequest();
  // Where the boss of a killing map was last reported, or nothing.
  Ptr<ProtoBuf::ActivitySonOfKillingTrackRsp> BossInfoList(int activityId) const;
  bool isInQueue() const;
  void RequestKillingInfo();
  // The daily activity that an instance or an instance group belongs to, or 0.
  int GetActivityIDFromInstance(int instanceId) const;
  int GetActivityIDFromInstanceGroup(int groupId) const;
  // Asks the centre server to enter that activity's instance.
  void RequestEnterActivity(int activityId, int instanceId);
};

}  // namespace kelm
