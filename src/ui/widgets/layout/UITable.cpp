#include "ui/widgets/layout/UITable.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/SubtreeBounds.h"

namespace kelm {

COMPONENT(UITable, UIWidgetContainer, FIELDS(columns, direction, cellAlignment, padding));

UITable::UITable() { hideInactive = true; }

void UITable::LateUpdate() {
  if (mReposition) Reposition();
  SetEnabled(false);
}

void UITable::Sort(List<Ref<Node>>& children) { SortByName(children); }

void UITable::Reposition() {
  mReposition = false;
  const List<Ref<Node>> children = GetChildList();
  if (!children.IsEmpty()) RepositionVariableSize(children);
  onReposition();
}

void UITable::RepositionVariableSize(const List<Ref<Node>>& children) {
  const Inactive measured = hideInactive ? Inactive::Skip : Inactive::Include;
  const int perLine = columns > 0 ? columns : std::max(children.Count(), 1);

  // The boxes of the columns and of the lines always hold the origin.
  const Bounds origin{kZero, kZero};
  List<Bounds> boxes;
  auto columnBoxes = List<Bounds>::Filled(perLine, origin);
  auto lineBoxes = List<Bounds>::Filled(children.Count() / perLine + 1, origin);
  for (int i = 0; i < children.Count(); ++i) {
    const Bounds own = SubtreeBounds(*children[i], measured);
    const Vec3 scale = children[i]->LocalScale();
    boxes.Add({own.center * scale, own.size * glm::abs(scale)});
    columnBoxes[i % perLine].Encapsulate(boxes[i]);
    lineBoxes[i / perLine].Encapsulate(boxes[i]);
  }

  const Vec2 alignment = FractionOf(cellAlignment);
  Vec2 pen(0);
  for (int i = 0; i < children.Count(); ++i) {
    const Bounds& box = boxes[i];
    const Vec2 cell(columnBoxes[i % perLine].size.x, lineBoxes[i / perLine].size.y);
    const Vec2 slack = cell - Vec2(box.size);
    const float cellBottom = direction == Direction::Down ? -(pen.y + padding.y + cell.y) : pen.y + padding.y;
    const Vec2 lowerLeft = Vec2(pen.x + padding.x, cellBottom) + slack * alignment;
    children[i]->SetLocalPosition({lowerLeft - Vec2(box.Min()), children[i]->LocalPosition().z});

    pen.x += cell.x + 2 * padding.x;
    if ((i + 1) % perLine == 0) pen = {0, pen.y + cell.y + 2 * padding.y};
  }
  if (pivot != Pivot::TopLeft) ShiftToPivot(SubtreeBounds(OwnNode(), measured).size);
}

}  // namespace kelm
