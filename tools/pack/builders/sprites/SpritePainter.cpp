/*
 * Draws a sprite's layers onto a canvas, in the order in which they are written. For each layer it
 * works out an area in units from the sprite's centre, then paints either an outline filled or
 * stroked by distance, or characters rasterized from a font. Icons and text share one path through
 * DrawGlyphs and differ only in the font and in where the characters come from. Both fonts and the
 * table of icon names are loaded once by the constructor, and drawing doesn't change them.
 */
#include "tools/pack/builders/sprites/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "base/Bytes.h"
#include "base/Fault.h"
#include "base/Files.h"
#include "base/Text.h"

namespace kelm {
namespace {

constexpr const char* kIconFont = "/usr/share/fonts-materialdesignicons-webfont/fonts/materialdesignicons-webfont.ttf";
constexpr const char* kIconNames = "/usr/share/fonts-materialdesignicons-webfont/css/materialdesignicons.css";
constexpr const char* kLetterFont = "/usr/share/fonts/truetype/lato/Lato-Black.ttf";
// Limits both sides of a canvas in pixels, and the height of a layer's area in units.
constexpr float kMaxPixels = 4096;

// The style sheet has a rule `.mdi-sword:before { content: "\F4E5"; }` for each icon.
std::map<std::string, char32_t> ReadIconNames(std::string_view css) {
  std::map<std::string, char32_t> names;
  for (const std::string& rule : Split(css, ".mdi-")) {
    // The rule above, cut after ".mdi-", yields "sword", "before { content", a space and "F4E5",
    // so the code is the fourth piece. Rules of another shape are passed over.
    const std::vector<std::string> pieces = SplitAny(rule, ":\\\"", EmptyPieces::Drop);
    if (pieces.size() < 4 || !pieces[1].starts_with("before")) continue;
    if (const auto code = ParseHex(pieces[3])) names[pieces[0]] = *code;
  }
  return names;
}

// The area starts as the whole sprite around (0, 0), "size" and "at" replace those, and "inset" is
// taken off last. A sprite of 40 by 20 with an inset of 2 gives x from -18 to 18 and y from -8 to
// 8.
Rect AreaOf(const SpriteElement& layer, Vec2 spriteSize) {
  const Vec2 size = layer.Has("size") ? layer.Pair("size") : spriteSize;
  const Vec2 center = layer.Has("at") ? layer.Pair("at") : Vec2(0, 0);
  const Rect area = layer.Edges("inset").Shrink(Rect::FromMinMax(center - size / 2.0f, center + size / 2.0f));
  if (area.width <= 0 || area.height <= 0 || area.height > kMaxPixels) layer.Refuse("has no usable size");
  return area;
}

// The gradient spans the layer's area, and the one "gradient" attribute serves fill and stroke
// alike. With a single colour the direction has no effect.
Paint PaintOf(const SpriteElement& layer, const std::string& attribute, const Rect& area) {
  const std::string direction = layer.Has("gradient") ? layer.Text("gradient") : "down";
  if (direction == "down") return {layer.Colors(attribute), Paint::Direction::Down, area};
  if (direction == "across") return {layer.Colors(attribute), Paint::Direction::Across, area};
  if (direction == "radial") return {layer.Colors(attribute), Paint::Direction::Radial, area};
  layer.Refuse("has a gradient that is not down, across or radial");
}

std::vector<Vec2> CornersOf(const SpriteElement& layer, Vec2 center) {
  const std::vector<float> numbers = layer.Numbers("points");
  if (numbers.size() < 6 || numbers.size() % 2 != 0) layer.Refuse("needs three or more points of two numbers each");
  std::vector<Vec2> corners;
  // Points are offsets in units from the area's centre. They are not scaled to its size.
  for (size_t i = 0; i < numbers.size(); i += 2) corners.push_back(center + Vec2(numbers[i], numbers[i + 1]));
  return corners;
}

Outline OutlineOf(const SpriteElement& layer, const Rect& area) {
  if (layer.tag == "box") return RoundedBox(area, layer.Number("radius", 0));
  // RoundedBox cuts the radius to half the shorter side, so an area of 30 by 10 gives a bar with
  // round ends of radius 5, and only a square one gives a circle.
  if (layer.tag == "circle") return RoundedBox(area, kInfinity);
  if (layer.tag == "polygon") return Polygon(CornersOf(layer, area.Center()), layer.Number("radius", 0));
  layer.Refuse("is not a box, circle, polygon, glyph or text");
}

void DrawShape(const SpriteElement& layer, const Rect& area, Canvas& canvas) {
  // Comes before Allow, so that an unknown tag is reported as such and not as a wrong attribute.
  const Outline outline = OutlineOf(layer, area);
  layer.Allow({"size", "at", "inset", "fill", "gradient", "stroke", "width", "blur", "radius", "points"});
  // A layer with neither fill nor stroke enters here too, and is refused for its missing "fill"
  // instead of silently drawing nothing.
  if (layer.Has("fill") || !layer.Has("stroke")) {
    canvas.Fill(outline, PaintOf(layer, "fill", area), layer.Number("blur", 0));
  }
  // Painted after the fill, since the band lies inside the outline and would otherwise be covered.
  // Blur applies to the fill alone.
  if (layer.Has("stroke")) canvas.Stroke(outline, PaintOf(layer, "stroke", area), layer.Number("width", 1));
}

// The area's height is the em, and the ink is centred in it.
void DrawGlyphs(const SpriteElement& layer, const Rect& area, const FontFace& face, std::u32string_view characters,
                Canvas& canvas) {
  const float scale = canvas.PixelsPerUnit();
  // The bitmaps are laid out in pixels along a baseline at y = 0, with `min` and `max` growing to
  // enclose them. The area comes into play only afterwards, through `shift`. There must be at
  // least one character, which both callers provide.
  std::vector<GlyphBitmap> bitmaps;
  glm::ivec2 min(INT32_MAX);
  glm::ivec2 max(INT32_MIN);
  float pen = 0;
  for (const char32_t character : characters) {
    const unsigned glyph = face.GlyphIndex(character);
    if (glyph == 0) layer.Refuse(fmt::format("has a character that its font lacks: \"{}\"", ToUtf8(character)));
    GlyphBitmap& bitmap = bitmaps.emplace_back(face.Rasterize(glyph, area.height * scale));
    // The pen keeps its fraction and only each glyph's place is rounded, so rounding errors don't
    // add up along the text.
    bitmap.left += static_cast<int>(std::lround(pen));
    pen += face.Measure(glyph).advance * area.height * scale;
    min = glm::min(min, glm::ivec2(bitmap.left, bitmap.top - bitmap.height));
    max = glm::max(max, glm::ivec2(bitmap.left + bitmap.width, bitmap.top));
  }

  // Maps the area's centre to the middle of the ink. Ink from column 2 to 12 and an area centred
  // on 0 give a shift of 7, so the canvas's middle shows column 7. Rounding keeps the glyphs'
  // pixels in step with the canvas's, without resampling.
  const Vec2 shift = glm::round(Vec2(min + max) / 2.0f - area.Center() * scale);
  const auto coverage = [&](Vec2 point) {
    const glm::ivec2 pixel(glm::floor(point * scale + shift));
    int covered = 0;
    // Bitmap rows run downwards while y points up: with a top of 10, y = 9 reads row 0. Each
    // bitmap is asked about each point, so this relies on At giving 0 outside its bounds.
    for (const GlyphBitmap& bitmap : bitmaps) covered += bitmap.At(pixel.x - bitmap.left, bitmap.top - 1 - pixel.y);
    return Clamp01(covered / 255.0f);
  };
  canvas.Cover(coverage, PaintOf(layer, "fill", area));
}

std::unique_ptr<FontFace> OpenSystemFont(const char* path) {
  // A file that can't be read becomes empty text, so a missing font and a broken one end in the
  // same message.
  auto face = FontFace::Open(AsBytes(Files::TryReadText(path).value_or("")));
  if (!face) Fail("{} is missing or not a font; scripts/packages.txt lists the packages to install", path);
  return face;
}

}  // namespace

SpritePainter::SpritePainter()
    : m_icons(OpenSystemFont(kIconFont)),
      m_letters(OpenSystemFont(kLetterFont)),
      m_iconNames(ReadIconNames(Files::ReadText(kIconNames))) {}

Canvas SpritePainter::Draw(const SpriteElement& sprite, float pixelsPerUnit) const {
  const Vec2 size = sprite.Pair("size");
  const Vec2 pixels = size * pixelsPerUnit;
  // Checked before the canvas is made, so a mistyped size can't ask for a huge block of memory.
  if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > kMaxPixels)
    sprite.Refuse("has no usable size");

