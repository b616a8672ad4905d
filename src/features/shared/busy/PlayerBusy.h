// When the player is in the middle of something that a window coming by itself must not cover. A prompt or an offer
// that opens unasked asks this first, and waits while it holds.
#pragma once

namespace kelm::PlayerBusy {

// A fight; or what masks the screen.
bool Now();
// A forced guide step, whose mask would leave a window's buttons dead under it; or a plot, which hides the interface
// and holds the player's taps. A window that is up steps aside for these, though not for a fight.
bool Masked();
// That, or a walk: the hero on her way, by the player's hand or by the route and quest run that walk her; a talk with
// someone; or a map still loading.
bool NowOrWalking();

}  // namespace kelm::PlayerBusy
