// Lays out children of different sizes: a column is as wide as its widest child, and a line as tall as its tallest.
#pragma once

#include "ui/widgets/layout/UIWidgetContainer.h"

namespace kelm {

class UITable : public UIWidgetContainer {
 public:
  enum class Direction { Down, Up };

  UITable();

  void Reposition() override;
  void RepositionVariableSize(const List<Ref<Node>>& children);

  int columns = 0;  // 0 for a single line
  Direction direction = Direction::Down;
  Pivot cellAlignment = Pivot::TopLeft;
  Vec2 padding{0, 0};  // on both sides of every cell

 protected:
  void LateUpdate() override;
  void Sort(List<Ref<Node>>& children) override;
};

}  // namespace kelm
