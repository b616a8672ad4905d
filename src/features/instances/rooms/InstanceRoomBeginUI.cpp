#include "features/instances/rooms/InstanceRoomBeginUI.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dFilledSprite.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(InstanceRoomBeginUI, Component, FIELDS(txtObj, progressObj));

void InstanceRoomBeginUI::Show() {
  SetActive(true);
  leftTime = kSeconds;
  Tick();
  WhileShown::Of(this).Repeat(1, 1, {this, &InstanceRoomBeginUI::Tick});
}

// What shows after 0, if the instance has not started by then, keeps counting down until the panel goes.
void InstanceRoomBeginUI::Tick() {
  txtObj->SetText(ToText(leftTime));
  progressObj->SetFillAmount(std::max(0.0f, static_cast<float>(leftTime) / kSeconds));
  --leftTime;
}

}  // namespace kelm
