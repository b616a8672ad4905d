/*
 * Keeps a downward-looking camera above the main player and a map picture at a fixed distance
 * below that camera. SetCameraRect fits the viewport, the masks and the background to the frame.
 * LoadTexture creates the picture's node and stores the map's size, onTexRes fills the node once
 * the image is there, and UpdateCamera uses that size in every LateUpdate to hold the camera
 * inside the map.
 */
#include "hud/minimap/MiniMap.h"

#include "config/tables/Map.h"
#include "core/GlobalSettings.h"
#include "core/events/GameEvent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/DepthMask.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/TextureSprite.h"
#include "features/activities/ActivityMgr.h"
#include "hud/minimap/MapPicture.h"
#include "resources/ResMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "update/preload/ResLoadLsnMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/presentation/LayerStatic.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(MiniMap, Component,
          FIELDS(bgItem, root, bg, masks, miniCamera, ViewOffsetPixel, viewScale, centerOffset, growWidth,
                 CameraHeightOffset));

constexpr float kPictureBelowCamera = 300;
constexpr float kFarClipSpare = 100;
constexpr float kEdgeMargin = 19;
constexpr float kMaskSize = 2.2f;
constexpr int kMsgInPlane = 100754;

void MiniMap::OnStarted() {
  if (!miniCamera) miniCamera = GetNode()->GetComponentInChildren<Camera>(Inactive::Include);
  // SetCameraRect multiplies this starting size by viewScale, so it has to be read first. Scaling
  // the camera's current size instead would add up with each call.
  initialSize = miniCamera->orthographicSize;
  miniCamera->GetNode()->SetEuler({90, 0, 0});
  bgItem->clicked += {this, &MiniMap::bgItem_OnClick};
  SetCameraRect();
}

void MiniMap::SetCameraRect() {
  // The frame is measured in design units, so the screen is converted to them first: the axis with
  // room to spare grows and the other keeps its design length. For a design of 1000 by 500, a
  // screen of 1500 by 500 gives a width of 1500 and a height of 500.
  const float design = static_cast<float>(GlobalSettings::GameWidth) / GlobalSettings::GameHeight;
  const float screen = static_cast<float>(Screen::Width()) / Screen::Height();
  const float width =
      design > screen ? GlobalSettings::GameWidth : std::trunc(screen / design * GlobalSettings::GameWidth);
  const float height =
      design > screen ? std::trunc(design / screen * GlobalSettings::GameHeight) : GlobalSettings::GameHeight;

  const Vec3 box = bgItem->GetNode()->GetComponent<BoxCollider>()->size;
  const float inset = static_cast<float>(ViewOffsetPixel);
  // Fractions of the screen, measured back from its far edge on both axes. With a box of 200, an
  // inset of 5 and a width of 1000, x is 0.805 and the width 0.19, so the view ends at 0.995 and
  // leaves the inset free.
  miniCamera->viewport = {1 - (box.x - inset) / width, 1 - (box.y - inset) / height, (box.x - 2 * inset) / width,
                          (box.y - 2 * inset) / height};
  miniCamera->orthographicSize = initialSize * viewScale;

  root->SetLocalPosition({-centerOffset, -centerOffset, 0});
  const float size = miniCamera->orthographicSize;
  // How far the masks stand from the centre: a camera size of 50 with the default offset 88, scale
  // 1 and growth 2 gives 50 + 44 + 2 = 96. Only the first four masks have a place, one on each
  // side; further ones are just resized.
  const float away = size + centerOffset * viewScale * 0.5f + growWidth;
  const Vec3 places[] = {{away, 0, 0}, {0, -away, 0}, {-away, 0, 0}, {0, away, 0}};
  for (int i = 0; i < masks.Count(); ++i) {
    masks[i]->SetSize({kMaskSize * size, kMaskSize * size});
    if (i < 4) masks[i]->GetNode()->SetLocalPosition(places[i]);
  }
  bg->SetLocalScale({viewScale, viewScale, viewScale});
}

