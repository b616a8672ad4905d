/*
 * Finds characters in a list of faces, caches what it learns of each, and packs distance fields of
 * the requested ones into one alpha texture. GetGlyph gives metrics without touching the atlas;
 * Request gives a text's glyphs their places there and must come before TexelsOf. Both go through
 * Find, so a character is described once and its entry keeps its address as the map grows. When
 * the packer finds no room, Request empties the atlas, packs the current text alone and raises the
 * generation.
 */
#include "engine/toolkit/text/Font.h"

#include <algorithm>
#include <glm/common.hpp>

#include "base/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/text/DistanceField.h"
#include "engine/toolkit/text/FontFace.h"

namespace kelm {
namespace {

constexpr float kTexelsPerEm = 40;
constexpr int kAtlasWidth = 2048;
constexpr int kFirstAtlasHeight = 128;

// What a font without faces shows for every character.
constexpr FontFace::Metrics kBoxMetrics{0.6f, {0.1f, 0, 0.4f, 0.7f}};

// Four samples a pixel, each with an edge half a pixel wide: one sample would lose the thin strokes of small text.
constexpr std::string_view kShaderBody = R"(
@blend alpha
@cull off
@color _Color 1 1 1 1
@texture _MainTex
@fragment
const float kReach = {reach}.0;

vec4 Shade() {{
  vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
  vec2 across = dFdx(v_meshUv);
  vec2 up = dFdy(v_meshUv);
  vec2 uv = v_meshUv * texel;
  vec2 a = (across * 0.3 + up * 0.12) * texel;
  vec2 b = (up * 0.3 - across * 0.12) * texel;
  vec4 field = vec4(texture(_MainTex, uv + a).a, texture(_MainTex, uv - a).a,
                    texture(_MainTex, uv + b).a, texture(_MainTex, uv - b).a);
  float edge = clamp(0.25 * (length(across) + length(up)), 1e-3, kReach);
  vec4 covered = clamp((field - 0.5) * (2.0 * kReach / edge) + 0.5, 0.0, 1.0);
  return v_color * _Color * vec4(1.0, 1.0, 1.0, dot(covered, vec4(0.25)));
}}
)";

// The raw string begins with a line break, which ends the @depth line. Doubled braces in the body
// come out single, and {reach}.0 becomes 4.0, a float literal.
Ptr<Shader> MakeShader(const std::string& name, std::string_view depth) {
  const std::string body = fmt::format(fmt::runtime(kShaderBody), fmt::arg("reach", kFieldReach));
  return Shader::Parse(fmt::format("@name {}\n@queue transparent\n@depth {}{}", name, depth, body), name);
}

// Control characters, zero-width marks and variation selectors.
bool TakesNoRoom(char32_t character) {
  return character < U' ' || (character >= 0x200b && character <= 0x200f) ||
         (character >= 0xfe00 && character <= 0xfe0f) || character == 0xfeff;
}

// The box has no face and is filled directly: at 80 pixels an em it starts 8 pixels right of the
// pen and is 32 wide and 56 high.
GlyphBitmap Rasterize(const Glyph& glyph, float pixelsPerEm) {
  if (glyph.face) return glyph.face->Rasterize(glyph.index, pixelsPerEm);
  const glm::ivec2 corner(glyph.ink.Min() * pixelsPerEm);
  const glm::ivec2 size(glyph.ink.Size() * pixelsPerEm);
  return {corner.x, corner.y + size.y, size.x, size.y, std::vector<uint8_t>(size.x * size.y, 255)};
}

}  // namespace

float Glyph::KerningTo(const Glyph& next) const {
  return face && face == next.face ? face->Kerning(index, next.index) : 0;
}

// Throws std::bad_optional_access for a glyph without a place in the atlas.
Rect Glyph::TexelsOf(const Rect& ems) const {
  const Vec2 origin = atlasOrigin.value();
  return Rect::FromMinMax(origin + ems.Min() * kTexelsPerEm, origin + ems.Max() * kTexelsPerEm);
}

Font::Font(std::vector<std::unique_ptr<FontFace>> faces, int maxAtlasHeight)
    : m_faces(std::move(faces)),
      m_maxAtlasHeight(maxAtlasHeight),
      m_packer({kAtlasWidth, maxAtlasHeight}),
      m_atlas(New<Texture>(kAtlasWidth, kFirstAtlasHeight, TextureFormat::Alpha)),
      m_material(New<Material>(TextShader())) {
  m_material->SetMainTexture(m_atlas);
}

