/*
 * Showing the mask starts a timer that hides it again, unless Hide comes first.
 */
#include "ui/framework/windows/UIMask.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(UIMask, Component);

constexpr float kLongestMaskTime = 3;

void UIMask::Show() { SetActive(true); }

void UIMask::Hide() { SetActive(false); }

void UIMask::OnCreated() {
  Instance = this;
  Hide();
}

void UIMask::OnShown() { CallAfter(kLongestMaskTime, {this, &UIMask::Hide}); }

// A call left over from this showing would cut the next one short.
void UIMask::OnHidden() { CancelAllCalls(); }

}  // namespace kelm
