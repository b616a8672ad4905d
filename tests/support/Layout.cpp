/*
 * Measures where graphics lie, by their world bounds. DrawnRects gathers the visible boxes of a
 * part, which Drawn joins into one and LiesOver compares pair by pair between two parts.
 * ExpectCaptionsEndBeforeWhatFollows takes the bounds uncut, and compares captions with the
 * graphics to their right.
 */
#include "tests/support/Layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/ClipArea.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/Graphic.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

namespace {

// What is drawn of each graphic: its box, cut by the clip areas around it.
std::vector<Rect> DrawnRects(const Node& part) {
  std::vector<Rect> rects;
  for (const Ref<Graphic>& graphic : part.GetComponentsInChildren<Graphic>()) {
    if (!graphic->IsShown() || graphic->Alpha() <= 0.01f || graphic->OwnNode().Name() == "Shadow") continue;
    const Bounds box = graphic->WorldBounds();
    Rect drawn = Rect::FromMinMax(Vec2(box.Min()), Vec2(box.Max()));
    for (const ClipArea* area : Roster<ClipArea>::All()) {
      // An area cuts only what is under its root. Areas within areas each cut in turn, so what is
      // left lies inside all of them.
      if (!graphic->OwnNode().IsWithin(area->ClippedRoot())) continue;
      const Bounds cut = area->WorldBounds();
      drawn = drawn.Intersection(Rect::FromMinMax(Vec2(cut.Min()), Vec2(cut.Max())));
    }
    // A graphic that is clipped away entirely leaves no box, so callers get only boxes with a
    // size.
    if (drawn.width > 0 && drawn.height > 0) rects.push_back(drawn);
  }
  return rects;
}

}  // namespace

bool LiesOver(const Node& one, const Node& other) {
  const std::vector<Rect> theirs = DrawnRects(other);
  for (const Rect& mine : DrawnRects(one)) {
    for (const Rect& their : theirs) {
      // Boxes that merely touch share no width or height and do not count. Going box by box, a
      // part that sits in a gap between the other's graphics does not lie over it.
      const Rect both = mine.Intersection(their);
      if (both.width > 0 && both.height > 0) return true;
    }
  }
  return false;
}

Rect Drawn(const Node& part) {
  Rect drawn;
  for (const Rect& rect : DrawnRects(part)) {
    // The first box is taken as it is, since joining it with the empty Rect would stretch the
    // result to the origin. With nothing drawn the result stays empty.
    drawn = drawn.width <= 0 ? rect
                             : Rect::FromMinMax(glm::min(drawn.Min(), rect.Min()), glm::max(drawn.Max(), rect.Max()));
  }
  return drawn;
}

void ExpectCaptionsEndBeforeWhatFollows(const Ref<Node>& panel, const std::set<std::string>& captions,
                                        std::string_view where) {
  // Counts the comparisons, so that captions that are misspelt or stand alone fail the test
  // instead of passing unchecked.
  int checked = 0;
  for (const auto& label : panel->GetComponentsInChildren<sp2dUILabel>()) {
    if (!captions.contains(label->GetText())) continue;
    const Bounds caption = label->WorldBounds();
    for (const auto& graphic : panel->GetComponentsInChildren<Graphic>()) {
      const Bounds other = graphic->WorldBounds();
      // Passes over the label itself, graphics whose centre is too far above or below to share its
      // line, and those not centred to its right.
      if (Ref<Graphic>(label) == graphic || std::abs(other.center.y - caption.center.y) >= caption.Extents().y ||
          other.center.x <= caption.center.x) {
        continue;
      }
      ++checked;
      EXPECT_GE(other.Min().x - caption.Max().x, 2.0f) << label->GetText() << " in " << where;
    }
  }
  EXPECT_GT(checked, 0) << where;
}

}  // namespace kelm
