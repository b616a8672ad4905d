// Letting go of cached assets a frame's share at a time: what many closed windows held, their templates above all,
// would cost a frame of its own if it went at once. Assets::ReleaseUnused lets go of everything in one call.
#pragma once

#include <chrono>

namespace kelm::Assets {

// Forgets assets that nothing else holds until `budget` has passed, and says whether it got through them all.
bool ReleaseUnusedWithin(std::chrono::microseconds budget);

}  // namespace kelm::Assets
