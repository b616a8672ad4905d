// The timed activities.
#pragma once

#include <cstdint>

#include "base/Any.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Object.h"
#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class BagItem;

class ActivityMgr : public ISingleton<ActivityMgr> {
 public:
  enum class ActivityRetnType {
    ActivityOpen,
    DuplicateInfo,
    ActivityUI,
    ActivityNotify,
    DailyActivity,
    DailyActivityReward,
    ActivityTopInfo,
    DailyActivityState,
    WorldBossHp,
    CampWar,
    CampWarNotify,
    New,
    Count,
  };
  // The argument of UI_Activity. The manager reuses one for its own dispatches: read it during the call only.
  class ActivityRetnObj : public Object {
   public:
    ActivityRetnType type = ActivityRetnType::ActivityOpen;
    Any obj;
  };
  // The last state the server told of an activity, and the server time it came.
  struct ActivityData {
    uint32_t InitTime = 0;
    Ptr<ProtoBuf::NotifyActivityState> info;
  };
  // The camp war's ranking order: more score, more kills, fewer deaths, then the player's own camp.
  struct CampFightCmp {
    int Compare(const ProtoBuf::CampWarMember& x, const ProtoBuf::CampWarMember& y) const;
    int operator()(const Ptr<ProtoBuf::CampWarMember>& x, const Ptr<ProtoBuf::CampWarMember>& y) const;
  };

  static constexpr int kCampFightID = 530200017;
  static constexpr int kWarSceneId = 210105003;

  bool IsWorldBossNpc(int npcId) const;
  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
  void RequestActivityInfo(int id);
  void RequestKillingMapInfo(int mapId);
  bool HasKillingStone(bool showTips) const;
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

  // The camp war.

  bool IsInCampWarScene() const;
  void RequestToCampWarScene();
  void ResponseCampWar(const ProtoBuf::CampWarEnterRsp& reply);
  void RequestLeaveCampWar();
  void ResponseLeaveCampWar(const ProtoBuf::CampWarLeaveRsp& reply);
  void RequestCampWarInfo();
  void ResponseCampWarInfo(const ProtoBuf::CampWarInfoRsp& reply);
  void RequestCampScore();
  void CampWarNotify(const ProtoBuf::CampWarTotalScoreRefresh& reply);
  void CampWarFinishNotify(const ProtoBuf::CampWarFinishNotify& reply);
  void CampWarContinuousNotify(const ProtoBuf::CampWarContinuousKiLL& reply);

  // The ranking, sorted anew at each read.
  const List<Ptr<ProtoBuf::CampWarMember>>& CampWarMemberInfo();
  void SetCampWarMemberInfo(const List<ProtoBuf::CampWarMember>& members);
  const CampFightCmp& Cmp() const { return cmp; }
  // What the last war gave the player.
  const List<Ptr<BagItem>>& CampWarReward() const { return campWarReward; }

  // By activity id; an activity the server has not told of is missing.
  Dict<uint32_t, Ptr<ActivityData>> ActivityDataDict;
  Ptr<ProtoBuf::CampWarMember> myInfo;  // nothing before the first war's news
  int CampWarBrightScore = 0;
  int CampWarDarkScore = 0;
  int winCampID = 0;  // 1 Bright, 2 Dark, 0 none
  int rankID = 0;     // the player's place in the last war's top list

 private:
  void Dispatch(ActivityRetnType type);

  List<Ptr<ProtoBuf::CampWarMember>> campWarMemberInfo;
  List<Ptr<BagItem>> campWarReward;
  CampFightCmp cmp;
  Ptr<ActivityRetnObj> mRetnObj = New<ActivityRetnObj>();
};

}  // namespace kelm