// Defined here because destroying the faces needs FontFace complete, and the header only declares
// it.
Font::~Font() = default;

Ptr<Font> Font::Placeholder() {
  static const Ptr<Font> boxes = New<Font>(std::vector<std::unique_ptr<FontFace>>());
  return boxes;
}

const Ptr<Shader>& Font::TextShader() {
  static const Ptr<Shader> shader = MakeShader("Text", "test");
  return shader;
}

const Ptr<Shader>& Font::OverlayShader() {
  static const Ptr<Shader> shader = MakeShader("Text/Overlay", "off");
  return shader;
}

const Glyph& Font::GetGlyph(char32_t character) { return Find(character); }

bool Font::Draws(char32_t character) const {
  return std::ranges::any_of(m_faces, [&](const auto& face) { return face->GlyphIndex(character) != 0; });
}

void Font::Request(std::string_view text) {
  const std::u32string characters = ToCodePoints(text);
  if (AddAllToAtlas(characters)) return;

  // The old places must go first, or AddToAtlas would take those glyphs for present. The entries
  // themselves stay, so pointers to them hold. A glyph that finds no place in the second pass
  // either is left without an origin, and TextLayout::Print passes over it.
  for (auto& [character, glyph] : m_glyphs) glyph.atlasOrigin.reset();
  m_packer = ShelfPacker({kAtlasWidth, m_maxAtlasHeight});
  m_atlas->Fill(kClear);
  AddAllToAtlas(characters);
  ++m_generation;
}

Glyph& Font::Find(char32_t character) {
  const auto [entry, isNew] = m_glyphs.try_emplace(character);
  if (isNew) entry->second = Describe(character);
  return entry->second;
}

Glyph Font::Describe(char32_t character) const {
  // Tested before TakesNoRoom, which would count a tab among the control characters.
  if (character == U'\t') return Describe(U' ');
  if (TakesNoRoom(character)) return {};
  if (m_faces.empty()) return {nullptr, 0, kBoxMetrics.advance, IsWhiteSpace(character) ? Rect() : kBoxMetrics.ink};

  const auto found = std::ranges::find_if(m_faces, [&](const auto& face) { return face->GlyphIndex(character) != 0; });
  // When no face has the character, the first one supplies its missing glyph, index 0.
  const FontFace& face = found != m_faces.end() ? **found : *m_faces.front();
  const unsigned index = face.GlyphIndex(character);
  const FontFace::Metrics metrics = face.Measure(index);
  return {&face, index, metrics.advance, metrics.ink};
}

bool Font::AddAllToAtlas(std::u32string_view characters) {
  return std::ranges::all_of(characters, [this](char32_t character) { return AddToAtlas(Find(character)); });
}

// False when the atlas is full.
bool Font::AddToAtlas(Glyph& glyph) {
  if (glyph.atlasOrigin || glyph.ink.width <= 0 || glyph.ink.height <= 0) return true;

  // Whole texels, with the reach added on each side. The box's ink, 0.1 to 0.5 by 0 to 0.7 em,
  // gives 0 to 24 by -4 to 32, a block of 24 by 36.
  const Rect texels = Rect::FromMinMax(glm::floor(glyph.ink.Min() * kTexelsPerEm) - float{kFieldReach},
                                       glm::ceil(glyph.ink.Max() * kTexelsPerEm) + float{kFieldReach});
  const glm::ivec2 size(texels.Size());
  const auto place = m_packer.Place(size);
  if (!place) return false;
  while (m_atlas->Height() < m_packer.UsedHeight()) m_atlas->Resize(kAtlasWidth, m_atlas->Height() * 2);

  // The distances cost more than all the rest of a text's layout, and only drawing reads them.
  m_atlas->SetBlockWhenNeeded(place->x, place->y, size.x, size.y,
                              [fine = Rasterize(glyph, kTexelsPerEm * kFieldOversampling), texels] {
                                // The glyph was rasterized when the closure was made, and the
                                // closure owns that picture, so this later step touches neither
                                // the face nor the glyph.
                                return ComputeDistanceField(fine, texels);
                              });
  // The block's corner is relative to the pen, so subtracting it gives the pen's texel: for the
  // box, 4 up from the block's origin.
  glyph.atlasOrigin = Vec2(*place) - texels.Min();
  return true;
}

}  // namespace kelm
