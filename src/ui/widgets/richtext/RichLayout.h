// Breaks the pieces of a rich text into lines and gives each a place. It measures only, and makes no nodes.
#pragma once

#include <vector>

#include "base/Geometry.h"
#include "engine/toolkit/text/TextLayout.h"
#include "ui/widgets/richtext/RichMarkup.h"

namespace kelm {

class RichText;
class ShareObj;

// An emoji, whose text is now the name of its sprite or clip, or as much of a text as stands on one line.
struct RichItem : RIWidget {
  Rect box;
};

class RichLayout {
 public:
  RichLayout(const RichText& settings, const ShareObj& shared, const List<RIWidget>& widgets);

  const List<RichItem>& Items() const { return m_items; }
  Vec2 Size() const { return m_size; }
  int LineCount() const { return static_cast<int>(m_lines.size()); }

 private:
  struct Line {
    std::vector<RichItem> items;
    float used = 0;
    float height = 0;
  };

  void AddText(const RIWidget& widget);
  void AddPlainRun(const RIWidget& widget, TextLayout layout);
  void AddEmoji(RIWidget widget);
  // For what is never cut: it moves to the next line if this one has no room.
  void AddWhole(RIWidget widget, Vec2 size);
  void Append(RIWidget widget, Vec2 size);
  Line& CurrentLine();
  float Room();
  void StackLines();

  const RichText& m_settings;
  const ShareObj& m_shared;
  std::vector<Line> m_lines;
  List<RichItem> m_items;
  Vec2 m_size{0, 0};
};

}  // namespace kelm
