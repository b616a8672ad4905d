/*
 * Stops the shared timer on hiding as well as on destruction, and tests labels before they are
 * written.
 */
#include "ui/framework/parts/CountDown.h"

#include "core/time/GameTimer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(CountDown, Component);

void CountDown::OnHidden() { StopTimer(); }

void CountDown::OnDestroyed() { StopTimer(); }

void CountDown::StopTimer() { GameTimer::Inst().FreeTimer(m_Time); }

bool CountDown::Showing(const Ref<sp2dUILabel>& label) {
  // A label that is itself active can still be hidden by an inactive parent.
  return label && label->GetNode()->IsActiveInHierarchy() && label->IsEnabled();
}

}  // namespace kelm
