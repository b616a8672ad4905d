/*
 * Reserves storage for a texture, fills it by rows and applies its sampling settings. New pixels
 * leave the smaller mipmap levels out of date, so UploadRows marks them stale and the next
 * SetSampling builds them again. Until that call, they show the old content.
 */
#include "engine/render/gpu/GpuTexture.h"

#include <GLES3/gl3.h>

namespace kelm {
namespace {

// Textures are brought up to date in the middle of setting up a draw, so that happens on a unit that no shader reads.
constexpr int kEditingUnit = 16;

struct Layout {
  GLint internal;
  GLenum channels;
  GLenum type;
};

Layout LayoutOf(TextureFormat format) {
  if (format == TextureFormat::Alpha) return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
  if (HoldsDepth(format)) return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
  return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

void SetParameter(GLenum name, GLint value) { glTexParameteri(GL_TEXTURE_2D, name, value); }

}  // namespace

GpuTexture::GpuTexture(int width, int height, TextureFormat format) : m_width(width), m_format(format) {
  glGenTextures(1, &m_handle);
  BindForEditing();
  const Layout layout = LayoutOf(format);
  // The null pointer reserves the storage without filling it; the pixels come through UploadRows.
  glTexImage2D(GL_TEXTURE_2D, 0, layout.internal, width, height, 0, layout.channels, layout.type, nullptr);
  // A read in the shader then gives the result of a depth comparison instead of the depth, as a
  // shadow sampler expects.
  if (format == TextureFormat::Shadow) SetParameter(GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // This format is stored with four channels like the default one, but its alpha always reads as
  // 1.
  if (format == TextureFormat::Rgb) SetParameter(GL_TEXTURE_SWIZZLE_A, GL_ONE);
  // The single channel is read as the alpha of white: a stored 255 gives (1, 1, 1, 1) and a stored
  // 0 gives (1, 1, 1, 0).
  if (format == TextureFormat::Alpha) {
    SetParameter(GL_TEXTURE_SWIZZLE_R, GL_ONE);
    SetParameter(GL_TEXTURE_SWIZZLE_G, GL_ONE);
    SetParameter(GL_TEXTURE_SWIZZLE_B, GL_ONE);
    SetParameter(GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
}

GpuTexture::~GpuTexture() {
  if (IsAlive()) glDeleteTextures(1, &m_handle);
}

void GpuTexture::UploadRows(int first, int count, const uint8_t* pixels) {
  BindForEditing();
  const Layout layout = LayoutOf(m_format);
  // Rows are packed tightly. With the default alignment of 4, one-byte rows of width 5 would be
  // read as 8 bytes each.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, m_width, count, layout.channels, layout.type, pixels);
  m_samplingIsStale |= m_mipmaps;
}

void GpuTexture::SetSampling(TextureFilter filter, TextureWrap wrap, bool mipmaps) {
  // The stale flag starts as true, so the first call gets through even if it asks for the values
  // the fields begin with. OpenGL's own defaults differ from those: they repeat at the edges and
  // expect mipmaps.
  if (!m_samplingIsStale && filter == m_filter && wrap == m_wrap && mipmaps == m_mipmaps) return;
  m_samplingIsStale = false;
  m_filter = filter;
  m_wrap = wrap;
  m_mipmaps = mipmaps;

  // Raw depth cannot be filtered; comparisons with it can.
  const bool smooth = filter == TextureFilter::Bilinear && m_format != TextureFormat::Depth;
  const GLint magnify = smooth ? GL_LINEAR : GL_NEAREST;
  const GLint edge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  BindForEditing();
  SetParameter(GL_TEXTURE_MAG_FILTER, magnify);
  // With mipmaps, shrinking blends between levels even for point filtering; only enlarging then
  // stays sharp.
  SetParameter(GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : magnify);
  SetParameter(GL_TEXTURE_WRAP_S, edge);
  SetParameter(GL_TEXTURE_WRAP_T, edge);
  // The levels are computed from the full-size one, so its pixels have to be uploaded before this.
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

// Leaves `unit` as the active one, so that later texture calls act on this texture.
void GpuTexture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, m_handle);
}

void GpuTexture::BindForEditing() const { Bind(kEditingUnit); }

}  // namespace kelm
