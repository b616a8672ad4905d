// A mesh's buffers on the graphics card.
#pragma once

#include <cstdint>
#include <span>

#include "engine/render/Mesh.h"
#include "engine/render/gpu/GpuObject.h"

namespace kelm {

class GpuMesh : public GpuObject {
 public:
  GpuMesh();
  ~GpuMesh();

  // Replaces the whole content; leaving out `skin` also stops the use of an earlier one.
  void Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
              std::span<const VertexSkin> skin = {});
  void Draw(SubMesh part, int instances) const;

 private:
  void UploadSkin(std::span<const VertexSkin> skin);

  uint32_t m_layout = 0;
  uint32_t m_vertices = 0;
  uint32_t m_indices = 0;
  // Stays 0 until a skin is uploaded.
  uint32_t m_skin = 0;
  // Makes later uploads use the hint for data that changes often.
  bool m_uploadedBefore = false;
};

}  // namespace kelm
