// The client's copy of the guild's timed activities: the goblin and spirit NPCs with their talk and their trackers,
// the lost-city battle between a guild of each camp (its tracker, score, badges, flag carrier, score board and
// awards), and the cloud train's ranks, reward and last result. It lives as long as the process and is never reset.
#pragma once

#include <cstdint>
#include <string>

#include "base/Delegate.h"
#include "base/Dict.h"
#include "base/List.h"
#include "config/Row.h"
#include "core/ISingleton.h"
#include "features/guild/GuildData.h"
#include "protocol/Activities.h"
#include "protocol/GuildAffairs.h"
#include "protocol/Instances.h"
#include "protocol/Welfare.h"

namespace kelm {

class Effect;
struct GuildDungeonboxConfig;
struct NpcNpcConfig;

class GuildActivity : public ISingleton<GuildActivity> {
 public:
  static constexpr uint32_t LostCityActivityId = 530200010;
  static constexpr const char* LFlag = "Scene/drop/drop_act_001";  // the light camp's flag
  static constexpr const char* DFlag = "Scene/drop/drop_act_002";  // the dark camp's flag

  // The act_type of an NPC's state, which names a row of the daily activities by its typeId.
  enum class ActivityType { Cloud = 5, Goblin = 6, Spirit = 7 };

  struct StateBox {
    uint32_t InitTime = 0;  // server seconds at its arrival
    ActNpcStateProto Info;
  };

  // A row of the goblin or spirit tracker: a monster, how many are down, how many are needed.
  struct TrackData {
    int Id = 0;
    int Current = 0;
    int Total = 0;
  };

  static GuildActivity& Instance();

  // --- Lookups.

  Ptr<ActNpcStateProto> GetNpcState(uint64_t npcId) const;
  // When the NPC's state arrived; 0 without one.
  uint32_t GetNpcInitTime(uint64_t npcId) const;
  // What the goblin says: to a leader of guild mates, to one of them, or to anyone else.
  std::string GetChatDialog(const Row<NpcNpcConfig>& npc) const;
  // How many of the player's team are in the scene and in the player's guild.
  int TeamSameGuildCount() const;
  // The badge over that actor's head, or nothing.
  Ptr<GuildData::BadgeData> ActivityGuildBadge(uint64_t actorId) const;
  // The reward box that the guild's cloud train score has reached.
  Row<GuildDungeonboxConfig> FindBoxConfig() const;

  // --- Activity NPC talk.

  void OnActivityTalkReq(uint32_t activityId, uint64_t npcId, int reply);
  // The answer to the question of the selected activity NPC, by the choice's place.
  void ActivityStartAnswer(int index);
  void ActivityStartFight(uint64_t npcActorId);
  void ActivityStartMoney(uint64_t npcActorId);

  // --- The cloud train.

  void UnionScoreRankReq();
  void UnionPersonScoreRankReq();
  void UnionFetchScoreRewardReq();

  // --- The lost city.

  void ActivityLostCitySendZone(uint32_t zoneId);
  void ActivityLostCityInfoReq();
  void ActivityLostCityGetAwardsReq(uint32_t exchangeId, uint32_t operate);
  uint64_t CurrentFlagCid() const { return m_flagCid; }
  // Hangs the flag on the carrier, moving it from whoever carried it before.
  void SetCurrentFlagCid(uint64_t cid);
  void AddActorFlag(uint64_t cid);
  // Makes the one flag anew from that path, letting go of any other.
  Ref<Effect> BuildFlagSpriteL(const std::string& path);
  void DisposeFlagSpriteL();
  bool HasFlag() const;

  // --- Replies.

  void OnActivityNotifyNpcState(const ActivityNotifyNpcState& reply);
  void OnActivityNotifyNpcDie(const ActivityNotifyNpcDie& reply);
  void OnActivityTalkRsp(const ActivityTalkRsp& reply);
  void OnUnionScoreRankRsp(const Union_UnionScoreRankRsp& reply);
  void OnUnionPersonScoreRankRsp(const Union_CharScoreRankRsp& reply);
  void OnUnionFetchScoreRewardRsp(const Union_FetchScoreRewardRsp& reply);
  void OnActivityLostCityTrack(const ActivityLostCityTrackNotify& reply);
  void OnActivityLostCityInfoRsp(const ActivityLostCityInfoRsp& reply);
  void OnActivityLostCityScoreChange(const ActivityLostCityScoreChange& reply);
  void OnActivityLostCityInfoChange(const ActivityLostCityInfoChange& reply);
  void OnActivityLostCityConvoyNotify(const ActivityLostCityConvoyNotify& reply);
  void OnActivityLostCityAwardsUpdate(const ActivityLostCityAwardsUpdate& reply);
  void OnCGOperateLimitAddStageRsp(const CGOperateLimitAddStageRsp& reply);
  void OnCGOperateLimitStageUpdateRsp(const CGOperateLimitStageUpdateRsp& reply);
  void OnCGOperateLimitStageDelRsp(const CGOperateLimitStageDelRsp& reply);

  // --- State.

  Row<NpcNpcConfig> CurrentNpcConfig;  // of the last talk request
  Dict<uint64_t, StateBox> StateDict;  // by NPC actor id
  // The last ranks of the cloud train, guilds and members; nothing before they came.
  Ptr<Union_UnionScoreRankRsp> GuildScoreData;
  Ptr<Union_CharScoreRankRsp> PersonScoreData;
  DupCloudResultProto CloudResultData;  // the last result of the cloud train
  Delegate<void()> CloudTrainReFresh;   // the open cloud train window's
  // The lost city: nothing of a kind before its first message.
  Ptr<ActivityLostCityScoreChange> LostCityScore;
  ActivityLostCityInfoChange LostCityInfo;  // the guild of each camp
  Ptr<ActivityLostCityInfoRsp> ActivityLostCityRankInfo;
  Ptr<ActivityLostCityAwardsUpdate> ActivityLostCityAwardsData;
  bool LostCityActivityIsOpen = false;
  uint32_t CurrentFlagCamp = 0;  // of the carried flag: 1 light, 2 dark
  bool ManualAward = false;      // the player asked for the awards, and the answer has not come
  List<TrackData> GoblinTrackData;
  List<TrackData> SpiritTrackData;

 private:
  void SendTalk(uint64_t npcId, int reply);
  // Shows entry k of the talking NPC's dialogue on the NPC window's message board.
  void ShowText(int index) const;
  void UpdateNpcTimeState(uint64_t npcId) const;
  List<TrackData>* TrackOf(int type, int& trackerId);

  uint64_t m_flagCid = 0;
  Ref<Effect> FlagSpriteL;  // on the carrier, or none
};

}  // namespace kelm
