/*
 * The constructor does all the work: it sends each widget to a line, starting new lines as the
 * width runs out, and then stacks the finished lines. While lines fill, an item has only its x and
 * size; its y must wait until the height of the whole line is known. y falls below zero as the
 * lines run down.
 */
#include "ui/widgets/richtext/RichLayout.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/toolkit/Theme.h"
#include "engine/toolkit/sprites/SpriteCollection.h"
#include "ui/widgets/ShareObj.h"
#include "ui/widgets/richtext/RichText.h"

namespace kelm {
namespace {

// For nothing but spaces the search gives npos, which min() turns into the text's size, so the
// result is empty and substr() does not throw.
std::string_view WithoutLeadingSpaces(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

}  // namespace

RichLayout::RichLayout(const RichText& settings, const ShareObj& shared, const List<RIWidget>& widgets)
    : m_settings(settings), m_shared(shared) {
  for (const RIWidget& widget : widgets) {
    if (widget.type == RIWidget::Type::NewLine) {
      m_lines.emplace_back();
    } else if (widget.type == RIWidget::Type::Text) {
      AddText(widget);
    } else {
      AddEmoji(widget);
    }
  }
  StackLines();
}

void RichLayout::AddText(const RIWidget& widget) {
  const TextLayout layout{.font = m_shared.trueTypeFont ? m_shared.trueTypeFont : Theme::MainFont(),
                          .size = static_cast<float>(RichTextConfig::GetFontSize(widget.style.fontType)),
                          .spacing = {m_settings.m_SpaceX, m_settings.m_SpaceY},
                          .markup = false};
  // FontType::MAX passes the markup reader but has no size, so text in it takes no place.
  if (layout.size == 0) return;
  if (widget.link) {
    AddWhole(widget, layout.Measure(widget.text));
  } else {
    AddPlainRun(widget, layout);
  }
}

// Cuts a text into one item per line, starting in what room the current line has left. An empty
// part means that nothing fits there, and the loop goes on with a new line.
void RichLayout::AddPlainRun(const RIWidget& widget, TextLayout layout) {
  // At size 20 without spacing, a width of 15 is too narrow. A run that then needs cutting is
  // given up after one new line instead of being cut further.
  const bool tooNarrow = layout.size + layout.spacing.x > m_settings.m_Width;
  std::string_view rest = widget.text;
  while (true) {
    layout.lineWidth = Room();
    const std::string_view part = rest.substr(0, layout.BytesForLine(rest, CurrentLine().items.empty()));
    rest = WithoutLeadingSpaces(rest.substr(part.size()));
    if (tooNarrow && !rest.empty()) {
      m_lines.emplace_back();
      return;
    }
    if (!part.empty()) {
      // Spaces at a break go from both sides of it. At the end of the run they stay, because the
      // next widget may continue on the same line.
      const std::string shown = rest.empty() ? std::string(part) : TrimEnd(part, " ");
      Append({widget.type, shown, widget.style}, layout.Measure(shown));
    }
    if (rest.empty()) return;
    m_lines.emplace_back();
  }
}

void RichLayout::AddEmoji(RIWidget widget) {
  const RichTextConfig& config = RichTextConfig::msInst();
  const bool animated = widget.type == RIWidget::Type::Ani;
  widget.text = animated ? config.GetAniName(widget.text) : config.GetSpriteName(widget.text);
  if (widget.text.empty()) return;

  const Ptr<SpriteCollection>& collection = animated ? m_shared.spriteAnimation : m_shared.faceCollectionData;
  // A clip takes the room of its first frame, whatever the size of the others.
  const int spriteId = animated ? collection->Clips()[collection->ClipIndexOf(widget.text)].frames.First()
                                : collection->IdOf(widget.text);
  AddWhole(std::move(widget), collection->Definitions()[spriteId].size);
}

void RichLayout::AddWhole(RIWidget widget, Vec2 size) {
  // On an empty line even an item that is too wide stays, as a further line would offer no more
  // room.
  if (size.x > Room() && !CurrentLine().items.empty()) m_lines.emplace_back();
  Append(std::move(widget), size);
}

void RichLayout::Append(RIWidget widget, Vec2 size) {
  Line& line = CurrentLine();
  line.items.push_back({std::move(widget), {line.used, 0, size.x, size.y}});
  line.used += size.x + m_settings.m_WordGrap;
  line.height = std::max(line.height, size.y);
}

// Makes the first line on demand. The reference holds only until a line is added, since m_lines
// may then move its elements.
RichLayout::Line& RichLayout::CurrentLine() { return m_lines.empty() ? m_lines.emplace_back() : m_lines.back(); }

// With a width of 200, a word gap of 2 and one item of 50, used is 52 and the room is 200 - 52 - 2
// = 146.
float RichLayout::Room() { return m_settings.m_Width - CurrentLine().used - m_settings.m_WordGrap; }

// The items of a line stand on its bottom edge. An empty line is as high as the base font.
void RichLayout::StackLines() {
  const float emptyHeight = RichTextConfig::GetFontSize(m_settings.m_NormalFontType);
  float bottom = 0;
  for (Line& line : m_lines) {
    // With a line gap of 3, lines of 20 and 24 get their bottoms at -23 and -50. The size leaves
    // out the first gap, so its height is 47.
    bottom -= m_settings.m_LineGrap + (line.items.empty() ? emptyHeight : line.height);
    for (RichItem& item : line.items) {
      item.box.y = bottom;
      m_size = {std::max(m_size.x, item.box.Max().x), -bottom - m_settings.m_LineGrap};
      // Only the items move out; the lines themselves stay, for LineCount().
      m_items.Add(std::move(item));
    }
  }
}

}  // namespace kelm
