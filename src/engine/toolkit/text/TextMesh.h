// A text that takes the room it needs, around its anchor. It serves in the interface and, scaled down, in the world.
#pragma once

#include <string>
#include <string_view>

#include "engine/toolkit/Anchor.h"
#include "engine/toolkit/Graphic.h"
#include "engine/toolkit/text/TextLayout.h"

namespace kelm {

enum class TextEffect { None, Shadow, Outline };

class TextMesh : public Graphic {
 public:
  const std::string& GetText() const { return m_text; }
  void SetText(std::string_view text);
  // Whether "[rrggbb]" and "[-]" set colours. Turn it off for what a player typed.
  bool Markup() const { return m_markup; }
  void SetMarkup(bool markup);

  // The theme's, until one is set.
  Ptr<Font> GetFont() const;
  void SetFont(Ptr<Font> font);
  float FontSize() const { return m_fontSize; }
  void SetFontSize(float size);
  // Between glyphs and between lines.
  Vec2 Spacing() const { return m_spacing; }
  void SetSpacing(Vec2 spacing);
  void SetGradient(std::optional<TextGradient> gradient);

  // The anchor's side is also the side on which the lines are aligned.
  Anchor GetAnchor() const { return m_anchor; }
  void SetAnchor(Anchor anchor);
  // Zero is no limit, for both.
  float WrapWidth() const { return m_wrapWidth; }
  void SetWrapWidth(float width);
  int MaxLines() const { return m_maxLines; }
  void SetMaxLines(int lines);

  TextEffect Effect() const { return m_effect; }
  void SetEffect(TextEffect effect);
  Color EffectColor() const { return m_effectColor; }
  void SetEffectColor(Color color);
  float EffectDistance() const { return m_effectDistance; }
  void SetEffectDistance(float distance);

  // Draws only the first so many glyphs, each where it is in the whole text, as if typing. Blanks do not count.
  void SetShownGlyphs(int count);

  // The settings, for measuring another text in the same way.
  TextLayout Layout() const;
  // What the lines take up, in the node's space. The mesh's bounds hold only their ink.
  Rect LocalRect() const;

 private:
  void OnCreated() override;
  void OnFill(Quads& quads) override;
  void AddEffect(Quads& quads) const;

  std::string m_text;
  bool m_markup = true;
  Ptr<Font> m_font;
  float m_fontSize = 20;
  Vec2 m_spacing{0, 0};
  std::optional<TextGradient> m_gradient;
  float m_wrapWidth = 0;
  int m_maxLines = 0;
  int m_shownGlyphs = INT32_MAX;
  Anchor m_anchor = Anchor::MiddleCenter;
  TextEffect m_effect = TextEffect::None;
  Color m_effectColor = kBlack;
  float m_effectDistance = 1;
};

}  // namespace kelm
