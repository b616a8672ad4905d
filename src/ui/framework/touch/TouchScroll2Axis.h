// A large picture that the player drags and zooms: "UI/Prefab/Common/ZoomView".
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Button;
class Camera;
class ScrollArea2Axis;
class TouchScale;

class TouchScroll2Axis : public Component {
 public:
  // The limits of the zoom. The lower one is also the step of the buttons.
  float MinTouch() const;
  void set_MinTouch(float factor);
  float MaxTouch() const;
  void set_MaxTouch(float factor);
  float OneTouch() const;

  // The content's size at factor 1. Set the factor afterwards.
  float ScrollContentX() const { return fScrollContentLenX; }
  void set_ScrollContentX(float length);
  float ScrollContentY() const { return fScrollContentLenY; }
  void set_ScrollContentY(float length);
  float CurScale() const;
  void set_CurScale(float factor);

  // One step about the middle; or about a world position, which is then moved to the middle.
  void scaleDec_OnClick();
  void scaleAdd_OnClick();
  void scaleDec_OnClick(Vec3 pos);
  void scaleAdd_OnClick(Vec3 pos);
  // Zooms so that what is at that point of the screen stays there.
  void ScaleCallback(float f, Vec2 screenpos);

  // Puts the content at that local position, as far as its edges allow.
  void Move(float fContentXTo, float fContentYTo);
  // Brings what is now at `pos` to the middle.
  void MoveToPos(Vec2 pos);
  // Makes the view as large as the screen, less FullDecLen.
  void SetFull();

  Ref<ScrollArea2Axis> scrollArea;
  Ref<TouchScale> touchScale;
  Ref<Camera> uiCamera;  // If not set, the interface's.
  float FullDecLen = 20;
  Delegate<void(Ref<TouchScroll2Axis>)> TouchScrollUpdateCallbck;  // After every move.

 private:
  void OnCreated() override;
  void StepAt(float step, Vec3 pos);
  void ApplyScale(float factor);
  Ref<Camera> ViewCamera() const;

  Ref<Button> scaleDec;
  Ref<Button> scaleAdd;
  float fScrollContentLenX = 0;
  float fScrollContentLenY = 0;
};

}  // namespace kelm
