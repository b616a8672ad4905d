/*
 * Draws the frame into an off-window target and serves blits, immediate draws and pixel reads.
 * DrawFrame clears that target, runs a CameraPass for each enabled camera in depth order and
 * copies the result to the window; a camera with its own target texture draws there instead.
 * Clear, DrawMeshNow and a Blit without a destination act on the current CameraPass, so they
 * belong inside a camera's drawing. ScreenTarget makes the shared target on first use and again
 * when its size or options change.
 */
#include "engine/render/Graphics.h"

#include <algorithm>

#include "base/Fault.h"
#include "engine/platform/HostWindow.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/gpu/GpuDevice.h"
#include "engine/render/gpu/GpuFramebuffer.h"
#include "engine/render/pipeline/CameraPass.h"
#include "engine/scene/FrameLoop.h"

namespace kelm::Graphics {
namespace {

// Cameras draw into a target of our own rather than into the window, so that anti-aliasing can change at run time
// and effects can read what is there.
const Ptr<RenderTarget>& ScreenTarget() {
  static Ptr<RenderTarget> target;
  const RenderTarget::Options options{.depthBuffer = true, .samples = Quality().antiAliasing};
  // A window of zero size still gets a target of 1 by 1.
  const glm::ivec2 size = glm::clamp(Screen::Size(), 1, Texture::kMaxSize);
  if (!target || target->Width() != size.x || target->Height() != size.y || target->GetOptions() != options) {
    target = New<RenderTarget>(size.x, size.y, options);
  }
  return target;
}

// Blit calls this before it asks IsAvailable, so that a wrong pass shows even without a screen.
// For a shader with 2 passes, -1, 0 and 1 are accepted.
void CheckPass(const Material& material, int pass) {
  const Shader& shader = *material.GetShader();
  if (pass < kAllPasses || pass >= shader.PassCount())
    Fail("the shader {} has no pass {}", shader.DeclaredName(), pass);
}

Ptr<Texture> ReadPixels(RenderTarget& target, const Rect& pixels, TextureFormat format) {
  const Rect inside = pixels.Intersection(target.WholeRect());
  // Written as a negation so that a NaN size is refused too.
  if (!(inside.width >= 1 && inside.height >= 1)) Fail("the rectangle to read lies outside the picture");
  const glm::ivec2 corner(inside.Min());
  const glm::ivec2 size(inside.Size());
  const auto picture = New<Texture>(size.x, size.y, format);
  // Without a screen the picture still has the clipped size, but no pixels are read into it.
  if (!IsAvailable()) return picture;
  picture->SetBlock(0, 0, size.x, size.y, target.Framebuffer().Read(corner.x, corner.y, size.x, size.y));
  return picture;
}

void DrawForWindow() {
  if (HostWindow::OnDesktop()) DrawFrame();
}

const FrameTask kDrawTask(FramePhase::Draw, &DrawForWindow);

}  // namespace

bool IsAvailable() { return Screen::HasGraphics(); }

Settings& Quality() {
  static Settings settings;
  return settings;
}

void DrawFrame() {
  if (!IsAvailable()) return;
  Painter::Counters() = {};
  ScreenTarget()->Framebuffer().BindForDrawing();
  // Lifted so that the clear reaches the whole target; what no camera covers stays black.
  GpuDevice::SetScissor(std::nullopt);
  GpuDevice::Clear(kBlack, true);
  for (const Ref<Camera>& camera : Camera::All()) {
    // All() gave a copy of the list, and drawing an earlier camera runs its signals, which may
    // have destroyed this one.
    if (camera) Guarded("Drawing a camera", [&] { DrawCamera(*camera); });
  }
  ScreenTarget()->Framebuffer().CopyToWindow();
  RenderTarget::TrimPool();
}

void DrawCamera(Camera& camera) {
  if (IsAvailable()) CameraPass(camera, camera.targetTexture ? camera.targetTexture : ScreenTarget()).Run();
}

Statistics FrameStatistics() { return Painter::Counters(); }

void Blit(const Ptr<Texture>& source, const Ptr<RenderTarget>& destination) {
  Blit(source, destination, Painter::CopyMaterial());
}

void Blit(const Ptr<Texture>& source, const Ptr<RenderTarget>& destination, const Ptr<Material>& material, int pass) {
  CheckPass(*material, pass);
  if (!IsAvailable()) return;
  RenderTarget& target = destination ? *destination : CameraPass::Current().Target();
  const Rect pixels = destination ? destination->WholeRect() : CameraPass::Current().Pixels();
  Painter::Blit(source, {0, 0, 1, 1}, target, pixels, *material, pass);
}

void Clear(std::optional<Color> color, bool depth) { CameraPass::Current().Begin().Clear(color, depth); }

void DrawMeshNow(const Ptr<Mesh>& mesh, const Mat4& toWorld, const Ptr<Material>& material, int pass) {
  CheckPass(*material, pass);
  CameraPass::Current().Begin().Draw(*mesh, toWorld, {.material = material.Get(), .pass = pass});
}

Ptr<Texture> Screenshot() { return Screenshot(ScreenTarget()->WholeRect()); }

Ptr<Texture> Screenshot(const Rect& pixels) {
  // Off screen nothing else draws a frame by itself, so reading without this could give an old
  // picture.
  DrawFrame();
  return ReadPixels(*ScreenTarget(), pixels, TextureFormat::Rgb);
}

Ptr<Texture> Read(const Ptr<RenderTarget>& target) {
  return ReadPixels(*target, target->WholeRect(), TextureFormat::Rgba);
}

}  // namespace kelm::Graphics
