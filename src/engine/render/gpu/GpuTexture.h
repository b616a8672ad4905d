// A texture's storage on the graphics card.
#pragma once

#include <cstdint>

#include "engine/render/Texture.h"
#include "engine/render/gpu/GpuObject.h"

namespace kelm {

class GpuTexture : public GpuObject {
 public:
  GpuTexture(int width, int height, TextureFormat format);
  ~GpuTexture();

  void UploadRows(int first, int count, const uint8_t* pixels);
  // Does nothing when neither the settings nor, with mipmaps, the pixels have changed.
  void SetSampling(TextureFilter filter, TextureWrap wrap, bool mipmaps);
  void Bind(int unit) const;
  uint32_t Handle() const { return m_handle; }

 private:
  void BindForEditing() const;

  uint32_t m_handle = 0;
  int m_width;
  TextureFormat m_format;
  TextureFilter m_filter = TextureFilter::Point;
  TextureWrap m_wrap = TextureWrap::Clamp;
  bool m_mipmaps = false;
  bool m_samplingIsStale = true;
};

}  // namespace kelm
