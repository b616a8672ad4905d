/*
 * Takes the string to be tracked and drops it unsent.
 */
#include "login/sdk/TrackingSdk.h"

namespace kelm {

void TrackingSdk::NormalTrack(const std::string&) {}

}  // namespace kelm
