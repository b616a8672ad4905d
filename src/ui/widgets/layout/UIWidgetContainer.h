// The base of the layouts, which arrange their node's children once when they start, and again on request.
#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/toolkit/Anchor.h"

namespace kelm {

class UIWidgetContainer : public Component {
 public:
  enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };

  // Lays out at once.
  virtual void Reposition() = 0;
  // Lays out in the coming frame, once however often it is asked.
  void repositionNow();

  // The children to lay out, in order.
  virtual List<Ref<Node>> GetChildList();

  Sorting sorting = Sorting::None;
  Pivot pivot = Pivot::TopLeft;  // the point of the whole that lies on the node
  bool hideInactive = false;     // whether children that are switched off take no room
  Signal<> onReposition;
  Delegate<int(Ref<Node>, Ref<Node>)> onCustomSort;

 protected:
  void OnStarted() override;

  // The custom order, when there is no onCustomSort.
  virtual void Sort(List<Ref<Node>>& children);
  static void SortByName(List<Ref<Node>>& children);
  List<Ref<Node>> UnsortedChildren() const;
  // Moves all children, from a block of that size that hangs from the origin to one around the pivot.
  void ShiftToPivot(Vec2 size);

  bool mReposition = false;
};

}  // namespace kelm
