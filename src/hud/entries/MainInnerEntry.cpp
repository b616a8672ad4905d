/*
 * Hides the lock at once if the function is open at the start, and otherwise checks again each
 * time the menu opens.
 */
#include "hud/entries/MainInnerEntry.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Registration.h"
#include "features/guides/Unlocks.h"
#include "hud/MainUI.h"

namespace kelm {

COMPONENT(MainInnerEntry, Component, FIELDS(id, lockedSprite));

constexpr Vec3 kLockShake{10, 10, 0};
constexpr float kLockFallsAfter = 2;

bool MainInnerEntry::IsOpen() const { return Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE(id), false); }

void MainInnerEntry::OnStarted() {
  mainui = GetNode()->GetComponentInParent<MainUI>();
  if (!mainui) return;
  if (IsOpen()) {
    OnComplete();
  } else {
    mainui->OnUIOpened += {this, &MainInnerEntry::mainui_OnUIOpened};
  }
}

void MainInnerEntry::mainui_OnUIOpened() {
  if (!IsOpen()) return;
  // Unsubscribing here keeps later openings from shaking the lock again.
  mainui->OnUIOpened -= {this, &MainInnerEntry::mainui_OnUIOpened};
  Tween::Shake(lockedSprite, kLockShake, {.time = 1, .delay = 0.5f, .local = true});
  // The shake begins at 0.5 and ends at 1.5, so the lock hangs still for another 0.5 before it
  // goes at 2.
  CallAfter(kLockFallsAfter, {this, &MainInnerEntry::OnComplete});
}

void MainInnerEntry::OnComplete() { lockedSprite->SetActive(false); }

}  // namespace kelm