void MiniMap::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::SceneLoad, {this, &MiniMap::LoadCallback});
  LoadTexture();
}

void MiniMap::LoadCallback(const Any&) { LoadTexture(); }

void MiniMap::LoadTexture() {
  // The picture goes with its scene, so a new one is needed whenever it is gone, even for the same map again.
  const int scene = SceneMgr::Inst().m_sceneID;
  if (obj) return;
  const Row<MapMapConfig> map = ConfigMgr::GetMapMapCfg(scene);
  if (!map) return;
  mapheight = map->mapHeight;
  mapwidth = map->mapWide;
  obj = Node::Create("MinimapTexture");
  // The node is laid flat to face the camera. Its height here is provisional, as UpdateCamera sets
  // it again each time it moves the camera.
  obj->SetLocalPosition({0, miniCamera->GetNode()->Position().y - kPictureBelowCamera, 0});
  spriteTex = obj->AddComponent<TextureSprite>();
  obj->SetLocalEuler({90, 0, 0});
  obj->SetLayer(LayerStatic::minimap);
  const std::string path = "UI/Texture/curMap/" + map->mapResources;
  ResLoadLsnMgr::Inst().AddResPath(path, 1);
  // A picture that is loaded already is handed over at once, so the scene is noted first.
  lastScene = scene;
  ResMgr::Inst().Load(ABType::Texture, path, {this, &MiniMap::onTexRes});
}

void MiniMap::onTexRes(const std::string&, const Any& resource) {
  // The node can be gone by the time the image arrives, because it goes with its scene.
  if (!spriteTex) return;
  ConfigMgrEx::SetMiniMapTexture(ConfigMgr::GetMapMapCfg(lastScene), spriteTex, As<Texture>(resource));
}

void MiniMap::LateUpdate() { UpdateCamera(); }

void MiniMap::UpdateCamera() {
  const Ref<Player> player = ActorMgr::Inst().GetPlayerMain();
  if (!player) return;
  const Vec3 at = player->GetPosition();
  // On a map narrower than the margins the bounds cross; the middle of the map is then the only place.
  const auto clamp = [](float value, float low, float high) {
    return low > high ? (low + high) / 2 : std::clamp(value, low, high);
  };
  // On a map 200 wide a player at x = 5 leaves the camera at 19. On one 30 wide the bounds would
  // be 19 and 11, which std::clamp does not allow, so the camera stays at 15.
  const Vec3 place{clamp(at.x, kEdgeMargin, mapwidth - kEdgeMargin), at.y,
                   clamp(at.z, kEdgeMargin, mapheight - kEdgeMargin)};
  const Ref<Node> camera = miniCamera->GetNode();
  camera->SetPosition(place + CameraHeightOffset);
  // The far plane is only ever raised, and with some spare so that a climbing player does not
  // force a change at each step. A player at height 50 with the default offset needs 360, so a far
  // plane of 300 becomes 460.
  const float deepest = at.y + CameraHeightOffset.y + kPictureBelowCamera;
  if (miniCamera->farClip < deepest) miniCamera->farClip = deepest + kFarClipSpare;
  if (obj) {
    Vec3 picture = obj->Position();
    // Only the height follows the camera; x and z stay, so the camera glides over a picture that
    // lies still.
    picture.y = camera->Position().y - kPictureBelowCamera;
    obj->SetPosition(picture);
  }
}

void MiniMap::bgItem_OnClick() {
  ActivityMgr& activities = ActivityMgr::Inst();
  // The order decides who gets the click: a killing activity takes it even in a plane, and the map
  // window opens only when neither case holds.
  if (activities.VerifyKillingActivity()) return activities.KillingPosRequest();
  if (GameData::playerProperty()->plane_id != 0) return AlertMgr::Inst().Show(AlertType::MSG, kMsgInPlane);
  UIMgr::Inst().Open(WinID::MapUI);
}

}  // namespace kelm
