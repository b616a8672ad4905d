/*
 * Keeps a mesh in OpenGL buffers and draws ranges of it as indexed triangles. The constructor
 * records in a vertex array how a vertex is laid out, so Upload has only to refill the buffers and
 * Draw to bind that array. Bone data has a buffer of its own, made by the first upload that brings
 * any.
 */
#include "engine/render/gpu/GpuMesh.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace kelm {
namespace {

// The locations that the vertex prelude declares.
enum Attribute : GLuint { kPosition, kUv, kColor, kNormal, kLightmapUv, kBones, kWeights };

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Refers to the buffer bound to GL_ARRAY_BUFFER at the time of the call, so that must be bound
// first. Only colours are normalised: a colour byte of 255 reaches the shader as 1, while a bone
// byte of 3 stays 3.
void Describe(Attribute attribute, int count, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, attribute == kColor, stride, BufferOffset(offset));
}

}  // namespace

GpuMesh::GpuMesh() {
  glGenVertexArrays(1, &m_layout);
  glGenBuffers(1, &m_vertices);
  glGenBuffers(1, &m_indices);
  glBindVertexArray(m_layout);
  // The vertex array remembers this binding, so it must be bound before the index buffer is.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
  glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
  Describe(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Describe(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  Describe(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  Describe(kNormal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  Describe(kLightmapUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, lightmapUv));
}

GpuMesh::~GpuMesh() {
  if (!IsAlive()) return;
  glDeleteVertexArrays(1, &m_layout);
  glDeleteBuffers(1, &m_vertices);
  glDeleteBuffers(1, &m_indices);
  glDeleteBuffers(1, &m_skin);
}

void GpuMesh::Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                     std::span<const VertexSkin> skin) {
  // What has changed once will change again. Replacing the whole store never waits for draws that use the old one.
  const GLenum usage = m_uploadedBefore ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  m_uploadedBefore = true;
  // Without this, the index data would go into the buffer of whichever vertex array was bound
  // last.
  glBindVertexArray(m_layout);
  glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
  UploadSkin(skin);
}

void GpuMesh::UploadSkin(std::span<const VertexSkin> skin) {
  // Switching the arrays off keeps a mesh that has lost its skin from reading the old one, which
  // may have fewer entries than there are vertices now.
  if (skin.empty()) {
    glDisableVertexAttribArray(kBones);
    glDisableVertexAttribArray(kWeights);
    return;
  }
  if (m_skin == 0) glGenBuffers(1, &m_skin);
  glBindBuffer(GL_ARRAY_BUFFER, m_skin);
  glBufferData(GL_ARRAY_BUFFER, skin.size_bytes(), skin.data(), GL_STATIC_DRAW);
  Describe(kBones, 4, GL_UNSIGNED_BYTE, sizeof(VertexSkin), offsetof(VertexSkin, bones));
  Describe(kWeights, 4, GL_FLOAT, sizeof(VertexSkin), offsetof(VertexSkin, weights));
}

void GpuMesh::Draw(SubMesh part, int instances) const {
  glBindVertexArray(m_layout);
  // The offset is in bytes: a part that starts at index 6 starts at byte 24.
  glDrawElementsInstanced(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT,
                          BufferOffset(part.firstIndex * sizeof(uint32_t)), instances);
}

}  // namespace kelm
