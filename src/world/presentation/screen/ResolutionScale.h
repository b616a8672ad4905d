// Has the scene drawn at a fraction of the resolution. Its own camera, a child of the scene's, stretches that picture
// over the screen and draws the scene's labels on top, sharp.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Camera;
class Material;
class RenderTarget;
class Shader;
class Template;

class ResolutionScale : public Component {
 public:
  // 1 is the full resolution.
  static void Enable(int divisor);
  static int Divisor() { return scale; }

  Ptr<Material> blitMat;
  Ptr<Shader> firstScene;  // Draws the labels in the small picture.

 private:
  static void open();
  static void close();
  static void onSceneLoadCmpt(Ref<Scene> scene);

  void OnStarted() override;
  void Update() override;
  void OnDestroyed() override;
  void MakeTarget();
  void Stretch();
  void HideLabels();
  void ShowLabels();

  static inline int scale = 1;
  static inline Ptr<Template> hres;
  static inline bool bLoaded = false;

  Ref<Camera> sceneCam;
  Ptr<RenderTarget> myRT;
  glm::ivec2 m_screenSize{0};
  Ptr<Shader> general;  // The labels' own, while `firstScene` stands in for it.
};

}  // namespace kelm
