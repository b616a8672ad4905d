// Stands for the blob shadows: while its node is active, models with a ShadowQuad cast no real shadow.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class QuadShadowRender : public Component {
 public:
  using InitCB = Delegate<void()>;

  // A step of the start-up, which goes on from the callback whether or not the renderer came.
  static void Init(InitCB callback);
  // These take a missing renderer for one that is switched off.
  static void Enable(bool on);
  static bool IsOn();
  static void SetViewPos(Vec3 position);
  static void RmvQuadShadow(const Ref<Node>& model);

  float ShadowGray = 1;

 private:
  void OnCreated() override;
};

}  // namespace kelm
