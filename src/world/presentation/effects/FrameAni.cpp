/*
 * Counts time in frames and cuts the count down to a whole number to pick the picture.
 */
#include "world/presentation/effects/FrameAni.h"

#include "base/Checked.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(FrameAni, Component, FIELDS(frames, speed));

void FrameAni::OnStarted() {
  if (const Ref<Renderer> renderer = GetComponent<Renderer>()) mat = renderer->OwnMaterial();
  // Without pictures there is nothing to pick from, so the updates end here.
  if (!mat || frames.IsEmpty()) SetEnabled(false);
}

void FrameAni::Update() {
  if (!mat) return;
  mat->SetMainTexture(frames.GetOr(TruncateToInt(curf)));
  curf += Clock::SmoothDeltaTime() * speed;
  // With 4 pictures, 3.9 still shows index 3; on reaching 4 the count goes back to 0.
  if (curf >= frames.Count()) curf = 0;
}

}  // namespace kelm
