// When a prompt that opens by itself may come over the main screen. The better-equipment prompt and the slow-game tip
// both wait for such a moment, and ask here.
#pragma once

namespace kelm::PromptMoment {

// A fight is no moment for a prompt, nor a forced guide step, whose mask would leave its buttons dead under it, nor a
// plot, which hides the interface.
bool PlayerIsBusy();

}  // namespace kelm::PromptMoment
