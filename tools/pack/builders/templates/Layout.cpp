/*
 * Turns the wishes of an element's children into places, with y pointing up. The constructor reads
 * the element's attributes once; after that Extent tells how much room the children need, and
 * Arrange places them in a given box. Arrange gives each child that flows a cell of a line or
 * grid, and places the others in the whole room. BlockSize serves both measuring and placing, so
 * the two agree on gaps and rows.
 */
#include "tools/pack/builders/templates/Layout.h"

#include <fmt/core.h>

#include "engine/toolkit/Anchor.h"

namespace kelm {
namespace {

// In the order of Pivot.
constexpr std::string_view kSides[] = {"top-left", "top",         "top-right", "left",        "center",
                                       "right",    "bottom-left", "bottom",    "bottom-right"};

// A single number serves both axes, since it is front and back at once: "8" gives (8, 8).
Vec2 PairOf(const Markup& element, const std::string& attribute) {
  const std::vector<float> numbers = element.Numbers(attribute);
  return numbers.empty() ? Vec2(0) : Vec2(numbers.front(), numbers.back());
}

// `fills` counts as 0 or 1 on each axis. In a room 200 wide, a filling child of size -20 becomes
// 180 wide.
Vec2 SizeIn(const Wish& wish, Vec2 room) { return glm::max(wish.size + room * Vec2(wish.fills), Vec2(0)); }

Vec2 Largest(std::span<const Wish> wishes) {
  Vec2 largest(0);
  for (const Wish& wish : wishes) largest = glm::max(largest, wish.size);
  return largest;
}

// The lower left corner of something of that size that keeps to a side of the room.
Vec2 CornerIn(const Rect& room, Vec2 size, Vec2 side) { return room.Min() + (room.Size() - size) * side; }

// The pivot is a fraction of the size. In a room from 0 to 100, a child 20 wide at side 1 has its
// corner at 80, and with pivot 0.5 its origin at 90.
Place PlaceIn(const Rect& room, const Wish& wish, Vec2 side) {
  const Vec2 size = SizeIn(wish, room.Size());
  return {CornerIn(room, size, side) + size * wish.pivot + wish.offset, size};
}

// Without an anchor, `at` is the position itself, except along an axis that the child fills.
Place PlaceFreely(const Rect& room, const Wish& wish) {
  // The centre matters only on axes that the child fills: a size of -20 then leaves 10 free at
  // both ends. On the others the mix below takes the bare offset.
  Place place = PlaceIn(room, wish, wish.anchor.value_or(Vec2(0.5f)));
  if (!wish.anchor) place.origin = glm::mix(wish.offset, place.origin, wish.fills);
  return place;
}

}  // namespace

std::optional<Vec2> SideOf(const Markup& element, const std::string& attribute) {
  const std::string name = element.Get(attribute);
  if (name.empty()) return std::nullopt;
  // Two words are read as numbers, so "1 0" is the lower right corner.
  if (WordsOf(name).size() == 2) return PairOf(element, attribute);
  const auto* side = std::ranges::find(kSides, name);
  if (side == std::end(kSides)) element.Refuse(fmt::format("{}: \"{}\" is not a side", attribute, name));
  // The index in kSides becomes the Pivot, so a change in the order of either must be made in
  // both.
  return FractionOf(static_cast<Pivot>(side - kSides));
}

// At least one column is kept because the grid divides by their number. m_upperPadding copies
// m_lowerPadding, which must therefore stay declared before it.
Layout::Layout(const Markup& element)
    : m_gap(PairOf(element, "gap")),
      m_columns(static_cast<int>(Clamp(element.Number("columns", 1), 1, 1000))),
      m_lowerPadding(PairOf(element, "padding")),
      m_upperPadding(m_lowerPadding) {
  // Four numbers are left, top, right and bottom. One number holds for every edge, and two are
  // horizontal and vertical.
  if (const std::vector<float> edges = element.Numbers("padding"); edges.size() == 4) {
    m_lowerPadding = {edges[0], edges[3]};
    m_upperPadding = {edges[2], edges[1]};
  }
  const std::string kind = element.Get("layout");
  if (kind == "row") {
    m_kind = Kind::Row;
  } else if (kind == "column") {
    m_kind = Kind::Column;
    m_align = FractionOf(Pivot::Top);
  } else if (kind == "grid") {
    m_kind = Kind::Grid;
    m_align = FractionOf(Pivot::TopLeft);
  } else if (!kind.empty() && kind != "free") {
    element.Refuse("layout: must be row, column, grid or free");
  }
  // Comes after the choice of kind, whose own alignment stands if none is written. A row keeps the
  // centre.
  m_align = SideOf(element, "align").value_or(m_align);
}

Rect Layout::Room(const Rect& box) const {
  return Rect::FromMinMax(box.Min() + m_lowerPadding, box.Max() - m_upperPadding);
}

// Children with an anchor do not count in a row, column or grid, but do in a free layout.
Vec2 Layout::Extent(std::span<const Wish> wishes) const {
  return (IsFree() ? Largest(wishes) : BlockSize(Flowing(wishes))) + m_lowerPadding + m_upperPadding;
}

std::vector<Place> Layout::Arrange(std::span<const Wish> wishes, const Rect& box) const {
  const Rect room = Room(box);
  const std::vector<Wish> flowing = Flowing(wishes);
  const std::vector<Rect> cells = m_kind == Kind::Grid ? GridCells(flowing, room) : LineCells(flowing, room);
  // In a grid, `align` has already moved the whole block, so a child is centred in its cell.
  const Vec2 sideInCell = m_kind == Kind::Grid ? Vec2(0.5f) : m_align;
  std::vector<Place> places;
  // There is one cell for each flowing child, in the same order, so this moves on only for those.
  // In a free layout there are no cells and none is asked for.
  auto cell = cells.begin();
  for (const Wish& wish : wishes) {
    places.push_back(Flows(wish) ? PlaceIn(*cell++, wish, sideInCell) : PlaceFreely(room, wish));
  }
  return places;
}

std::vector<Wish> Layout::Flowing(std::span<const Wish> wishes) const {
  std::vector<Wish> flowing;
  std::ranges::copy_if(wishes, std::back_inserter(flowing), [&](const Wish& wish) { return Flows(wish); });
  return flowing;
}

Vec2 Layout::BlockSize(std::span<const Wish> flowing) const {
  if (flowing.empty()) return Vec2(0);
  Vec2 size = Largest(flowing);
  if (m_kind == Kind::Grid) {
    // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(flowing.size()) + m_columns - 1) / m_columns;
    return (size + m_gap) * Vec2(m_columns, rows) - m_gap;
  }
  const int axis = MainAxis();
  // Starts one gap short because the loop adds a gap for each child. Lengths 10 and 20 with a gap
  // of 4 give -4 + 14 + 24 = 34. A negative size counts as 0, so a filler of size 0 or less adds
  // just its gap.
  size[axis] = -m_gap[axis];
  for (const Wish& wish : flowing) size[axis] += std::max(wish.size[axis], 0.0f) + m_gap[axis];
  return size;
}

std::vector<Rect> Layout::LineCells(std::span<const Wish> flowing, const Rect& room) const {
  const int axis = MainAxis();
  // Negative if the children are longer than the room.
  const float spare = room.Size()[axis] - BlockSize(flowing)[axis];
  const auto fillers = std::ranges::count_if(flowing, [&](const Wish& wish) { return wish.fills[axis]; });
  // A row runs from the left and a column from the top, so a column aligned to the top (y = 1)
  // starts at 0.
  const float fromStart = axis == 0 ? m_align.x : 1 - m_align.y;
  float start = fillers > 0 ? 0 : spare * fromStart;

  std::vector<Rect> cells;
  for (const Wish& wish : flowing) {
    // Fillers share the spare room equally. In a room of 100 with a gap of 5, a child of 30 and
    // two fillers take up 40, so each filler gets 60 / 2 = 30. The division is reached only if
    // there is a filler.
    const float length = wish.fills[axis] ? spare / static_cast<float>(fillers) : wish.size[axis];
    cells.push_back(axis == 0 ? Rect{room.x + start, room.y, length, room.height}
                              : Rect{room.x, room.Max().y - start - length, room.width, length});
    start += length + m_gap[axis];
  }
  return cells;
}

std::vector<Rect> Layout::GridCells(std::span<const Wish> flowing, const Rect& room) const {
  Vec2 cell = Largest(flowing);
  Vec2 block = BlockSize(flowing);
  // One child that fills the width widens every column. With 3 columns, a gap of 5 and a room of
  // 100, a cell is 105 / 3 - 5 = 30 wide. Rows stay as high as the tallest child.
  if (std::ranges::any_of(flowing, [](const Wish& wish) { return wish.fills.x; })) {
    cell.x = (room.width + m_gap.x) / static_cast<float>(m_columns) - m_gap.x;
    block.x = room.width;
  }
  // The lower left corner of the top left cell. Later rows go down from it, hence the minus below:
  // with 3 columns, child 4 is in column 1, one row down.
  const Vec2 first = CornerIn(room, block, m_align) + Vec2(0, block.y - cell.y);
  std::vector<Rect> cells;
  for (int i = 0; i < std::ssize(flowing); ++i) {
    const Vec2 corner = first + (cell + m_gap) * Vec2(i % m_columns, -(i / m_columns));
    cells.push_back(Rect::FromMinMax(corner, corner + cell));
  }
  return cells;
}

}  // namespace kelm
