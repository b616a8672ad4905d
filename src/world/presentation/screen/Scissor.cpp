/*
 * Before each render, narrows the viewport to the rectangle and enlarges and shifts the projection
 * to match, so what remains keeps its size and place.
 */
#include "world/presentation/screen/Scissor.h"

#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(Scissor, Component, FIELDS(scissorRect));

void Scissor::OnCreated() {
  tcam = GetComponent<Camera>();
  tcam->beforeRender += {this, &Scissor::Cut};
}

void Scissor::Cut() {
  if (IsEnabled()) SetScissorRect(tcam, scissorRect);
}

void Scissor::SetScissorRect(const Ref<Camera>& camera, Rect rect) {
  constexpr Rect kWhole{0, 0, 1, 1};
  camera->viewport = kWhole;
  // Starts from the uncut projection, or the cuts of successive frames would multiply.
  camera->ResetProjection();
  const Mat4 uncut = camera->Projection();
  rect = rect.Intersection(kWhole);
  camera->viewport = rect;
  // An empty cut would divide by zero below.
  if (rect.width <= 0 || rect.height <= 0) return;
  const Vec2 zoom = 1.0f / rect.Size();
  // For x 0.5 and width 0.5 the zoom is 2 and the shift -1, which spreads the right half, 0 to 1,
  // over -1 to 1.
  const Vec2 shift = (1.0f - 2.0f * rect.Min()) * zoom - 1.0f;
  camera->SetProjection(Compose({shift, 0}, kNoRotation, {zoom, 1}) * uncut);
}

}  // namespace kelm
