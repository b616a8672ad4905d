// The guild's battle for the flag.
#pragma once

#include <string>

#include "config/Row.h"
#include "core/ISingleton.h"
#include "features/guild/GuildData.h"
#include "protocol/Activities.h"
#include "protocol/GuildAffairs.h"
#include "protocol/Instances.h"

namespace kelm {

struct NpcNpcConfig;

class GuildActivity : public ISingleton<GuildActivity> {
 public:
  static constexpr uint32_t LostCityActivityId = 530200010;

  // How many members of the player's team are in the player's guild.
  int TeamSameGuildCount() const;
  // The guild activity at that NPC actor: its fight, or its money round.
  void ActivityStartFight(uint64_t npcActorId);
  void ActivityStartMoney(uint64_t npcActorId);
  void UnionScoreRankReq();
  Ptr<ActNpcStateProto> GetNpcState(uint64_t npcId) const;
  // What the NPC says of the running activity.
  std::string GetChatDialog(const Row<NpcNpcConfig>& npc) const;
  uint32_t GetNpcInitTime(uint64_t npcId) const;
  // The answer to the question of the activity's NPC, by the choice's place.
  void ActivityStartAnswer(int index);
  Ptr<GuildData::BadgeData> ActivityGuildBadge(uint64_t actorId) const;
  static GuildActivity& Instance();
  void ActivityLostCitySendZone(uint32_t zoneId);
  // The cloud train's rankings of guilds and of members, and its score reward.
  void OnUnionScoreRankRsp(const Union_UnionScoreRankRsp& reply);
  void OnUnionPersonScoreRankRsp(const Union_CharScoreRankRsp& reply);
  void OnUnionFetchScoreRewardRsp(const Union_FetchScoreRewardRsp& reply);
  uint64_t CurrentFlagCid() const;
  void AddActorFlag(uint64_t cid);
  void DisposeFlagSpriteL();

  ActivityLostCityInfoChange LostCityInfo;
  bool LostCityActivityIsOpen = false;
  // The last ranks of the cloud train, guilds and members; nothing before they came.
  Ptr<Union_UnionScoreRankRsp> GuildScoreData;
  Ptr<Union_CharScoreRankRsp> PersonScoreData;
  // The last result of the cloud train.
  DupCloudResultProto CloudResultData;
};

}  // namespace kelm
