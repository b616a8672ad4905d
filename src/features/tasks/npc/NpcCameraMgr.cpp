/*
 * Moves the scene camera in front of one NPC and back again. Start locks the scene camera, saves
 * its place, moves the NPC models to a layer of their own and makes the camera draw that layer in
 * place of the actors' layer. LateUpdate then places the camera anew in each frame, and Stop
 * undoes the changes. The state is static; the component on the anchor node is there to receive
 * LateUpdate and to hold the tuning fields.
 */
#include "features/tasks/npc/NpcCameraMgr.h"

#include "config/tables/Npc.h"
#include "core/utility/Nodes.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/NPC.h"
#include "world/actors/NPCProperty.h"
#include "world/actors/Player.h"
#include "world/presentation/DisplayObject.h"
#include "world/presentation/LayerStatic.h"
#include "world/presentation/model/ActorRes.h"
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

constexpr float kCameraHeight = 1.9f;  // above the NPC's feet, whatever way it faces
constexpr float kNearClip = 0.1f;
constexpr float kNormalNearClip = 1.0f;
constexpr float kRowScale = 1000;  // the NPC row holds thousandths

uint32_t Bit(int layer) { return 1u << layer; }

Ref<Camera> GlowCamera(const Ref<Camera>& camera) {
  const auto child = camera->GetNode()->FindChild("__eg__");
  return child ? child->GetComponent<Camera>() : nullptr;
}

}  // namespace

COMPONENT(NpcCameraMgr, Component);

Ref<Camera> NpcCameraMgr::camera() { return SceneCameraMgr::Inst().camera(); }

void NpcCameraMgr::Start(const Ref<Actor>& npc) {
  const auto cam = camera();
  if (!npc || !cam) return;
  m_actor = npc;
  // The anchor node is made once and then switched on and off, so LateUpdate runs only between
  // Start and Stop.
  if (!_anchor) {
    _anchor = Node::Create("_NpcCameraMgr_");
    _anchor->AddComponent<NpcCameraMgr>();
  }
  _anchor->SetActive(true);
  SceneCameraMgr::Inst().SetLock(true);

  const auto node = cam->GetNode();
  initCameraPosition = node->LocalPosition();
  initCameraRotation = node->LocalRotation();
  cam->nearClip = kNearClip;
  // Actors left on layerActor vanish from view, while the NPCs stay visible because MoveNpcModels
  // puts them on layerActorUI.
  cam->cullingMask = (cam->cullingMask | Bit(LayerStatic::layerActorUI)) &
                     ~(Bit(LayerStatic::layerActor) | Bit(LayerStatic::EquipGlow) | Bit(LayerStatic::EquipGlowUI));
  if (const auto glow = GlowCamera(cam)) glow->cullingMask = 0;

  MoveNpcModels(LayerStatic::layerActorUI);
  RefreshPlates();

  isLooking = true;
  // The defaults are set first on each Start, so an NPC whose row holds 0 does not inherit the
  // last NPC's distance. A row value of 2500 gives 2.5.
  cameraDistance = CONST_INITDISTANCE;
  cameraViewPoint = CONST_INITVIEWPOINT;
  if (const auto property = npc->GetProperty<NPCProperty>()) {
    if (const auto row = property->config()) {
      if (row->cameraDistance != 0) cameraDistance = row->cameraDistance / kRowScale;
      if (row->cameraViewPoint != 0) cameraViewPoint = row->cameraViewPoint / kRowScale;
    }
  }
}

void NpcCameraMgr::LateUpdate() {
  const auto cam = camera();
  if (!isLooking || !cam || !m_actor) return;
  if (testMode) {
    cameraDistance = testDistance;
    cameraViewPoint = testViewPoint;
  } else {
    // While testMode is off the test fields follow the live values, so tuning starts from the
    // present view.
    testDistance = cameraDistance;
    testViewPoint = cameraViewPoint;
  }
  const Vec3 p = m_actor->GetPosition();
  const Vec3 f = m_actor->GetForwad();
  const auto node = cam->GetNode();
  // Only the level part of the facing is used. An NPC at the origin facing along z, with the
  // defaults, puts the camera at (0, 1.9, 2), looking at (0, 1.2, 0).
  node->SetLocalPosition({p.x + f.x * cameraDistance, p.y + kCameraHeight, p.z + f.z * cameraDistance});
  node->LookAt({p.x, p.y + cameraViewPoint, p.z});
}

void NpcCameraMgr::Stop() {
  // Without a Start before it there is no saved camera place to go back to, so nothing may be
  // restored.
  if (!isLooking) return;
  if (_anchor) _anchor->SetActive(false);
  SceneCameraMgr::Inst().SetLock(false);
  const auto cam = camera();
  if (cam) {
    if (const auto glow = GlowCamera(cam)) glow->cullingMask |= Bit(LayerStatic::EquipGlow);
    const auto node = cam->GetNode();
    node->SetLocalPosition(initCameraPosition);
    node->SetLocalRotation(initCameraRotation);
    cam->nearClip = kNormalNearClip;
    cam->cullingMask = (cam->cullingMask & ~Bit(LayerStatic::layerActorUI)) | Bit(LayerStatic::layerActor) |
                       Bit(LayerStatic::EquipGlow) | Bit(LayerStatic::EquipGlowUI);
  }
  m_actor = nullptr;
  isLooking = false;
  if (!cam) return;
  MoveNpcModels(LayerStatic::layerActor);
  RefreshPlates();
}

void NpcCameraMgr::MoveNpcModels(int layer) {
  for (const auto& npc : ActorMgr::Inst().GetActorList(enumSceneSpriteType::NPC)) {
    const auto& res = npc->GetRes();
    const auto body = res ? res->GetActorAsset(enumActorPos::BODY) : nullptr;
    // An NPC whose body model is not there yet is passed over and keeps its layer.
    if (body && body->transform()) Utility::SetChildLayer(npc->GetTransform(), layer);
  }
}

void NpcCameraMgr::RefreshPlates() {
  const auto refresh = [](const Ref<Actor>& actor) {
    if (actor && actor->GetTopInfo()) actor->GetTopInfo()->UpdateName();
  };
  refresh(ActorMgr::Inst().GetPlayerMain());
  for (const auto& player : ActorMgr::Inst().GetActorList(enumSceneSpriteType::REMOTEPLAYER)) refresh(player);
}

}  // namespace kelm
