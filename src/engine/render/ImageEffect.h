// A step of post-processing for the camera on the same node. Enabled effects run in the order they were added.
#pragma once

#include "base/Ptr.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Component.h"

namespace kelm {

// A camera that draws over others (it clears no colour) and has effects first publishes what they drew as the global
// texture "_BackdropTex". So it may wipe the colour, draw a glow alone, and add the scene back in its effect.
class ImageEffect : public Component {
 public:
  // Must fill `destination`, usually with Graphics::Blit.
  virtual void OnRenderImage(const Ptr<RenderTarget>& source, const Ptr<RenderTarget>& destination) = 0;
};

}  // namespace kelm
