// A graphic with a rectangle of whole units around a pivot: the base of labels. A subclass supplies `OnFill`.
#pragma once

#include <array>

#include "engine/toolkit/Anchor.h"
#include "engine/toolkit/Graphic.h"

namespace kelm {

class Widget : public Graphic {
 public:
  static constexpr int kMinSize = 2;

  int Width() const { return Size().x; }
  int Height() const { return Size().y; }
  glm::ivec2 Size() const;
  void SetWidth(int width);
  void SetHeight(int height);
  void SetSize(glm::ivec2 size);

  // The node stays where it is, so the rectangle moves.
  Pivot GetPivot() const { return m_pivot; }
  void SetPivot(Pivot pivot);

  Rect LocalRect() const;
  // Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> WorldCorners();

  // Moves and resizes the widget to cover a rectangle of its parent's space.
  void AnchorTo(const Rect& area);
  // Puts the node on whole units, at scale one.
  virtual void MakePixelPerfect();

 protected:
  // The size is about to be dictated from outside.
  virtual void OnAnchor() {}
  // The size is about to be read: a widget whose size follows its content sets it now.
  virtual void SettleSize() {}

 private:
  int m_width = 100;
  int m_height = 100;
  Pivot m_pivot = Pivot::Center;
};

}  // namespace kelm
