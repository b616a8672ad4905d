// The view of one model slot: a camera of its own, four masks around what may be seen, and a platform.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/models/ModelPosInfo.h"

namespace kelm {

class Camera;
class CommonLoaderScript;

class UIModelItemUI : public Component {
 public:
  void SetData(const Ptr<ModelPosInfo>& data);

  Ref<Camera> modelCamera;
  Ref<Node> modelParent;
  Ref<Node> platformObj;
  Delegate<void()> calllback;  // Each time the platform has loaded.

 private:
  void OnStarted() override;
  void LateUpdate() override;
  void OnHidden() override;
  void OnDestroyed() override;

  void ShowPlatform();
  void PlatformLoaded();
  void FitCamera();
  void tryUpdateGlowCamSize();
  void PlaceMasks();
  Vec2 ToSlotSpace(Vec3 interfacePoint) const;

  Ref<CommonLoaderScript> load;
  Ptr<ModelPosInfo> mData;
};

// The root of the template that has the slots.
class UIModelToTextureObj : public Component {
 public:
  Ref<Camera> topUICamera;  // Draws the windows that lie above the models.
  List<Ref<UIModelItemUI>> modelItems;
};

}  // namespace kelm
