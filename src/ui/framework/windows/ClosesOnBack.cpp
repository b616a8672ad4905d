#include "ui/framework/windows/ClosesOnBack.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"

namespace kelm {

COMPONENT(ClosesOnBack, Component);

Ref<Button> ClosesOnBack::NearestIn(const Node& window) {
  Ref<Button> nearest;
  for (const Ref<ClosesOnBack>& mark : window.GetComponentsInChildren<ClosesOnBack>()) {
    const Ref<Button> button = mark->GetComponent<Button>();
    if (!button || !button->IsClickable()) continue;
    // The interface's nearer depths are the lower ones; of two at one depth, the later in the tree lies in front.
    if (!nearest || button->GetNode()->Position().z <= nearest->GetNode()->Position().z) nearest = button;
  }
  return nearest;
}

}  // namespace kelm
