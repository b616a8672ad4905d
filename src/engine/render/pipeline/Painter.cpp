/*
 * Turns batches, single items and plain meshes into draw calls on a render target. The Draw
 * overloads lead to Submit, which runs the shader's passes, binds values, sets state and scissor,
 * draws and counts. A batch takes one of three ways there: merged into world space on the CPU,
 * drawn as instances, or drawn as a single item. Submit does not bind the target itself, so a
 * painter whose target has been displaced, for example by DrawDepth or Blit, needs Resume before
 * its next draw.
 */
#include "engine/render/pipeline/Painter.h"

#include <array>

#include "base/Fault.h"
#include "engine/render/gpu/GpuDevice.h"
#include "engine/render/gpu/GpuFramebuffer.h"
#include "engine/render/gpu/GpuMesh.h"
#include "engine/render/gpu/GpuProgram.h"
#include "engine/render/gpu/ShaderPrelude.h"
#include "engine/render/pipeline/QuadCut.h"
#include "engine/scene/Clock.h"

namespace kelm {
namespace {

const ShaderName kTime = "u_time";
const ShaderName kEye = "u_eye";
const ShaderName kScreen = "u_screen";
const ShaderName kMainTexture = "_MainTex";
const ShaderName kMainTransform = "_MainTex_ST";
const ShaderName kMainTexelSize = "_MainTex_TexelSize";

// A named object rather than a temporary, because DrawMerged passes its address on in a span.
const Mat4 kIdentity{1};

// Small meshes moved into the world and laid end to end. The buffers keep their room from one batch to the next.
class MergedMesh {
 public:
  // One instance serves all painters, so what Fill returns holds only until the next Fill;
  // DrawMerged submits it straight away.
  static MergedMesh& Shared() {
    static MergedMesh mesh;
    return mesh;
  }

  SubMesh Fill(const Batch& batch, const Viewpoint& viewpoint) {
    m_vertices.clear();
    m_indices.clear();
    for (const DrawItem* item : batch.items) Append(*item, viewpoint);
    if (!IsUsable(m_gpu)) m_gpu = std::make_unique<GpuMesh>();
    m_gpu->Upload(m_vertices, m_indices);
    return {0, static_cast<uint32_t>(m_indices.size())};
  }

  const GpuMesh& Gpu() const { return *m_gpu; }

 private:
  void Append(const DrawItem& item, const Viewpoint& viewpoint) {
    const Sighting& sighting = *item.sighting;
    const Renderer::Geometry& geometry = sighting.geometry;
    // These two mark where the item's share of the buffers begins. The steps below touch only what
    // lies after them, since earlier items are already in world space.
    const auto firstVertex = static_cast<uint32_t>(m_vertices.size());
    const size_t firstIndex = m_indices.size();
    if (sighting.cuttable) {
      // The cut writes indices that already count from the start of the shared vertices, so only
      // the other branch has to shift them. A cuttable sighting must have its clip set, as it is
      // dereferenced here.
      QuadCut(viewpoint, geometry.toWorld).Append(*geometry.mesh, item.part, *sighting.clip, m_vertices, m_indices);
    } else {
      // All of the mesh's vertices are copied though only the part's indices follow, because those
      // indices count from the mesh's first vertex. With 8 vertices already in the buffer, indices
      // 0 1 2 become 8 9 10.
      const auto vertices = geometry.mesh->Vertices();
      m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
      const auto indices = geometry.mesh->Indices().subspan(item.part.firstIndex, item.part.indexCount);
      m_indices.insert(m_indices.end(), indices.begin(), indices.end());
      for (uint32_t& index : std::span(m_indices).subspan(firstIndex)) index += firstVertex;
    }
    for (Vertex& vertex : std::span(m_vertices).subspan(firstVertex)) {
      vertex.position = TransformPoint(geometry.toWorld, vertex.position);
      vertex.normal = TransformVector(geometry.toWorld, vertex.normal);
    }
    const auto added = std::span(m_indices).subspan(firstIndex);
    if (!sighting.mirrored) return;
    // A mirroring transform turns triangles over, and the merged draw is submitted as not
    // mirrored, so the last two corners trade places: 0 1 2 becomes 0 2 1. The index count has to
    // be a multiple of three.
    for (size_t i = 0; i < added.size(); i += 3) std::swap(added[i + 1], added[i + 2]);
  }

