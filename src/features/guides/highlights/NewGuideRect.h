// The frame that a guide step draws around its target.
#pragma once

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class Camera;
class GuideData;

class NewGuideRect : public Component {
 public:
  // Without a target the frame stands on its own, at the row's offset.
  void Init(const Ref<Node>& target, const GuideData& step);

  Ref<Camera> CurCamera;

 private:
  void LateUpdate() override;
  void OnDestroyed() override;
};

}  // namespace kelm
