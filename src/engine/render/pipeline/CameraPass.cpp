/*
 * Draws one camera into its target, then lets its image effects rework the result. Run() leads: it
 * calls the camera's listeners around DrawScene(), which builds one viewpoint, one draw list and
 * one lighting that the drawing steps share. The backdrop, depth texture and depth range reach
 * shaders through the global shader values, so they must be set before the draws that read them.
 * Passes can nest, and a file-wide pointer names the innermost one.
 */
#include "engine/render/pipeline/CameraPass.h"

#include <algorithm>
#include <utility>

#include "base/Fault.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Projector.h"
#include "engine/render/gpu/ShaderPrelude.h"
#include "engine/render/pipeline/SceneLighting.h"
#include "engine/scene/Node.h"

namespace kelm {
namespace {

const ShaderName kBackdrop = "_BackdropTex";
const ShaderName kCameraDepth = "_CameraDepthTexture";
const ShaderName kDepthRange = "u_depthRange";
const ShaderName kZenithColor = "_ZenithColor";
const ShaderName kHorizonColor = "_HorizonColor";
const ShaderName kLightmap = "u_lightmap";
const ShaderName kLightmapScaleOffset = "u_lightmapScaleOffset";

// The innermost living pass, or null. It is one pointer for all threads, so passes belong on a
// single thread.
CameraPass* currentPass = nullptr;

// Takes the unit quad to a wall across the whole view, with some to spare.
Mat4 AcrossView(const Viewpoint& viewpoint) {
  // A little short of the far plane at 1, so that rounding cannot clip the wall away.
  constexpr float kDeviceDepth = 0.98f;
  // The view spans 2 in device coordinates, from -1 to 1. A unit quad stretched to 2.2 reaches
  // from -1.1 to 1.1.
  constexpr float kSpan = 2.2f;
  const Vec3 centre = viewpoint.Unproject({0, 0, kDeviceDepth});
  const Vec3 right = viewpoint.Unproject({kSpan, 0, kDeviceDepth}) - centre;
  const Vec3 up = viewpoint.Unproject({0, kSpan, kDeviceDepth}) - centre;
  return {Vec4(right, 0), Vec4(up, 0), Vec4(viewpoint.forward, 0), Vec4(centre, 1)};
}

// The pixels where a beam can meet a surface. Without this cut a small ring would shade the whole ground again.
Rect PixelsHit(const Bounds& beam, const Sighting& surface, const Viewpoint& viewpoint) {
  const Bounds both =
      Bounds::FromMinMax(glm::max(beam.Min(), surface.bounds.Min()), glm::min(beam.Max(), surface.bounds.Max()));
  const Rect cover = viewpoint.Cover(both);
  // One pixel more on each side makes up for rounding: 10 to 20 becomes 9 to 21. The caller skips
  // a result without width or height.
  return Rect::FromMinMax(cover.Min() - 1.0f, cover.Max() + 1.0f).Intersection(surface.clip.value_or(viewpoint.pixels));
}

std::vector<const Projector*> ProjectorsFor(const Viewpoint& viewpoint) {
  std::vector<const Projector*> projectors;
  for (const Projector* projector : Roster<Projector>::All()) {
    if (projector->material && viewpoint.HasLayer(projector->OwnNode().GetLayer())) projectors.push_back(projector);
  }
  // The id settles ties within a queue, so overlapping projectors keep their order from frame to
  // frame.
  std::ranges::sort(projectors, {},
                    [](const Projector* each) { return std::pair(each->material->Queue(), each->InstanceId()); });
  return projectors;
}

}  // namespace

// Makes this pass the current one and remembers the one it interrupts.
CameraPass::CameraPass(Camera& camera, Ptr<RenderTarget> target)
    : m_camera(&camera), m_target(std::move(target)), m_outer(std::exchange(currentPass, this)) {}

// Right only if passes end in the reverse order of their making, as local variables do.
CameraPass::~CameraPass() { currentPass = m_outer; }

CameraPass& CameraPass::Current() {
  if (!currentPass) Fail("no camera is being drawn");
  return *currentPass;
}

void CameraPass::Run() {
  // Such a camera keeps the picture beneath it. Effects would then work on both together, so the
  // picture is copied before anything is drawn over it.
  const bool drawsOver = m_camera->clearFlags == ClearFlags::Depth || m_camera->clearFlags == ClearFlags::Nothing;
  if (drawsOver && HasEffects()) ShaderValues::Global().SetTexture(kBackdrop, CopyPicture());
  m_camera->beforeRender();
  // A listener may have destroyed the camera, so this is tested before Pixels() uses it.
  if (!m_camera || Pixels().width < 1 || Pixels().height < 1) return;
  DrawScene();
  m_camera->afterRender();
  if (m_camera && HasEffects()) RunEffects();
}

// Asked of the camera each time, so a change made by a listener counts at once.
Rect CameraPass::Pixels() const { return m_camera->PixelRect(); }

Painter CameraPass::Begin() const { return {*m_target, Viewpoint(*m_camera)}; }

void CameraPass::DrawScene() const {
  const Viewpoint viewpoint(*m_camera);
  // Global, so that image effects can turn depth into distance too.
  ShaderValues::Global().SetVector(kDepthRange, {m_camera->nearClip, m_camera->farClip, viewpoint.orthographic, 0});
  if (m_camera->makesDepthTexture) PublishDepth(viewpoint);
  // The batches point into this list, so it has to outlive all the drawing below.
  const DrawList list(viewpoint, *m_camera);
  SceneLighting lighting(*m_camera, viewpoint);
  if (!m_camera->replacementShader) lighting.CastShadows(list);

  // Made only after the depth and shadow drawing, which use other targets, because making a
  // painter makes its target current.
  const Painter painter(*m_target, viewpoint);
  DrawBackground(painter, viewpoint, lighting);
  for (const Batch& batch : list.Solid()) DrawBatch(painter, batch, lighting);
  // After the solids, whose surfaces the projectors draw again, and before blended things, which
  // then cover the projected pictures.
  if (!m_camera->replacementShader) DrawProjectors(painter, viewpoint, list, lighting);
  for (const Batch& batch : list.Blended()) DrawBatch(painter, batch, lighting);
}

void CameraPass::PublishDepth(const Viewpoint& viewpoint) const {
  // As large as the whole target, not just the camera's rectangle, so that ScreenUv() finds the
  // matching texel.
  const auto depth = RenderTarget::Temporary(m_target->Width(), m_target->Height(), {.format = TextureFormat::Depth});
  Painter::DrawDepth(DrawList(viewpoint, *m_camera, DrawList::Content::Solids), *depth, viewpoint);
  ShaderValues::Global().SetTexture(kCameraDepth, depth);
}

void CameraPass::DrawBackground(const Painter& painter, const Viewpoint& viewpoint, SceneLighting& lighting) const {
  const ClearFlags flags = m_camera->clearFlags;
  if (flags == ClearFlags::Nothing) return;
  // Without a colour only the depth is cleared, and the old picture stays until something covers
  // it.
  painter.Clear(flags == ClearFlags::Color ? std::optional(m_camera->backgroundColor) : std::nullopt, true);
  if (flags != ClearFlags::Sky) return;

  // Shared by all passes, hence the colours are set anew before each draw.
  static const Ptr<Material> sky = Material::Create(StandardShader::kSky);
  sky->SetColor(kZenithColor, Environment::Current().zenithColor);
  sky->SetColor(kHorizonColor, Environment::Current().horizonColor);
  painter.Draw(*Mesh::Quad(), AcrossView(viewpoint), {.material = sky.Get(), .scene = lighting.For(0, false).scene});
}

void CameraPass::DrawBatch(const Painter& painter, const Batch& batch, SceneLighting& lighting) const {
  // The first item can speak for the batch, as DrawList only groups items that agree in material,
  // layer and receiveShadows.
  const DrawItem& first = *batch.items.front();
  const Renderer& renderer = *first.sighting->renderer;
  Brush brush = lighting.For(first.sighting->layer, renderer.receiveShadows);
  brush.material = first.material;
  brush.shader = m_camera->replacementShader.Get();

  // Declared out here because the brush keeps a pointer to it until the draw.
  ShaderValues baked;
  const auto& lightmaps = Environment::Current().lightmaps;
  // An index outside the list falls back to ordinary lighting. A renderer with a lightmap is never
  // batched with others, so its scale and offset apply to it alone.
  if (renderer.lightmapIndex >= 0 && renderer.lightmapIndex < lightmaps.Count()) {
    baked.SetTexture(kLightmap, lightmaps[renderer.lightmapIndex]);
    baked.SetVector(kLightmapScaleOffset, renderer.lightmapScaleOffset);
    brush.overrides = &baked;
    brush.features |= ShaderFeature::kLightmap;
  }
  painter.Draw(batch, brush);
}

void CameraPass::DrawProjectors(const Painter& painter, const Viewpoint& viewpoint, const DrawList& list,
                                SceneLighting& lighting) const {
  for (const Projector* projector : ProjectorsFor(viewpoint)) {
    const Viewpoint beam = projector->Beam();
    const Bounds volume = beam.Volume();
    for (const Batch& batch : list.Solid()) {
      for (const DrawItem* item : batch.items) {
        const Sighting& surface = *item->sighting;
        // A redraw repeats a part that is already in the list, and would get the projector's
        // picture twice.
        if (item->redraw > 0 || !beam.Sees(surface.bounds, surface.layer)) continue;
        const Rect pixels = PixelsHit(volume, surface, viewpoint);
        if (pixels.width <= 0 || pixels.height <= 0) continue;
        // Items are drawn one by one, since each has its own clip.
        painter.Draw(*item, {.material = projector->material.Get(),
                             .scene = lighting.For(surface.layer, false).scene,
                             .features = ShaderFeature::kProjector,
                             .clip = pixels,
                             .toProjector = beam.viewProjection});
      }
    }
  }
}

bool CameraPass::HasEffects() const {
  for (const Ref<ImageEffect>& effect : m_camera->OwnNode().GetComponents<ImageEffect>()) {
    if (effect->IsEnabled()) return true;
  }
  return false;
}

// An effect may switch a later one on or off, so each is asked only when its turn comes. One that fails is skipped.
void CameraPass::RunEffects() const {
  // Taken before any effect runs, so that the result returns to where it came from even if an
  // effect changes the camera.
  const Rect pixels = Pixels();
  Ptr<RenderTarget> picture = CopyPicture();
  for (const Ref<ImageEffect>& effect : m_camera->OwnNode().GetComponents<ImageEffect>()) {
    // An earlier effect may have destroyed this one.
    if (!effect || !effect->IsEnabled()) continue;
    // A new target for each effect, so that none reads the picture it is writing. After a failure
    // the previous picture simply goes on to the next effect.
    const auto result = RenderTarget::Temporary(picture->Width(), picture->Height());
    if (Guarded("Image effect", [&] { effect->OnRenderImage(picture, result); })) picture = result;
  }
  Painter::Blit(picture, {0, 0, 1, 1}, *m_target, pixels, *Painter::CopyMaterial());
}

Ptr<RenderTarget> CameraPass::CopyPicture() const {
  const Rect pixels = Pixels();
  const Vec2 size(m_target->Width(), m_target->Height());
  const auto copy = RenderTarget::Temporary(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  // The source is given as fractions of the target: pixels 400 to 800 of a width of 800 become 0.5
  // to 1.
  Painter::Blit(m_target, Rect::FromMinMax(pixels.Min() / size, pixels.Max() / size), *copy, copy->WholeRect(),
                *Painter::CopyMaterial());
  return copy;
}

}  // namespace kelm
