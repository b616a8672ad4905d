/*
 * Shows a text as a component: Layout gathers the stored settings into a TextLayout, and both
 * LocalRect and OnFill wrap the text and measure the result, so the bounds agree with the quads.
 * OnFill then prints the lines, cuts them to the shown count, moves them to the anchor and adds
 * the effect.
 */
#include "engine/toolkit/text/TextMesh.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>

#include "engine/scene/Registration.h"
#include "engine/toolkit/Theme.h"
#include "engine/toolkit/text/Font.h"

namespace kelm {

RECORD(TextGradient, FIELDS(top, bottom));
COMPONENT(TextMesh, Graphic,
          FIELDS(m_text, m_markup, m_font, m_fontSize, m_spacing, m_gradient, m_wrapWidth, m_maxLines, m_anchor,
                 m_effect, m_effectColor, m_effectDistance));

void TextMesh::SetText(std::string_view text) { Change(m_text, text); }

void TextMesh::SetMarkup(bool markup) { Change(m_markup, markup); }

Ptr<Font> TextMesh::GetFont() const { return m_font ? m_font : Theme::MainFont(); }

// A font's material holds that font's atlas, so a new font brings its own material. Null stands
// for the theme's main font.
void TextMesh::SetFont(Ptr<Font> font) {
  if (Change(m_font, font)) SetMaterial(GetFont()->GetMaterial());
}

void TextMesh::SetFontSize(float size) { Change(m_fontSize, Clamp(size, 0, Font::kMaxSize)); }

void TextMesh::SetSpacing(Vec2 spacing) { Change(m_spacing, spacing); }

void TextMesh::SetGradient(std::optional<TextGradient> gradient) { Change(m_gradient, gradient); }

void TextMesh::SetAnchor(Anchor anchor) { Change(m_anchor, anchor); }

void TextMesh::SetWrapWidth(float width) { Change(m_wrapWidth, std::max(width, 0.0f)); }

void TextMesh::SetMaxLines(int lines) { Change(m_maxLines, std::max(lines, 0)); }

void TextMesh::SetEffect(TextEffect effect) { Change(m_effect, effect); }

void TextMesh::SetEffectColor(Color color) { Change(m_effectColor, color); }

void TextMesh::SetEffectDistance(float distance) { Change(m_effectDistance, distance); }

void TextMesh::SetShownGlyphs(int count) { Change(m_shownGlyphs, std::max(count, 0)); }

// The anchor's horizontal fraction, doubled, becomes the alignment: 0.5 gives 1, which is Center.
// A wrap width of 0 means no limit.
TextLayout TextMesh::Layout() const {
  return {.font = GetFont(),
          .size = m_fontSize,
          .alignment = static_cast<TextAlignment>(2 * FractionOf(m_anchor).x),
          .tint = GetColor(),
          .gradient = m_gradient,
          .spacing = m_spacing,
          .lineWidth = m_wrapWidth > 0 ? m_wrapWidth : TextLayout::kUnlimited,
          .maxLines = m_maxLines,
          .markup = m_markup};
}

// Ignores the shown count, so the bounds hold still while glyphs are revealed.
Rect TextMesh::LocalRect() const {
  const TextLayout layout = Layout();
  return AnchoredRect(layout.Measure(layout.Wrap(m_text).text), m_anchor);
}

// From here on m_font holds the theme's font if none was set. A material that is already there is
// kept.
void TextMesh::OnCreated() {
  m_font = GetFont();
  if (!SharedMaterial()) SetMaterial(m_font->GetMaterial());
}

void TextMesh::OnFill(Quads& quads) {
  if (m_text.empty()) return;
  TextLayout layout = Layout();
  const std::string lines = layout.Wrap(m_text).text;
  const Rect place = AnchoredRect(layout.Measure(lines), m_anchor);
  // Lines are aligned within the block's own width, not the wrap width, since the anchor places
  // the block.
  layout.lineWidth = place.width;
  layout.Print(lines, quads);
  // The quads hold atlas places, which go stale when the font's atlas starts again.
  DependOn(layout.font);
  // A glyph has four entries, so 3 shown glyphs keep 12; blanks have no quad and do not count. The
  // cut comes before the effect adds its copies.
  quads.resize(std::min(quads.size(), size_t{4} * m_shownGlyphs));
  // On whole units, which at the design size puts the baseline on a pixel's edge.
  MoveQuads(quads, glm::round(Vec2(place.x, place.Max().y)));
  AddEffect(quads);
}

void TextMesh::AddEffect(Quads& quads) const {
  const float far = m_effectDistance;
  // Puts the diagonal copies as far away as the straight ones: a distance of 2 gives about 1.41
  // along both axes.
  const float diagonal = far * std::numbers::sqrt2_v<float> / 2;
  if (m_effect == TextEffect::Shadow) {
    AddUnderlays(quads, std::array{Vec2(far, -far)}, m_effectColor);
  } else if (m_effect == TextEffect::Outline) {
    const std::array around{Vec2(far, 0),  Vec2(diagonal, diagonal),   Vec2(0, far),  Vec2(-diagonal, diagonal),
                            Vec2(-far, 0), Vec2(-diagonal, -diagonal), Vec2(0, -far), Vec2(diagonal, -diagonal)};
    AddUnderlays(quads, around, m_effectColor);
  }
}

}  // namespace kelm
