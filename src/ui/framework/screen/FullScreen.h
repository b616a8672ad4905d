// Fits what is on its node to a screen of any shape: a backdrop, a click catcher, a mask or a scroll area.
#pragma once

#include "engine/scene/Component.h"
#include "engine/toolkit/Anchor.h"

namespace kelm {

class ScrollArea;
class Sprite;

class FullScreen : public Component {
 public:
  // The screen in interface units: the design size, lengthened along one axis.
  static glm::ivec2 VirtualSize();

  // Fits now and once more a second later. Runs by itself when the node is created.
  void Show();
  void UpdateData();

  // Leave that axis as it is.
  bool DontFullX = false;
  bool DontFullY = false;
  // Scales the node along the longer axis.
  bool nomalScale = false;
  // Added at every fitting, so leave them 0 on an axis that is not fitted.
  int FullXAddLen = 0;
  int FullYAddLen = 0;
  // The share of the screen's extra length that a sprite takes.
  float FullXAddRadio = 1;
  float FullYAddRadio = 1;

 private:
  void OnCreated() override;
  void OnShown() override;
  void Update() override;

  // The fitted axes of the first, and the others of the second.
  Vec2 Choose(Vec2 fitted, Vec2 kept) const;
  Vec2 AddedLength() const;
  void FitMask();
  void Stretch(Sprite& sprite);
  void FitScale();
  void FitCollider(Anchor anchor);
  void FitScrollArea(ScrollArea& area);

  glm::ivec2 m_fittedScreen{0, 0};
};

}  // namespace kelm
