// Puts its node's children on a regular grid, line by line, or snaps each to the nearest point of one.
#pragma once

#include "ui/widgets/layout/UIWidgetContainer.h"

namespace kelm {

class UIGrid : public UIWidgetContainer {
 public:
  enum class Arrangement { Horizontal, Vertical, CellSnap };

  void Reposition() override;
  List<Ref<Node>> GetChildList() override;

  // By the order of GetChildList. They give nothing, and -1, for what is not in it.
  Ref<Node> GetChild(int index);
  int GetIndex(const Ref<Node>& child);
  void AddChild(const Ref<Node>& child);
  // Closes the child's gap. It keeps its parent.
  bool RemoveChild(const Ref<Node>& child);

  Arrangement arrangement = Arrangement::Horizontal;
  int maxPerLine = 0;  // 0 for a single line
  float cellWidth = 200;
  float cellHeight = 200;
  bool flipX = false;
  bool flipY = false;
  float offset = 0;  // moves the first child of each line outwards

 protected:
  void Update() override;
  virtual void ResetPosition(const List<Ref<Node>>& children);

 private:
  Vec2 CellPosition(Vec2 current, int place, int line) const;

  bool sorted = false;  // a template's way to ask for the alphabetic order
};

}  // namespace kelm
