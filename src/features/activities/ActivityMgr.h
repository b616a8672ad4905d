// The client's copy of the timed world activities: the state of each by id, entering and leaving one, the activity
// queue, which activity an instance belongs to, and the hunt, the world boss and the camp war, which have files of
// their own. Every change is told with UI_Activity and an ActivityRetnObj.
#pragma once

#include <cstdint>
#include <string>

#include "base/Any.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Math.h"
#include "base/Object.h"
#include "base/Ptr.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class BagItem;

// Ids of the activity table that the client knows by name.
enum class enumActivityDaily { Killing = 530200001, WorldBoss = 530200009 };

class ActivityMgr : public ISingleton<ActivityMgr>, public IModule {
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
  // One entry of the state table: the last state the server told, and when it came.
  struct ActivityData : Object {
    uint32_t InitTime = 0;  // server seconds since 1970
    Ptr<ProtoBuf::NotifyActivityState> info;

    // What is left of `leftTime` at that server time; 0 once it has run out.
    uint32_t LeftSeconds(uint32_t now) const;
  };
  // Where the server last placed the boss of a tracked activity.
  struct BossInfo : Object {
    int activityID = 0;
    int bossId = 0;  // as the first report of the activity named it
    int mapId = 0;
    Vec3 pos = kZero;
    bool read_pos = false;  // false when only the map is known
  };
  // The camp war's ranking order: more score, more kills, fewer deaths, then the player's own camp.
  struct CampFightCmp {
    int Compare(const ProtoBuf::CampWarMember& x, const ProtoBuf::CampWarMember& y) const;
    int operator()(const Ptr<ProtoBuf::CampWarMember>& x, const Ptr<ProtoBuf::CampWarMember>& y) const;
  };

  static constexpr int kCampFightID = 530200017;
  static constexpr int kWarSceneId = 210105003;
  static constexpr int kDefaultInfoId = 530200002;
  static constexpr int kWorldBossNpc = 240120936;

  ActivityMgr();

  bool Init() override;
  bool Reset() override;
  bool UnInit() override;

  // The state table.

  // Stores one state. States of the login batch wait for the main screen before they are told.
  void ActivityNotify(const ProtoBuf::NotifyActivityState& state, bool FirstLogin);
  void ActivityFirstNotify(const ProtoBuf::ActivityLoginNotify& notice);
  // The entry of that activity, or nothing before its first state.
  Ptr<ActivityData> GetActivityData(int activityId) const;
  const Dict<uint32_t, Ptr<ActivityData>>& ActivityDataDict() const { return activityDataDict; }

  void RequestActivityInfo(int id);
  void ResponseActivityInfo(const ProtoBuf::Activity_InfoRsp& reply);

  // Asks the server to enter that activity's instance; the checks come before.
  void RequestEnterActivity(int activityId, int instanceId);
  void ResponseEnterActivity(const ProtoBuf::EnterActivityRsp& reply);
  void RequestLeaveActivity();
  void ResponseLeaveActivity(const ProtoBuf::LeaveActivityRsp& reply);

  // The daily activity that an instance or an instance group belongs to, or 0.
  int GetActivityIDFromInstance(int instanceId) const;
  int GetActivityIDFromInstanceGroup(int groupId) const;

  // The activity queue. No command carries its replies yet, so only the requests reach the server.
  void RequestJoinQueue();
  void RequestLeaveQueue();
  void ResponseJoinQueue(const ProtoBuf::Duplicate_JoinQueueRsp& reply);
  void ResponseLeaveQueue(const ProtoBuf::Duplicate_LeaveQueueRsp& reply);
  void JoinQueueNotify(const ProtoBuf::Duplicate_NotifyJoinQueueRsp& reply);
  void LeaveDuplicateNotify(const ProtoBuf::Duplicate_NotifyLeaveRsp& reply);
  bool isInQueue() const { return inQueue; }

  // What an instance tells of its run.
  void UpdateExploitNotify(const ProtoBuf::Duplicate_UpdateExploitRsp& notice);
  void CampNumNotify(const ProtoBuf::Duplicate_NotifyCampNumRsp& notice);

