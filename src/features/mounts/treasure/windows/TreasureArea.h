// The treasure window's preview of a map's area: while it is shown it takes the scene camera, points it at the area
// from the map's angles and distance, and films no actors on the left part of the screen; hidden, it gives all of
// that back.
#pragma once

#include <array>

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace kelm {

class BagItem;
class Camera;

class TreasureArea : public Component {
 public:
  static constexpr uint32_t kCullingMask = 645918230;

  void UpdateCamera(int treasureID, const Ptr<BagItem>& gid);
  void SetCameraInfo();
  Vec3 DiscountPos();
  Vec3 GetCameraCenterPositionByDistance(const Ref<Camera>& camera, float distance);
  std::array<Vec3, 4> GetCameraFovPositionByDistance(const Ref<Camera>& camera, float distance);

  Ref<Camera> areaCamera;
  float distance = 100;
  Vec3 rotationVector3{0};
  Vec3 origin{0};
  std::array<Vec3, 4> corners{};
  Vec3 center{0};
  uint32_t cullingmask = ~0u;
  float cameraInfo = 1;  // the view-distance scale before the preview

 private:
  void OnShown() override;
  void OnHidden() override;
};

}  // namespace kelm
