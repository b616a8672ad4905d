// A row of dots that swell one after another while the player waits.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Sprite;

class LoadingPointUIMgr : public Component {
 public:
  // One step. After the last dot comes a step in which none is lit.
  void Tick();

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

  Ref<Sprite> m_dot;  // Hidden; the dots are copies of it.
  int m_pointNumber = 3;
  int _spacing = 10;
  Vec2 _initDimensions{8, 8};
  Vec2 _MaxDimensions{14, 14};
  float m_animationInterval = 0.5f;

  List<Ref<Sprite>> slicedSprites;
  int index = 0;
};

}  // namespace kelm
