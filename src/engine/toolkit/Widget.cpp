/*
 * Keeps a whole-number size and a pivot, and derives the rectangle from them with the node's
 * origin at the pivot. Reads of the size go through `Size`, which lets a subclass settle it first,
 * while writes are held to the minimum.
 */
#include "engine/toolkit/Widget.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(Widget, Graphic, FIELDS(m_width, m_height, m_pivot));

glm::ivec2 Widget::Size() const {
  // The size only caches the content's, so settling it changes nothing that a caller can see.
  const_cast<Widget*>(this)->SettleSize();
  return {m_width, m_height};
}

void Widget::SetWidth(int width) { Change(m_width, std::max(width, kMinSize)); }

void Widget::SetHeight(int height) { Change(m_height, std::max(height, kMinSize)); }

void Widget::SetSize(glm::ivec2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

void Widget::SetPivot(Pivot pivot) { Change(m_pivot, pivot); }

Rect Widget::LocalRect() const {
  const Vec2 size(Size());
  // A width of 100 with a pivot fraction of 0.5 spans -50 to 50.
  const Vec2 min = -size * FractionOf(m_pivot);
  return Rect::FromMinMax(min, min + size);
}

std::array<Vec3, 4> Widget::WorldCorners() {
  const Rect rect = LocalRect();
  const Vec2 min = rect.Min();
  const Vec2 max = rect.Max();
  std::array<Vec3, 4> corners{{{min.x, min.y, 0}, {min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}}};
  for (Vec3& corner : corners) corner = GetNode()->ToWorld(corner);
  return corners;
}

void Widget::AnchorTo(const Rect& area) {
  OnAnchor();
  SetSize(glm::round(area.Size()));
  // Taken from the unrounded area: one 10.4 wide gives a width of 10, yet at fraction 0.5 the
  // pivot sits 5.2 from its left edge.
  const Vec2 pivot = area.Min() + area.Size() * FractionOf(m_pivot);
  GetNode()->SetLocalPosition({pivot, GetNode()->LocalPosition().z});
}

void Widget::MakePixelPerfect() {
  GetNode()->SetLocalPosition(glm::round(GetNode()->LocalPosition()));
  GetNode()->SetLocalScale(kOne);
}

}  // namespace kelm
