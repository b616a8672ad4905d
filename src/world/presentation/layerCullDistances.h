// Makes its camera the scene camera's kind, and sets how far it sees each layer.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Camera;

class layerCullDistances : public Component {
 public:
  struct CameraCull {
    int layer = 0;
    std::string tag;  // A note for the map's author.
    float distance = 0;
  };

  static Ref<layerCullDistances> Current();
  // The scale and the limit outlast scenes.
  static void SetViewDistScale(float scale);
  static float GetViewDistScale();
  static void SetViewMaxDist(float distance);
  static void showcam(bool on);

  void SetCull();

  List<CameraCull> culls;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

  Ref<Camera> m_cam;
  float m_farClipDist = -1;  // As the map has it.
};

}  // namespace kelm
