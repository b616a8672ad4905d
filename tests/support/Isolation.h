// Keeps a test or benchmark process away from the user's folders, screen and speakers.
#pragma once

namespace kelm {

void IsolateFromUser();

}  // namespace kelm
