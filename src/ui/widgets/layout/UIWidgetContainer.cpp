#include "ui/widgets/layout/UIWidgetContainer.h"

#include "engine/scene/Registration.h"

namespace kelm {
namespace {

// As in a dictionary: the case of a letter counts only between names that are otherwise the same.
bool ComesBefore(const std::string& a, const std::string& b) {
  const auto fold = [](unsigned char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
  if (std::ranges::equal(a, b, {}, fold, fold)) return a > b;
  return std::ranges::lexicographical_compare(a, b, {}, fold, fold);
}

}  // namespace

COMPONENT(UIWidgetContainer, Component, FIELDS(sorting, pivot, hideInactive));

void UIWidgetContainer::OnStarted() {
  Reposition();
  SetEnabled(false);
}

void UIWidgetContainer::repositionNow() {
  mReposition = true;
  SetEnabled(true);
}

// By the children's own flags, so that a page can be laid out before it is shown.
List<Ref<Node>> UIWidgetContainer::UnsortedChildren() const {
  return GetNode()->Children().Where([this](const Ref<Node>& child) { return !hideInactive || child->IsActiveSelf(); });
}

List<Ref<Node>> UIWidgetContainer::GetChildList() {
  List<Ref<Node>> children = UnsortedChildren();
  if (sorting == Sorting::Alphabetic) {
    SortByName(children);
  } else if (sorting == Sorting::Horizontal) {
    children.Sort([](const Ref<Node>& a, const Ref<Node>& b) { return a->LocalPosition().x < b->LocalPosition().x; });
  } else if (sorting == Sorting::Vertical) {
    children.Sort([](const Ref<Node>& a, const Ref<Node>& b) { return a->LocalPosition().y > b->LocalPosition().y; });
  } else if (sorting != Sorting::None && onCustomSort) {
    children.Sort(onCustomSort);
  } else if (sorting != Sorting::None) {
    Sort(children);
  }
  return children;
}

void UIWidgetContainer::Sort(List<Ref<Node>>& /*children*/) {}

void UIWidgetContainer::SortByName(List<Ref<Node>>& children) {
  children.Sort([](const Ref<Node>& a, const Ref<Node>& b) { return ComesBefore(a->Name(), b->Name()); });
}

void UIWidgetContainer::ShiftToPivot(Vec2 size) {
  const Vec2 fraction = FractionOf(pivot);
  const Vec3 shift(-size.x * fraction.x, size.y * (1 - fraction.y), 0);
  for (const Ref<Node>& child : GetNode()->Children()) child->SetLocalPosition(child->LocalPosition() + shift);
}

}  // namespace kelm
