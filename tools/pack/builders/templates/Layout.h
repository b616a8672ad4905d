// Where an element's children go: freely, or in a row, a column or a grid. This is geometry only.
#pragma once

#include <span>

#include "base/Geometry.h"
#include "tools/pack/builders/templates/Markup.h"

namespace kelm {

// The point of a rectangle that an attribute names ("top-left", "center"): (0, 0) is the lower left, (1, 1) the upper
// right. It may also be written as those two numbers. Nothing if it is not written.
std::optional<Vec2> SideOf(const Markup& element, const std::string& attribute);

// What a child asks for.
struct Wish {
  Vec2 size{0, 0};
  glm::bvec2 fills{false, false};  // takes the room that is left, and `size` (0 or less) is added to that
  Vec2 pivot{0.5f, 0.5f};          // where its origin lies in it
  std::optional<Vec2> anchor;      // which side of the room it keeps to; that takes it out of a row
  Vec2 offset{0, 0};
};

struct Place {
  Vec2 origin;
  Vec2 size;
};

class Layout {
 public:
  // Free, and without padding.
  Layout() = default;
  // Reads `layout`, `gap`, `columns`, `align` and `padding`.
  explicit Layout(const Markup& element);

  bool IsFree() const { return m_kind == Kind::Free; }
  // The box without the padding.
  Rect Room(const Rect& box) const;
  // What the children take up, with the padding.
  Vec2 Extent(std::span<const Wish> wishes) const;
  std::vector<Place> Arrange(std::span<const Wish> wishes, const Rect& box) const;

 private:
  enum class Kind { Free, Row, Column, Grid };

  bool Flows(const Wish& wish) const { return !IsFree() && !wish.anchor; }
  std::vector<Wish> Flowing(std::span<const Wish> wishes) const;
  int MainAxis() const { return m_kind == Kind::Row ? 0 : 1; }
  Vec2 BlockSize(std::span<const Wish> flowing) const;
  std::vector<Rect> LineCells(std::span<const Wish> flowing, const Rect& room) const;
  std::vector<Rect> GridCells(std::span<const Wish> flowing, const Rect& room) const;

  Kind m_kind = Kind::Free;
  Vec2 m_gap{0, 0};
  int m_columns = 1;
  Vec2 m_align{0.5f, 0.5f};
  Vec2 m_lowerPadding{0, 0};
  Vec2 m_upperPadding{0, 0};
};

}  // namespace kelm
