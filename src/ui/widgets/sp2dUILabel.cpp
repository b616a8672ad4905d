/*
 * Wraps a text, finds the font size to print it at and builds its quads. MarkAsChanged raises
 * m_shouldBeProcessed; ProcessText lowers it and keeps the wrapped text, its full-size measure and
 * the printed font size, which the measuring getters and OnFill then use. Layout describes the
 * font and style, and FittingLayout adds the widget's limits. OnFill prints the kept text, scales
 * and places it, and leaves shadows, outlines and bold to AddEffects.
 */
#include "ui/widgets/sp2dUILabel.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/scene/Registration.h"
#include "engine/toolkit/Theme.h"
#include "engine/toolkit/text/Font.h"
#include "engine/toolkit/text/TextLayout.h"
#include "ui/widgets/uiLabelInScene.h"

namespace kelm {

COMPONENT(sp2dUILabel, Widget,
          FIELDS(m_text, m_font, m_fontSize, m_fontStyle, m_encoding, m_processText, m_overflow, m_maxLineCount,
                 m_spacingX, m_spacingY, m_effectStyle, m_effectColor, m_effectDistance, m_twoEffect, m_applyGradient,
                 m_gradientTop, m_gradientBottom, keepCrispWhenShrunk));

namespace {

using Effect = sp2dUILabel::Effect;
using Offsets = std::vector<Vec2>;

constexpr int kSmallestShrunkSize = 2;
constexpr float kSecondRing = 1.5f;
// Bold text is the text again, this many ems to the side.
constexpr float kBoldStep = 1.0f / 25;

void AddRing(Offsets& offsets, Effect effect, Vec2 distance) {
  if (effect == Effect::None) return;
  // A shadow is this one copy, to the lower right for a positive distance. An outline adds the
  // other three diagonals, so a distance of (1, 1) gives (1, -1), (-1, 1), (1, 1) and (-1, -1).
  offsets.emplace_back(distance.x, -distance.y);
  if (effect == Effect::Outline) offsets.insert(offsets.end(), {Vec2(-distance.x, distance.y), distance, -distance});
}

Offsets BoldEffectOffsets(Effect effect, UILabelFontStyle style, float step) {
  if (effect == Effect::None) return {};
  if (effect == Effect::Shadow) return {Vec2(style == UILabelFontStyle::MidBold ? step : -step, -step)};
  Offsets offsets;
  // The outline of bold text takes fifteen copies, up to two steps away on each axis. At font size
  // 25 a step is one unit.
  for (const int x : {-2, -1, 1, 2}) {
    for (const int y : {-2, -1, 1, 2}) {
      if (x != -1 || y != 1) offsets.emplace_back(x * step, y * step);
    }
  }
  return offsets;
}

// Puts displaced copies of the last `count` vertices just beneath them, in their own colours.
void Embolden(Quads& quads, size_t count, const Offsets& offsets) {
  // Kept apart because the vertices in `quads` are moved themselves. Each round displaces the
  // topmost text and lays an unmoved one over it, so the last `count` vertices end up as the text
  // in its own place.
  const Quads glyphs(quads.end() - count, quads.end());
  for (const Vec2& offset : offsets) {
    MoveQuads(std::span(quads).last(count), offset);
    quads.insert(quads.end(), glyphs.begin(), glyphs.end());
  }
}

int RaisedToEven(int length) { return length + (length & 1); }

}  // namespace

void sp2dUILabel::SetText(std::string_view text) { Change(m_text, text); }

void sp2dUILabel::SetSupportEncoding(bool encoding) { Change(m_encoding, encoding); }

void sp2dUILabel::SetIsProcessText(bool process) { Change(m_processText, process); }

Ptr<Font> sp2dUILabel::TrueTypeFont() const { return m_font ? m_font : Theme::MainFont(); }

void sp2dUILabel::SetTrueTypeFont(Ptr<Font> font) {
  // The material comes from the font, so the two have to change together.
  if (Change(m_font, font)) UpdateMaterials();
}

void sp2dUILabel::SetFontSize(int size) { Change(m_fontSize, std::clamp(size, 0, Font::kMaxSize)); }

void sp2dUILabel::SetFontStyle(UILabelFontStyle style) { Change(m_fontStyle, style); }

void sp2dUILabel::SetSpacingX(int spacing) { Change(m_spacingX, spacing); }

void sp2dUILabel::SetSpacingY(int spacing) { Change(m_spacingY, spacing); }

void sp2dUILabel::SetApplyGradient(bool apply) { Change(m_applyGradient, apply); }

void sp2dUILabel::SetGradientTop(Color color) { Change(m_gradientTop, color); }

void sp2dUILabel::SetGradientBottom(Color color) { Change(m_gradientBottom, color); }

void sp2dUILabel::SetEffectStyle(Effect effect) { Change(m_effectStyle, effect); }

void sp2dUILabel::SetEffectColor(Color color) { Change(m_effectColor, color); }

void sp2dUILabel::SetEffectDistance(Vec2 distance) { Change(m_effectDistance, distance); }

void sp2dUILabel::SetTwoEffect(bool two) { Change(m_twoEffect, two); }

// SettleSize goes by the old overflow method, so it has to run before the new one is set.
void sp2dUILabel::SetOverflowMethod(Overflow overflow) {
  // The rectangle that the text has taken so far is the one that it keeps.
  SettleSize();
  Change(m_overflow, overflow);
}

void sp2dUILabel::SetMaxLineCount(int count) {
  if (Change(m_maxLineCount, std::max(count, 0)) && m_overflow == Overflow::ShrinkContent) MakePixelPerfect();
}

void sp2dUILabel::SetMultiLine(bool multiLine) {
  // A limit such as 3 already counts as multi-line and is kept. Only a label that goes from or to
  // a single line changes.
  if (multiLine != MultiLine()) Change(m_maxLineCount, multiLine ? 0 : 1);
}

const std::string& sp2dUILabel::ProcessedText() {
  ProcessText();
  return m_processedText;
}

Vec2 sp2dUILabel::PrintedSize() {
  ProcessText();
  return m_calculatedSize;
}

int sp2dUILabel::PrintedFontSize() {
  ProcessText();
  return m_printedSize;
}

Vec2 sp2dUILabel::getTextSize(std::string_view text) {
  // Brings the printed size up to date first, since Scale depends on it. The given text is then
  // measured at the shrinking of the label's own text, with no limit on its height.
  ProcessText();
  TextLayout layout = FittingLayout(Scale());
  layout.maxHeight = TextLayout::kUnlimited;
  return layout.Measure(layout.Wrap(text).text);
}

WrappedText sp2dUILabel::Wrap(std::string_view text, std::optional<int> height) {
  TextLayout layout = Layout(1);
  layout.lineWidth = Width();
  if (height) layout.maxHeight = *height;
  return layout.Wrap(text);
}

int sp2dUILabel::CalculateOffsetToFit(std::string_view text) {
  TextLayout layout = Layout(1);
  layout.lineWidth = Width();
  // Colour tags count as ordinary characters here, whatever m_encoding says.
  layout.markup = false;
  return static_cast<int>(layout.OffsetToFit(text));
}

void sp2dUILabel::RefreshToUI() { ProcessText(); }

void sp2dUILabel::AssumeNaturalSize() { SetSize(glm::round(PrintedSize())); }

void sp2dUILabel::MakePixelPerfect() {
  Widget::MakePixelPerfect();
  if (m_overflow == Overflow::ResizeFreely) AssumeNaturalSize();
}

void sp2dUILabel::OnCreated() {
  // The label holds on to the theme's font from here on, so a theme that later names another one
  // does not change it.
  m_font = TrueTypeFont();
  if (!SharedMaterial()) UpdateMaterials();
}

void sp2dUILabel::OnAnchor() {
  // The two Resize methods set the widget's size from its text, which would compete with the
  // anchors. ClampContent leaves the size alone and can stay.
  if (m_overflow != Overflow::ClampContent) SetOverflowMethod(Overflow::ShrinkContent);
}

void sp2dUILabel::MarkAsChanged() {
  m_shouldBeProcessed = true;
  Widget::MarkAsChanged();
}

void sp2dUILabel::SettleSize() {
  // Under the other two methods the text has no say in the widget's size, so there is nothing to
  // settle.
  if (m_overflow == Overflow::ResizeFreely || m_overflow == Overflow::ResizeHeight) ProcessText();
}

void sp2dUILabel::UpdateMaterials() {
  const Ptr<Font> font = TrueTypeFont();
  SetMaterial(GetComponent<uiLabelInScene>() ? uiLabelInScene::MaterialFor(font) : font->GetMaterial());
}

// A shrunk text is laid out at full size in a rectangle that is larger by as much, and scaled afterwards.
float sp2dUILabel::Scale() const { return m_printedSize > 0 ? static_cast<float>(m_printedSize) / m_fontSize : 1; }

TextLayout sp2dUILabel::Layout(float scale) const {
  // The alignment follows the pivot: a horizontal fraction of 0, 0.5 or 1 becomes the
  // TextAlignment value 0, 1 or 2.
  TextLayout layout{.font = TrueTypeFont(),
                    .size = static_cast<float>(m_fontSize),
                    .alignment = static_cast<TextAlignment>(2 * FractionOf(GetPivot()).x),
                    .tint = GetColor(),
                    .spacing = glm::round(Vec2(m_spacingX, m_spacingY) * scale),
                    .maxLines = m_maxLineCount,
                    .markup = m_encoding};
  if (m_applyGradient) layout.gradient = TextGradient{m_gradientTop, m_gradientBottom};
  return layout;
}

// With the limits that the overflow method sets.
TextLayout sp2dUILabel::FittingLayout(float scale) const {
  TextLayout layout = Layout(scale);
  if (m_overflow == Overflow::ResizeFreely) return layout;
  // A text shrunk from size 20 to 10 has a scale of 0.5, so a widget 100 wide is laid out as if it
  // were 200 wide.
  layout.lineWidth = std::round(Width() / scale);
  if (m_overflow != Overflow::ResizeHeight) layout.maxHeight = std::round(Height() / scale);
  return layout;
}

void sp2dUILabel::ProcessText() {
  if (!std::exchange(m_shouldBeProcessed, false)) return;
  m_printedSize = std::max(m_fontSize, 0);
  // With a printed size of 0 the text becomes empty, and Scale returns 1 instead of dividing by a
  // font size of 0.
  if (m_printedSize == 0 || !m_processText) {
    m_processedText = m_printedSize > 0 ? m_text : "";
    m_calculatedSize = Layout(1).Measure(m_processedText);
    return;
  }

  // FitsAt comes first in the condition because it also stores the wrapped text, which every
  // overflow method needs.
  if (!FitsAt(m_fontSize) && m_overflow == Overflow::ShrinkContent) ShrinkToFit();
  m_calculatedSize = Layout(Scale()).Measure(m_processedText);
  // The conversion drops fractions: a measure of 41.7 sets a height of 41 under ResizeHeight, and
  // 42 under ResizeFreely, which raises odd lengths to even ones.
  const glm::ivec2 size(m_calculatedSize);
  if (m_overflow == Overflow::ResizeHeight) SetHeight(size.y);
  if (m_overflow == Overflow::ResizeFreely) SetSize({RaisedToEven(size.x), RaisedToEven(size.y)});
  // Taking the text's size is no reason to wrap it again.
  m_shouldBeProcessed = false;
}

// Leaves the text wrapped for this size behind, whether it fits or not. The size has to be stored
// before Scale is read, since the limits depend on it.
bool sp2dUILabel::FitsAt(int fontSize) {
  m_printedSize = fontSize;
  WrappedText wrapped = FittingLayout(Scale()).Wrap(m_text);
  m_processedText = std::move(wrapped.text);
  return wrapped.fits;
}

// Finds the largest size that fits by halving, since what fits at one size fits at every smaller one.
void sp2dUILabel::ShrinkToFit() {
  // The full size has already failed, and the smallest is accepted without a trial. From 20, the
  // sizes tried may be 11, 15, 13 and 14, with 13 as the result if 14 is too large.
  int best = std::min(kSmallestShrunkSize, m_fontSize);
  int tooLarge = m_fontSize;
  while (tooLarge - best > 1) {
    const int size = (best + tooLarge) / 2;
    (FitsAt(size) ? best : tooLarge) = size;
  }
  // The last size tried may have been too large, so the text is wrapped once more for the one that
  // was chosen.
  if (m_printedSize != best) FitsAt(best);
}

// Scales, moves and counts all vertices in the list, so on entry it must hold none but this
// label's.
void sp2dUILabel::OnFill(Quads& quads) {
  ProcessText();
  if (m_processedText.empty()) return;

  const float scale = Scale();
  const bool usePrintedSize = keepCrispWhenShrunk == Crispness::Always;
  TextLayout layout = Layout(scale);
  // The text is printed either at its small size into the real width, or at full size into a width
  // enlarged to match and then scaled down.
  if (usePrintedSize) layout.size = m_printedSize;
  layout.lineWidth = usePrintedSize ? Width() : Width() / scale;
  layout.Print(m_processedText, quads);
  DependOn(layout.font);
  if (!usePrintedSize) {
    for (Vertex& vertex : quads) vertex.position *= scale;
  }

  // On whole units, which at the design size puts the baseline on a pixel's edge.
  const Vec2 pivot = FractionOf(GetPivot());
  // The text starts at the top left of its block. With a width of 100, a printed height of 30 and
  // a central pivot, it moves by (-50, 15).
  MoveQuads(quads, glm::round(Vec2(-Width() * pivot.x, m_calculatedSize.y * scale * (1 - pivot.y))));
  AddEffects(quads);
}

void sp2dUILabel::AddEffects(Quads& quads) const {
  // Counted before any copies are added. Embolden takes the last `count` vertices for the text, so
  // the effect's copies have to lie before them in the list.
  const size_t count = quads.size();
  if (m_fontStyle != UILabelFontStyle::MidBold && m_fontStyle != UILabelFontStyle::Bold) {
    Offsets offsets;
    AddRing(offsets, m_effectStyle, m_effectDistance);
    if (m_twoEffect) AddRing(offsets, m_effectStyle, m_effectDistance * kSecondRing);
    if (!offsets.empty()) AddUnderlays(quads, offsets, m_effectColor);
    return;
  }

  const float step = m_fontSize * kBoldStep;
  AddUnderlays(quads, BoldEffectOffsets(m_effectStyle, m_fontStyle, step), m_effectColor);
  const bool full = m_fontStyle == UILabelFontStyle::Bold;
  // Full bold has two copies on opposite diagonals, and MidBold a single one to the left.
  Embolden(quads, count, full ? Offsets{{step, -step}, {-step, step}} : Offsets{{-step, 0}});
}

}  // namespace kelm