  // The NPC dialog's world-boss strip answers for no NPC.
  bool IsWorldBossNpc(int npcId) const;
  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);

  // The Reaver hunt.

  void RequestKillingInfo();
  void ResponseKillingInfo(const ProtoBuf::ActivitySonOfKillingInfoRsp& reply);
  // Asks where the boss of that activity stands.
  void RequestKillingMapInfo(int activityId);
  void ResponseKillingMapInfo(const ProtoBuf::ActivitySonOfKillingTrackRsp& reply);
  void KillingMapNotify(const ProtoBuf::ActivitySonOfKillingTrackNotify& notice);
  // The tracked bosses by activity id.
  const Dict<int, Ptr<BossInfo>>& BossInfoList() const { return bossInfoList; }
  // The player carries the killing stone; with `showTips` the refusal is said first.
  bool HasKillingStone(bool showTips) const;
  // The hunt runs and its boss is on the player's map.
  bool VerifyKillingActivity() const;
  // Asks where the hunt's target is; the answer opens the map window on it.
  void KillingPosRequest();
  void KillingPosResponse(const ProtoBuf::ActivitySonOfKillingPosInfoRsp& reply);
  void KillingVictory(const ProtoBuf::ActivitySonOfKillingVictory& notice);
  void KillingBossDesdNotify(const ProtoBuf::SonOfKillingBossDeadNotify& notice);

  // The world boss.

  // The first world-boss row of the activity table, or 0.
  int WorldBossActivityId() const;
  void RequestWorldBoss();
  void RequestActivityTopInfo(uint32_t activityId);
  void ActivityTopInfoRetn(const ProtoBuf::ActivityTopListRsp& reply);
  void ActivityWorldBossNotify(const ProtoBuf::ActivityChaosDragonDropHpBocrast& notice);
  // The player's own ranking line; a made-up last line until the server sends one.
  Ptr<ProtoBuf::JoinPlayerInfo> MyWorldBossData();
  const List<Ptr<ProtoBuf::JoinPlayerInfo>>& WorldBossList() const { return worldBossList; }
  // The last HP broadcast, while the player is still on the map where it came; else nothing.
  Ptr<ProtoBuf::ActivityChaosDragonDropHpBocrast> WorldBossHp() const;
  int WorldBossNpc() const { return kWorldBossNpc; }

  // The notice of a big boss that comes to a city.
  void OnBossComing(const ProtoBuf::ActivityCityBigBossAppear& notice);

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

  // Constant ids whose values name the skills of the plague's two sides.
  List<int> surviveSkillIDs;
  List<int> infectionSkillIDs;
  int activityID = 0;  // of the hunt's info request; 0 for the hunt itself
  int InjectNum = 0;
  int SurviveNum = 0;
  bool IsKillingActivity = false;
  int kKillingStone = 0;

  // The world boss.
  Ptr<ProtoBuf::ChaoDragonInfoProto> worldBossInfo;  // nothing before an info reply that names it
  bool isGetWorldBoss = false;
  Ptr<ProtoBuf::JoinPlayerInfo> myWolrdBossData;
  List<Ptr<ProtoBuf::JoinPlayerInfo>> worldBossList;
  std::string KillBossPlayer;
  Ptr<ProtoBuf::ActivityChaosDragonDropHpBocrast> worldBossHp;
  uint32_t bossHpZeroTime = 0;
  int BossSceneID = 0;

  Ptr<ProtoBuf::CampWarMember> myInfo;  // nothing before the first war's news
  int CampWarBrightScore = 0;
  int CampWarDarkScore = 0;
  int winCampID = 0;  // 1 Bright, 2 Dark, 0 none
  int rankID = 0;     // the player's place in the last war's top list

 private:
  void Dispatch(ActivityRetnType type);
  void Dispatch(ActivityRetnType type, Any payload);

  Dict<uint32_t, Ptr<ActivityData>> activityDataDict;
  bool inQueue = false;
  template <class Track>
  void StoreBoss(const Track& track);

  Dict<int, Ptr<BossInfo>> bossInfoList;
  List<Ptr<ProtoBuf::CampWarMember>> campWarMemberInfo;
  List<Ptr<BagItem>> campWarReward;
  CampFightCmp cmp;
  Ptr<ActivityRetnObj> mRetnObj = New<ActivityRetnObj>();
};

}  // namespace kelm
