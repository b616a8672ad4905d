// A placement record bound to its table row. To read `conf`, include the row's table group.
#pragma once

#include "config/Row.h"
#include "world/scene/SceneJsonItem.h"

namespace kelm {

// Declared without their columns, so that this header does not pull in the tables.
struct AreaAreaConfig;
struct AreaPathConfig;
struct AudioUiConfig;
struct BlockBlockConfig;
struct MonsterMonsterConfig;
struct NpcNpcConfig;
struct TeleportBornConfig;
struct TeleportTeleportConfig;
struct ThingCollectConfig;
struct ThingThingConfig;

// SceneJsonMgr finds the binding of a record by comparing `data` with that record, not by id, as
// several records may share one. Change the record in place; a replaced `data` would no longer be
// found through the scene's list.
template <class Config, class Record>
struct SJO {
  Row<Config> conf;
  Ptr<Record> data;
};

using PlacedMonster = SJO<MonsterMonsterConfig, Jmonster>;
using PlacedNpc = SJO<NpcNpcConfig, Jnpc>;
using PlacedTeleporter = SJO<TeleportTeleportConfig, Jteleporter>;
using PlacedBorn = SJO<TeleportBornConfig, Jborn>;
using PlacedCollect = SJO<ThingCollectConfig, Jcollect>;
using PlacedThing = SJO<ThingThingConfig, Jthing>;
using PlacedPath = SJO<AreaPathConfig, Jpath>;
using PlacedArea = SJO<AreaAreaConfig, Jarea>;
using PlacedBlock = SJO<BlockBlockConfig, Jblock>;
using PlacedAudio = SJO<AudioUiConfig, Jaudio>;

}  // namespace kelm