  std::vector<Vertex> m_vertices;
  std::vector<uint32_t> m_indices;
  std::unique_ptr<GpuMesh> m_gpu;
};

// A pass that does not compile draws as the placeholder.
std::pair<GpuProgram*, PassState> PrepareProgram(Shader& shader, int pass, const Brush& brush) {
  if (GpuProgram* program = shader.Program(pass, *brush.material, brush.features)) {
    return {program, shader.Source().passes[pass].state};
  }
  // Program and state come from the same shader, so the placeholder brings its own state and its
  // pass 0, whichever pass was asked for. Its program can be null too, and Submit then skips the
  // pass.
  Shader& placeholder = *Shader::Placeholder();
  return {placeholder.Program(0, *brush.material, brush.features), placeholder.Source().passes[0].state};
}

}  // namespace

// The time, eye and screen size are fixed here for the painter's life. A target of 800 by 600
// gives a screen vector of (800, 600, 1/800, 1/600). The viewpoint is copied but the target is
// held by reference and must outlive the painter.
Painter::Painter(RenderTarget& target, const Viewpoint& viewpoint) : m_target(target), m_viewpoint(viewpoint) {
  const Vec2 size(target.Width(), target.Height());
  m_values.SetFloat(kTime, static_cast<float>(Clock::GameTime()));
  m_values.SetVector(kEye, Vec4(viewpoint.eye, 1));
  m_values.SetVector(kScreen, Vec4(size, 1.0f / size));
  Resume();
}

void Painter::Resume() const {
  m_target.Framebuffer().BindForDrawing();
  GpuDevice::SetViewport(m_viewpoint.pixels);
}

// Running totals shared by all painters; Submit adds to them.
Graphics::Statistics& Painter::Counters() {
  static Graphics::Statistics counters;
  return counters;
}

void Painter::Blit(const Ptr<Texture>& source, const Rect& area, RenderTarget& target, const Rect& pixels,
                   const Material& material, int pass) {
  // Resolved first, in case it is drawn into next.
  source->Gpu();
  const Vec2 size(source->Width(), source->Height());
  ShaderValues values;
  values.SetTexture(kMainTexture, source);
  // Scale comes first, then offset: the right half of a texture is (0.5, 1, 0.5, 0).
  values.SetVector(kMainTransform, Vec4(area.Size(), area.Min()));
  values.SetVector(kMainTexelSize, Vec4(1.0f / size, size));
  // Identity matrices leave positions in device coordinates, where the view runs from -1 to 1.
  // That is 2 units across, hence the scale of 2 below. The values go in as overrides, so the
  // source wins over a main texture of the material's own.
  const Painter painter(target, Viewpoint(kIdentity, kIdentity, pixels, 0));
  painter.Draw(*Mesh::Quad(), Compose(kZero, kNoRotation, {2, 2, 1}),
               {.material = &material, .overrides = &values, .pass = pass, .flat = true});
}

const Ptr<Material>& Painter::CopyMaterial() {
  static const Ptr<Material> material = Material::Create(StandardShader::kCopy);
  return material;
}

// One depth material stands in for the items' own, and the clear leaves colour alone. The given
// target stays bound afterwards.
void Painter::DrawDepth(const DrawList& list, RenderTarget& target, const Viewpoint& viewpoint) {
  static const Ptr<Material> material = Material::Create(StandardShader::kDepthMask);
  const Painter painter(target, viewpoint);
  painter.Clear(std::nullopt, true);
  for (const Batch& batch : list.Solid()) painter.Draw(batch, {.material = material.Get()});
}

void Painter::Clear(std::optional<Color> color, bool depth) const {
  // The scissor bounds a clear where a viewport does not, so this keeps the rest of the target
  // intact and replaces whatever clip the last draw left.
  GpuDevice::SetScissor(m_viewpoint.pixels);
  GpuDevice::Clear(color, depth);
}

// Takes the brush by value because the batch's own scissor replaces its clip. The batch must hold
// at least one item, and a merged batch of one still goes through the merge.
void Painter::Draw(const Batch& batch, Brush brush) const {
  const DrawItem& first = *batch.items.front();
  brush.clip = batch.Scissor();
  if (batch.merged) {
    DrawMerged(batch, brush);
  } else if (batch.items.size() > 1) {
    DrawInstances(batch, brush);
  } else {
    Draw(first, brush);
  }
}

void Painter::Draw(const DrawItem& item, Brush brush) const {
  const Renderer::Geometry& geometry = item.sighting->geometry;
  if (!geometry.bones.empty()) brush.features |= ShaderFeature::kSkinned;
  // A skinned item sends its bone matrices in place of its own transform. The span then means
  // bones of one instance, not places of many, and the feature flag set above tells Submit which.
  const auto transforms = geometry.bones.empty() ? std::span(&geometry.toWorld, 1) : geometry.bones;
  Submit(geometry.mesh->Gpu(), item.part, transforms, item.sighting->mirrored, brush);
}

void Painter::Draw(Mesh& mesh, const Mat4& toWorld, const Brush& brush) const {
  Submit(mesh.Gpu(), {0, static_cast<uint32_t>(mesh.Indices().size())}, {&toWorld, 1}, false, brush);
}

// Fill has already placed the vertices and corrected the winding, so the identity goes in and
// nothing counts as mirrored.
void Painter::DrawMerged(const Batch& batch, const Brush& brush) const {
  MergedMesh& merged = MergedMesh::Shared();
  const SubMesh all = merged.Fill(batch, m_viewpoint);
  Submit(merged.Gpu(), all, {&kIdentity, 1}, false, brush);
}

// Mesh, part and mirroring are read from the first item and only the transforms from the rest, so
// the items must agree in those three. Bones are not looked at.
void Painter::DrawInstances(const Batch& batch, const Brush& brush) const {
  std::vector<Mat4> places;
  places.reserve(batch.items.size());
  for (const DrawItem* item : batch.items) places.push_back(item->sighting->geometry.toWorld);
  const DrawItem& first = *batch.items.front();
  Submit(first.sighting->geometry.mesh->Gpu(), first.part, places, first.sighting->mirrored, brush);
}

void Painter::Submit(const GpuMesh& mesh, SubMesh part, std::span<const Mat4> transforms, bool mirrored,
                     const Brush& brush) const {
  Shader& shader = brush.shader ? *brush.shader : *brush.material->GetShader();
  // Forty bones still make one instance, while forty plain transforms make forty.
  const int instances = brush.features & ShaderFeature::kSkinned ? 1 : static_cast<int>(transforms.size());
  for (int pass = 0; pass < shader.PassCount(); ++pass) {
    if (brush.pass != Graphics::kAllPasses && brush.pass != pass) continue;
    auto [program, state] = PrepareProgram(shader, pass, brush);
    if (!program) continue;
    // The state is a copy, so these changes do not reach the shader.
    if (brush.flat) {
      state.depth = DepthMode::Off;
      state.cull = CullMode::Off;
    }
    // Listed in order of precedence: overrides hide the material's values, which hide the
    // painter's, the scene's, the global ones and last the shader's defaults.
    program->Use(
        {brush.overrides, brush.material, &m_values, brush.scene, &ShaderValues::Global(), &shader.Source().defaults});
    program->SetMatrices(m_viewpoint.viewProjection, brush.toShadowMap, brush.toProjector);
    program->SetTransforms(transforms);
    GpuDevice::SetState(state, mirrored);
    GpuDevice::SetScissor(brush.clip);
    mesh.Draw(part, instances);
    ++Counters().draws;
    // Counted per pass: a part of 6 indices drawn for 10 instances adds 20 triangles.
    Counters().triangles += static_cast<int>(part.indexCount / 3) * instances;
  }
}

}  // namespace kelm
