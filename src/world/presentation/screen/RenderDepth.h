// Draws the depth of the ground ahead of the scene camera, its parent, so that water can fade out towards the shore.
#pragma once

#include "engine/render/Camera.h"

namespace kelm {

class RenderDepth : public Component {
 public:
  static void init();
  static void Enable(bool open);

  static inline Ref<RenderDepth> inst;

  Ref<Node> DepthGameObj;  // What is drawn for its depth.

 private:
  void OnStarted() override;
  void OnDestroyed() override;
  void Apply();
  void Open();
  void Close();
  void MatchView();

  static inline bool bOpen = true;

  Ref<Camera> mCam;
  Ref<Camera> mPidCam;
  ClearFlags pidClearFlag = ClearFlags::Sky;
};

}  // namespace kelm
