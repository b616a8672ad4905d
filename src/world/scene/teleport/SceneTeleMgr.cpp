#include "world/scene/teleport/SceneTeleMgr.h"

#include "config/ConfigMgr.h"
#include "config/tables/Audio.h"
#include "engine/scene/Clock.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/teleport/SceneTeleport.h"

namespace kelm {
namespace {

constexpr double kRestSeconds = 1;

}  // namespace

void SceneTeleMgr::InitScene(const Ptr<SceneJsonItem>& json) {
  for (const Ptr<SceneTeleport>& teleporter : m_teles) teleporter->Destroy();
  m_teles.Clear();
  if (!json) return;

  for (const Ptr<Jteleporter>& record : json->teleporter.Reversed()) {
    const Ptr<PlacedTeleporter> placed = SceneJsonMgr::Inst().GetTele(record->id);
    if (placed) m_teles.Add(New<SceneTeleport>())->SetTele(placed);
  }
  for (const Ptr<Jaudio>& sound : json->audio.Reversed()) {
    AudioMgr::Inst().PlayeEffectScene(sound, ConfigMgr::GetAudioUiCfg(sound->id));
  }
}

void SceneTeleMgr::Update() {
  for (const Ptr<SceneTeleport>& teleporter : m_teles) teleporter->updateLabel();
}

bool SceneTeleMgr::CheckTransMap(Vec3 v) {
  if (teleId != 0 && Clock::RealTime() - teleTime < kRestSeconds) return false;
  for (const Ptr<SceneTeleport>& teleporter : m_teles) {
    if (!teleporter->Reaches(v)) {
      teleporter->isNear(v);  // shows or hides its label
      continue;
    }
    // A walk to someone or somewhere on this map may pass over a teleporter: it does not carry the player off. One
    // that ends on the teleporter, as a tap on its place or its name on the map sends her, is taken on by it.
    const MapFindCross& walk = MapFindCross::Inst();
    if (walk.WalksWithinTheMap() && !teleporter->Reaches(walk.targetPoint)) continue;
    teleId = teleporter->toMapId;
    teleTime = Clock::RealTime();
    // Asked before the transfer is sent: a player who may not travel stays where he is.
    const Ref<Player> player = ActorMgr::Inst().GetPlayerMain();
    if (!player || !player->canTransMap()) return false;
    teleporter->isNear(v);
    return true;
  }
  return false;
}

}  // namespace kelm
