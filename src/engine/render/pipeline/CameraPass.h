// One drawing of one camera: shadows, the clear or the sky, solids, projectors, blended things, then image effects.
#pragma once

#include "base/Ref.h"
#include "engine/render/pipeline/Painter.h"

namespace kelm {

class SceneLighting;

class CameraPass {
 public:
  CameraPass(Camera& camera, Ptr<RenderTarget> target);
  ~CameraPass();
  CameraPass(const CameraPass&) = delete;

  // The pass whose camera's listeners or effects are running. Throws when there is none.
  static CameraPass& Current();

  void Run();
  RenderTarget& Target() const { return *m_target; }
  Rect Pixels() const;
  // Makes the target current, with the camera as it is set now.
  Painter Begin() const;

 private:
  void DrawScene() const;
  void PublishDepth(const Viewpoint& viewpoint) const;
  void DrawBackground(const Painter& painter, const Viewpoint& viewpoint, SceneLighting& lighting) const;
  void DrawBatch(const Painter& painter, const Batch& batch, SceneLighting& lighting) const;
  void DrawProjectors(const Painter& painter, const Viewpoint& viewpoint, const DrawList& list,
                      SceneLighting& lighting) const;
  bool HasEffects() const;
  void RunEffects() const;
  Ptr<RenderTarget> CopyPicture() const;

  Ref<Camera> m_camera;
  Ptr<RenderTarget> m_target;
  CameraPass* m_outer;
};

}  // namespace kelm
