/*
 * Borrows the scene camera to show a treasure's area from a distance. OnShown saves the camera's
 * mask and the view distance scale before changing them, and OnHidden puts them back, so the two
 * must come in pairs. In between, UpdateCamera takes the area's point, the map's distance and the
 * area's angles and places the camera from them.
 */
#include "features/mounts/treasure/windows/TreasureArea.h"

#include <cmath>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Area.h"
#include "core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/mounts/treasure/TreasureMgr.h"
#include "world/presentation/Stage.h"
#include "world/presentation/layerCullDistances.h"
#include "world/scene/SJO.h"
#include "world/scene/SceneJsonItem.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kStageAway = 99999;
// The preview covers the left 77 percent of the screen's width and leaves the rest free.
constexpr Rect kPreviewViewport{0, 0, 0.77f, 1};
constexpr Rect kFullViewport{0, 0, 1, 1};

}  // namespace

COMPONENT(TreasureArea, Component);

// While shown, no actor stays in view and the orbit stands still.
void TreasureArea::OnShown() {
  SceneCameraMgr::Inst().SetLock(true);
  if (const Ref<Stage> stage = Stage::inst()) stage->set_pos(Vec3(kStageAway));
  cameraInfo = layerCullDistances::GetViewDistScale();
  layerCullDistances::SetViewDistScale(1);
  areaCamera = SceneCameraMgr::Inst().camera();
  // Without a camera the earlier changes still stand; OnHidden undoes them and skips the camera's
  // part.
  if (!areaCamera) return;
  cullingmask = areaCamera->cullingMask;
  areaCamera->cullingMask = kCullingMask;
}

void TreasureArea::OnHidden() {
  layerCullDistances::SetViewDistScale(cameraInfo);
  if (areaCamera) {
    areaCamera->viewport = kFullViewport;
    areaCamera->cullingMask = cullingmask;
  }
  if (const Ref<Stage> stage = Stage::inst()) stage->set_pos(Vec3(0));
  areaCamera = nullptr;
  // The camera's position and angles are not restored above. The lock opens before renderNow,
  // because a locked orbit stands still.
  SceneCameraMgr::Inst().SetLock(false);
  SceneCameraMgr::Inst().renderNow();
}

void TreasureArea::UpdateCamera(int treasureID, const Ptr<BagItem>& gid) {
  if (treasureID == 0) return;
  const auto placed = SceneJsonMgr::Inst().GetArea(treasureID);
  if (!placed || !placed->data || placed->data->point.IsEmpty()) {
    Log::Error("The map places no area {0}", TreasureMgr::Inst().TreasureID());
    return;
  }
  origin = sjo::asVector3(placed->data->point.First());
  // Without a map the distance of quality 1 is used.
  distance =
      static_cast<float>(gid ? TreasureMgr::GetCameraDistanceByGid(gid) : TreasureMgr::GetCameraDistanceByGid(1));
  const auto row = ConfigMgr::GetAreaAreaCfg(treasureID);
  if (row && gid && !row->treaRotation.empty()) {
    const auto parts = Split(row->treaRotation, ',');
    std::optional<float> angles[3];
    for (size_t i = 0; i < 3 && i < parts.size(); ++i) angles[i] = ParseFloat(Trim(parts[i]));
    // All three angles must parse: "30, 45, 0" gives (30, 45, 0), while "30, 45" is logged and the
    // previous angles stay.
    if (parts.size() >= 3 && angles[0] && angles[1] && angles[2]) {
      rotationVector3 = Vec3(*angles[0], *angles[1], *angles[2]);
    } else {
      Log::Error("Area {0} has a bad camera angle for its treasure", treasureID);
    }
  }
  // Must follow the steps above, as it reads origin, distance and rotationVector3.
  SetCameraInfo();
  if (areaCamera) areaCamera->viewport = kPreviewViewport;
}

void TreasureArea::SetCameraInfo() {
  if (!areaCamera) return;
  areaCamera->GetNode()->SetPosition(DiscountPos());
}

// The camera stands `distance` behind the area's point along its view, and looks at it.
Vec3 TreasureArea::DiscountPos() {
  const Ref<Node> node = areaCamera->GetNode();
  // The camera is first turned and put on the point itself, so that the centre is measured from
  // there. With origin (10, 0, 10), a view along +z and distance 5, the centre is (10, 0, 15) and
  // the mirrored result (10, 0, 5). Needs areaCamera, which SetCameraInfo checks.
  node->SetEuler(rotationVector3);
  node->SetPosition(origin);
  center = GetCameraCenterPositionByDistance(areaCamera, distance);
  return 2.0f * origin - center;
}

Vec3 TreasureArea::GetCameraCenterPositionByDistance(const Ref<Camera>& camera, float d) {
  corners = GetCameraFovPositionByDistance(camera, d);
  Vec3 sum(0);
  for (const Vec3& corner : corners) sum += corner;
  // The sideways and upward offsets of the four corners cancel out, so the mean is the point d
  // ahead of the camera, whatever its field of view or aspect.
  return sum / 4.0f;
}

std::array<Vec3, 4> TreasureArea::GetCameraFovPositionByDistance(const Ref<Camera>& camera, float d) {
  const Ref<Node> node = camera->GetNode();
  // Half the height of the view at distance d: 60 degrees and d = 10 give about 5.77. The corners
  // run upper left, upper right, lower left, lower right.
  const float h = std::tan(camera->fieldOfView / 2 * kRadiansPerDegree) * d;
  const float w = h * camera->Aspect();
  const Vec3 p = node->Position(), right = node->Right(), up = node->Up(), forward = node->Forward();
  return {p - right * w + up * h + forward * d, p + right * w + up * h + forward * d,
          p - right * w - up * h + forward * d, p + right * w - up * h + forward * d};
}

}  // namespace kelm
