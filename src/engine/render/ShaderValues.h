// Named values and keywords that feed a shader: those of one material, a shader's defaults, or the global ones.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Color.h"
#include "base/Math.h"
#include "base/Ptr.h"

namespace kelm {

class Texture;

// The name of a shader value or keyword. Text converts to one; code that runs every frame keeps it.
class ShaderName {
 public:
  ShaderName(std::string_view text);
  ShaderName(const char* text) : ShaderName(std::string_view(text)) {}
  ShaderName(const std::string& text) : ShaderName(std::string_view(text)) {}

  const std::string& Text() const;
  bool operator==(const ShaderName&) const = default;

 private:
  uint32_t m_id;
};

class ShaderValues {
 public:
  ShaderValues();
  ShaderValues(const ShaderValues& other);
  ShaderValues& operator=(const ShaderValues& other);
  ~ShaderValues();

  // What every shader reads for a name that its material does not have.
  static ShaderValues& Global();

  void SetFloat(ShaderName name, float value);
  void SetVector(ShaderName name, Vec4 value);
  void SetColor(ShaderName name, Color value);
  void SetTexture(ShaderName name, Ptr<Texture> texture);
  void SetKeyword(ShaderName keyword, bool on);

  // A name that is not set gives zero, or no texture.
  float GetFloat(ShaderName name) const;
  Vec4 GetVector(ShaderName name) const;
  Color GetColor(ShaderName name) const;
  Ptr<Texture> GetTexture(ShaderName name) const;
  bool IsKeywordOn(ShaderName keyword) const;

  const Vec4* FindVector(ShaderName name) const;
  Texture* FindTexture(ShaderName name) const;
  bool Has(ShaderName name) const;
  // Takes over the values of `defaults` that are not set here.
  void FillFrom(const ShaderValues& defaults);

 private:
  // A handful of entries each: a scan beats hashing.
  std::vector<std::pair<ShaderName, Vec4>> m_vectors;
  std::vector<std::pair<ShaderName, Ptr<Texture>>> m_textures;
  std::vector<ShaderName> m_keywords;
};

}  // namespace kelm
