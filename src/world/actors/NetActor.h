// Writes what the server says of players and creatures into their records.
#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "protocol/Forward.h"
#include "protocol/World.h"

namespace kelm {

class Actor;
class MonsterProperty;
class NPCProperty;
class PlayerProperty;
class RemotePlayerProperty;
class SkillData;
class SummonProperty;

namespace NetActor {

// The entries of a creature batch. The actors exist, and monsters and NPCs have their rows.
void SetNetData(const CreaturesCreateData::Player& data, RemotePlayerProperty& record);
void SetNetDataMonster(const CreaturesCreateData::Monster& data, MonsterProperty& record, const Ref<Actor>& actor);
void SetNetDataNPC(const CreaturesCreateData::Npc& data, NPCProperty& record, const Ref<Actor>& actor);
void SetNetDataSummon(const CreaturesCreateData::Summon& data, SummonProperty& record);
void UpdatePlayerKillValue(uint64_t characterId, uint32_t value);

// Enters the world, and asks for the equipment.
void SetPlayerClientInfo(const PlayerClientInfo& info, PlayerProperty& record, SkillData& skills);
void GetPlayerEquip();
// Stores the equipment, and asks for everything else.
void GetPlayerEquipRes(const PlayerEquipInfoRet& reply, PlayerProperty& record);
void PlayerEquipUpdateRet(const ProtoBuf::PlayerEquipUpdateRet& reply, PlayerProperty& record);
void PlayerEquipDelNotifyRtn(const PlayerEquipDelNotify& notice, PlayerProperty& record);

}  // namespace NetActor
}  // namespace kelm
