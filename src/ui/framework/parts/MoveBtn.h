// A button that slides a panel between its shown and its hidden place.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Button;

class MoveBtn : public Component {
 public:
  void SetShow(bool show);
  void moveBtnClick();
  void Show();
  void InfoPanelShow();
  void InfoPanelHide();

  float TweenTime = 0.2f;
  bool orignShow = true;

 private:
  void OnStarted() override;
  void Slide(bool shown);

  Ref<Button> moveBtn;
  Ref<Node> showSignObj;
  Ref<Node> hideSignObj;
  Ref<Node> contentObj;
  Ref<Node> contentPosShow;
  Ref<Node> contentPosHide;
};

}  // namespace kelm
