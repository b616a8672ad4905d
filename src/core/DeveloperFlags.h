// The switches of ModuleList that the developer console flips. They live here because low layers read them.
#pragma once

namespace kelm::ModuleList {

// Turns on diagnostic lines and the editor alerts.
inline bool debug = false;
// While off, closed windows are never destroyed.
inline bool destroyUI = true;

}  // namespace kelm::ModuleList
