/*
 * Slides the panel to one of two marker nodes and switches the two signs to match. A click or
 * SetShow changes orignShow and then slides.
 */
#include "ui/framework/parts/MoveBtn.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"

namespace kelm {

COMPONENT(MoveBtn, Component,
          FIELDS(moveBtn, showSignObj, hideSignObj, contentObj, contentPosShow, contentPosHide, TweenTime, orignShow));

void MoveBtn::OnStarted() {
  moveBtn->clicked += {this, &MoveBtn::moveBtnClick};
  Show();
}

void MoveBtn::SetShow(bool show) {
  orignShow = show;
  Show();
}

void MoveBtn::moveBtnClick() { SetShow(!orignShow); }

void MoveBtn::Show() { Slide(orignShow); }

// Slides without changing orignShow, so a later Show returns the panel to the state last chosen.
void MoveBtn::InfoPanelShow() { Slide(true); }

void MoveBtn::InfoPanelHide() { Slide(false); }

void MoveBtn::Slide(bool shown) {
  showSignObj->SetActive(shown);
  hideSignObj->SetActive(!shown);
  Tween::MoveTo(contentObj, (shown ? contentPosShow : contentPosHide)->Position(), {.time = TweenTime});
}

}  // namespace kelm
