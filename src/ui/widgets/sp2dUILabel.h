// The text of every window: a widget that wraps its text into its rectangle, or takes the size of its text.
//
// Setters only mark the label. It is laid out when it is next drawn or measured, so its size and bounds are right as
// soon as they are asked for. In a template it is the `<label>` element.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/toolkit/Widget.h"

namespace kelm {

struct TextLayout;
struct WrappedText;

enum class UILabelFontStyle { Normal, MidBold, Bold, MAX };

class sp2dUILabel : public Widget {
 public:
  enum class Effect { None, Shadow, Outline };
  // What becomes of a text that is larger than the widget.
  enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
  enum class Crispness { Never, OnDesktop, Always };

  const std::string& GetText() const { return m_text; }
  void SetText(std::string_view text);
  // Whether "[rrggbb]" and "[-]" set colours. Turn it off for what a player typed.
  bool SupportEncoding() const { return m_encoding; }
  void SetSupportEncoding(bool encoding);
  // Off, the text is printed as it is: neither wrapped nor shrunk, and the widget keeps its size.
  void SetIsProcessText(bool process);

  // The theme's, until one is set.
  Ptr<Font> TrueTypeFont() const;
  void SetTrueTypeFont(Ptr<Font> font);
  int FontSize() const { return m_fontSize; }
  void SetFontSize(int size);
  UILabelFontStyle FontStyle() const { return m_fontStyle; }
  void SetFontStyle(UILabelFontStyle style);
  int SpacingX() const { return m_spacingX; }
  void SetSpacingX(int spacing);
  int SpacingY() const { return m_spacingY; }
  void SetSpacingY(int spacing);

  bool ApplyGradient() const { return m_applyGradient; }
  void SetApplyGradient(bool apply);
  Color GradientTop() const { return m_gradientTop; }
  void SetGradientTop(Color color);
  Color GradientBottom() const { return m_gradientBottom; }
  void SetGradientBottom(Color color);

  Effect EffectStyle() const { return m_effectStyle; }
  void SetEffectStyle(Effect effect);
  Color EffectColor() const { return m_effectColor; }
  void SetEffectColor(Color color);
  Vec2 EffectDistance() const { return m_effectDistance; }
  void SetEffectDistance(Vec2 distance);
  // A second, wider ring of the effect. Bold text has none.
  bool TwoEffect() const { return m_twoEffect; }
  void SetTwoEffect(bool two);

  Overflow OverflowMethod() const { return m_overflow; }
  void SetOverflowMethod(Overflow overflow);
  // Zero is no limit.
  int MaxLineCount() const { return m_maxLineCount; }
  void SetMaxLineCount(int count);
  bool MultiLine() const { return m_maxLineCount != 1; }
  void SetMultiLine(bool multiLine);

  // The text with its line breaks, and its size before any shrinking.
  const std::string& ProcessedText();
  Vec2 PrintedSize();
  // The font size that the text was shrunk to.
  int PrintedFontSize();

  // These measure any text as this label would show it, and leave the label alone.
  Vec2 getTextSize(std::string_view text);
  WrappedText Wrap(std::string_view text, std::optional<int> height = {});
  // The byte from which the rest of the text fits on one line.
  int CalculateOffsetToFit(std::string_view text);

  // Lays the label out now instead of on demand.
  void RefreshToUI();
  void AssumeNaturalSize();
  void MakePixelPerfect() override;

  // `Always` prints a shrunk text at its smaller size, instead of scaling the full-size print.
  Crispness keepCrispWhenShrunk = Crispness::OnDesktop;

 protected:
  void OnCreated() override;
  void OnFill(Quads& quads) override;
  void OnAnchor() override;
  void MarkAsChanged() override;
  void SettleSize() override;

 private:
  TextLayout Layout(float scale) const;
  TextLayout FittingLayout(float scale) const;
  float Scale() const;
  void ProcessText();
  bool FitsAt(int fontSize);
  void ShrinkToFit();
  void AddEffects(Quads& quads) const;
  void UpdateMaterials();

  std::string m_text;
  Ptr<Font> m_font;
  int m_fontSize = 16;
  UILabelFontStyle m_fontStyle = UILabelFontStyle::Normal;
  bool m_encoding = true;
  bool m_processText = true;
  Overflow m_overflow = Overflow::ShrinkContent;
  int m_maxLineCount = 0;
  int m_spacingX = 0;
  int m_spacingY = 0;
  Effect m_effectStyle = Effect::None;
  Color m_effectColor = kBlack;
  Vec2 m_effectDistance{1, 1};
  bool m_twoEffect = false;
  bool m_applyGradient = false;
  Color m_gradientTop = kWhite;
  Color m_gradientBottom{0.7f, 0.7f, 0.7f, 1};

  bool m_shouldBeProcessed = true;
  std::string m_processedText;
  Vec2 m_calculatedSize{0, 0};
  int m_printedSize = 0;
};

}  // namespace kelm
