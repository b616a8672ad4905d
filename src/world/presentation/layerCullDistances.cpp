/*
 * Holds one view scale and one distance limit for the whole game and applies them to the present
 * map's camera. OnCreated registers the component, picks the layers its camera draws and notes the
 * far clip; OnStarted applies the distances and hands the camera to EquipGlow. The setters store
 * their value first, so it also counts for a component that comes later.
 */
#include "world/presentation/layerCullDistances.h"

#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"
#include "world/presentation/EquipGlow.h"
#include "world/presentation/LayerStatic.h"

namespace kelm {

using CameraCull = layerCullDistances::CameraCull;
RECORD(CameraCull, FIELDS(layer, tag, distance));
COMPONENT(layerCullDistances, Component, FIELDS(culls));

namespace {

constexpr float kUnsetDistance = 0.0001f;
constexpr float kNearestCull = 5;  // To the camera, 0 would mean no limit.
constexpr float kFarClipMargin = 50;

Ref<layerCullDistances> current;
float viewDistScale = 1;
float maxViewDist = 10000;

}  // namespace

Ref<layerCullDistances> layerCullDistances::Current() { return current; }

void layerCullDistances::SetViewDistScale(float scale) {
  viewDistScale = scale;
  if (current) current->SetCull();
}

float layerCullDistances::GetViewDistScale() { return viewDistScale; }

void layerCullDistances::SetViewMaxDist(float distance) {
  maxViewDist = distance;
  if (current) current->SetCull();
}

void layerCullDistances::showcam(bool on) {
  if (current && current->m_cam) current->m_cam->SetEnabled(on);
}

void layerCullDistances::OnCreated() {
  current = this;
  m_cam = GetComponent<Camera>();
  if (!m_cam) return;
  // Only the named layers are forced off or on; the rest of the mask stays as the map has it.
  m_cam->cullingMask &= ~(Layer::Mask(LayerStatic::kShadowQuads) | Layer::Mask(LayerStatic::EquipGlowUI));
  m_cam->cullingMask |= Layer::Mask(LayerStatic::waterLayer) | Layer::Mask(LayerStatic::text_inscene) |
                        Layer::Mask(LayerStatic::EquipGlow);
  // SetCull overwrites farClip, so the map's value is kept to work from each time.
  m_farClipDist = m_cam->farClip;
}

void layerCullDistances::OnStarted() {
  SetCull();
  if (m_cam) EquipGlow::add_cam(m_cam);
}

void layerCullDistances::OnDestroyed() {
  if (m_cam) EquipGlow::rmv_cam(m_cam);
}

void layerCullDistances::SetCull() {
  // Without culls the far clip stays as it is too, whatever the limit.
  if (culls.IsEmpty() || !m_cam) return;
  for (const CameraCull& cull : culls) {
    // A distance of 200 at scale 0.5 gives 100, or 80 if the limit is 80.
    const float scaled = std::min(cull.distance * viewDistScale, maxViewDist);
    m_cam->layerCullDistances.at(cull.layer) = cull.distance < kUnsetDistance ? kNearestCull : scaled;
  }
  // With 1000 from the map, a limit of 300 gives 350, and raising it to 2000 brings back 1000.
  m_cam->farClip = std::min(m_farClipDist, maxViewDist + kFarClipMargin);
  for (const Ref<Camera>& camera : Camera::All()) {
    // Cameras that draw the depth layer get the same far clip, so that their range matches this
    // camera's.
    if (camera->DrawsLayer(LayerStatic::DepthLayer)) camera->farClip = m_cam->farClip;
  }
}

}  // namespace kelm
