#include "ui/widgets/layout/UIGrid.h"

#include "base/Checked.h"
#include "engine/scene/Registration.h"

namespace kelm {
namespace {

float Snapped(float value, float step) { return step > 0 ? RoundHalfEven(value / step) * step : value; }

}  // namespace

COMPONENT(UIGrid, UIWidgetContainer,
          FIELDS(arrangement, maxPerLine, cellWidth, cellHeight, flipX, flipY, offset, sorted));

void UIGrid::Update() {
  Reposition();
  SetEnabled(false);
}

void UIGrid::Reposition() {
  if (std::exchange(sorted, false) && sorting == Sorting::None) sorting = Sorting::Alphabetic;
  ResetPosition(GetChildList());
  onReposition();
}

List<Ref<Node>> UIGrid::GetChildList() {
  return arrangement == Arrangement::CellSnap ? UnsortedChildren() : UIWidgetContainer::GetChildList();
}

Ref<Node> UIGrid::GetChild(int index) { return GetChildList().GetOr(index); }

int UIGrid::GetIndex(const Ref<Node>& child) { return GetChildList().IndexOf(child); }

void UIGrid::AddChild(const Ref<Node>& child) {
  if (!child) return;
  child->SetParent(GetNode());
  ResetPosition(GetChildList());
}

bool UIGrid::RemoveChild(const Ref<Node>& child) {
  List<Ref<Node>> children = GetChildList();
  if (!children.Remove(child)) return false;
  ResetPosition(children);
  return true;
}

void UIGrid::ResetPosition(const List<Ref<Node>>& children) {
  mReposition = false;
  const int perLine = maxPerLine > 0 ? maxPerLine : children.Count();
  Vec2 last(0);  // the highest place in a line, and the highest line
  for (int i = 0; i < children.Count(); ++i) {
    const int place = i % perLine;
    const int line = i / perLine;
    const Vec3 current = children[i]->LocalPosition();
    children[i]->SetLocalPosition({CellPosition(current, place, line), current.z});
    last = glm::max(last, Vec2(place, line));
  }
  if (pivot == Pivot::TopLeft) return;
  const Vec2 cells = arrangement == Arrangement::Horizontal ? last : Vec2(last.y, last.x);
  ShiftToPivot(cells * Vec2(cellWidth, cellHeight));
}

Vec2 UIGrid::CellPosition(Vec2 current, int place, int line) const {
  Vec2 position;
  if (arrangement == Arrangement::CellSnap) {
    position = {Snapped(current.x, cellWidth), Snapped(current.y, cellHeight)};
  } else if (arrangement == Arrangement::Horizontal) {
    position = {cellWidth * place, -cellHeight * line};
  } else {
    position = {cellWidth * line, -cellHeight * place};
  }
  if (place == 0) position.x -= offset;
  return position * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
}

}  // namespace kelm
