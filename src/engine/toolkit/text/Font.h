// A dynamic font: faces that stand in for one another, and one atlas that gains glyphs as texts need them.
//
// The atlas holds distances to the outline instead of pictures. One entry serves every size and every screen, and a
// text's quads never depend on either.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Geometry.h"
#include "base/Ptr.h"
#include "engine/scene/Asset.h"
#include "engine/toolkit/ShelfPacker.h"

namespace kelm {

class FontFace;
class Material;
class Shader;
class Texture;

// Lengths are in ems, from the pen on the baseline, y up.
struct Glyph {
  float KerningTo(const Glyph& next) const;
  // Where a rectangle of the glyph lies in the atlas. Texels stay right when the atlas grows, which fractions would
  // not.
  Rect TexelsOf(const Rect& ems) const;

  const FontFace* face = nullptr;
  unsigned index = 0;
  float advance = 0;
  Rect ink;
  std::optional<Vec2> atlasOrigin;  // the texel of the pen; only once requested, and never for a blank
};

class Font : public Asset {
 public:
  static constexpr int kMaxSize = 144;

  // The first face that has a character supplies it. With no face at all, every character is a box.
  explicit Font(std::vector<std::unique_ptr<FontFace>> faces, int maxAtlasHeight = 4096);
  ~Font() override;

  static Ptr<Font> Placeholder();

  // What draws the quads of any font: one that the scene can hide, and one that it cannot.
  static const Ptr<Shader>& TextShader();
  static const Ptr<Shader>& OverlayShader();

  const Glyph& GetGlyph(char32_t character);
  // Whether a face has the character, so that it is not drawn as a box.
  bool Draws(char32_t character) const;
  // Puts the text's glyphs into the atlas.
  void Request(std::string_view text);

  const Ptr<Texture>& GetTexture() const { return m_atlas; }
  const Ptr<Material>& GetMaterial() const { return m_material; }

  // Rises when the atlas was full and has started again, which leaves the quads printed before stale.
  int Generation() const { return m_generation; }

 private:
  Glyph& Find(char32_t character);
  Glyph Describe(char32_t character) const;
  bool AddAllToAtlas(std::u32string_view characters);
  bool AddToAtlas(Glyph& glyph);

  std::vector<std::unique_ptr<FontFace>> m_faces;
  std::unordered_map<char32_t, Glyph> m_glyphs;
  int m_maxAtlasHeight;
  int m_generation = 0;
  ShelfPacker m_packer;
  Ptr<Texture> m_atlas;
  Ptr<Material> m_material;
};

}  // namespace kelm