  Canvas canvas(size, pixelsPerUnit);
  for (const SpriteElement& layer : sprite.children) DrawLayer(layer, size, canvas);
  return canvas;
}

void SpritePainter::DrawLayer(const SpriteElement& layer, Vec2 spriteSize, Canvas& canvas) const {
  const Rect area = AreaOf(layer, spriteSize);
  if (layer.tag == "glyph") {
    layer.Allow({"size", "at", "inset", "fill", "gradient", "icon"});
    // An icon is a text of one character, drawn with the icon font.
    DrawGlyphs(layer, area, *m_icons, std::u32string(1, IconOf(layer)), canvas);
  } else if (layer.tag == "text") {
    layer.Allow({"size", "at", "inset", "fill", "gradient", "value"});
    DrawGlyphs(layer, area, *m_letters, ToCodePoints(layer.Text("value")), canvas);
  } else {
    DrawShape(layer, area, canvas);
  }
}

// Names are looked up without the "mdi-" prefix, as ReadIconNames cuts it off.
char32_t SpritePainter::IconOf(const SpriteElement& layer) const {
  const auto found = m_iconNames.find(layer.Text("icon"));
  if (found == m_iconNames.end()) layer.Refuse(fmt::format("icon \"{}\" is not in {}", layer.Text("icon"), kIconNames));
  return found->second;
}

}  // namespace kelm
