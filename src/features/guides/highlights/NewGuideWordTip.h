// The bubble of words beside a guide's target, with its arrow and a picture, that turns to face its camera. A step
// without a target finishes when its bubble is tapped.
#pragma once

#include <string>

#include "base/Delegate.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class Button;
class Camera;
class GuideData;
class SlicedSprite;
class Sprite;
class WordTipScaleAni;
class sp2dUILabel;

class NewGuideWordTip : public Component {
 public:
  // The tip sizes itself: width and height are not used.
  void Init(int width, int height, const std::string& text, int direction, const Ref<Node>& target,
            const GuideData& step, Delegate<void()> blockAction);
  void AttachToObj(const Ref<Node>& target, int direction, Vec3 offset);
  void BlockEvent();

  // Where the tip stands beside its target, by the row's direction (1 above, then clockwise to 8, upper left).
  static Vec3 PlaceBeside(int direction, int width, Vec3 offset);

  Ref<SlicedSprite> IMGBG;
  Ref<sp2dUILabel> LTxt;
  Ref<Sprite> IMGArrow;
  Ref<Node> IMGSprite;
  Ref<WordTipScaleAni> WordAni;
  Ref<Button> Block;

  Ref<Camera> CurCamera;
  bool mUI = true;
  int tipWidth = 0;
  int tipHeight = 0;
  int Forcible = 0;
  static constexpr int mInitW = 270;
  static constexpr int mInitH = 50;

 private:
  void LateUpdate() override;
  void OnDestroyed() override;
  void PlaceArrow(const GuideData& step, int lines);
  void OnBlockClicked(const Ref<Button>& block);

  Delegate<void()> mBlockAction;
  bool m_blockBound = false;
};

}  // namespace kelm
