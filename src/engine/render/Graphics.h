// Draws the frame, and offers what effects and screenshots need. Without a screen every call here draws nothing.
#pragma once

#include <optional>

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Ptr.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTarget.h"

namespace kelm {

class Camera;

namespace Graphics {

struct Settings {
  int antiAliasing = 4;  // samples; 0 for none
  bool shadows = true;
};

struct Statistics {
  int draws = 0;
  int triangles = 0;
};

constexpr int kAllPasses = -1;

// Whether there is anything to draw with; if so, render targets, depth textures and image effects all work.
bool IsAvailable();
// Changes show in the next frame.
Settings& Quality();

// Draws every enabled camera and hands the picture to the window. The frame loop calls this for a real window;
// off screen, a frame is drawn only when it is asked for or read.
void DrawFrame();
void DrawCamera(Camera& camera);
// Since the start of the latest DrawFrame.
Statistics FrameStatistics();

// Stretches `source`, as "_MainTex", over `destination`: with none, over the rectangle of the camera being drawn.
void Blit(const Ptr<Texture>& source, const Ptr<RenderTarget>& destination);
void Blit(const Ptr<Texture>& source, const Ptr<RenderTarget>& destination, const Ptr<Material>& material,
          int pass = kAllPasses);

// For a camera's beforeRender and afterRender; at other times they throw.
void Clear(std::optional<Color> color, bool depth);
void DrawMeshNow(const Ptr<Mesh>& mesh, const Mat4& toWorld, const Ptr<Material>& material, int pass = kAllPasses);

// Draws the scene as it is now and gives an opaque picture of it, or of some of its pixels. Black without a screen.
Ptr<Texture> Screenshot();
Ptr<Texture> Screenshot(const Rect& pixels);
Ptr<Texture> Read(const Ptr<RenderTarget>& target);

}  // namespace Graphics
}  // namespace kelm
