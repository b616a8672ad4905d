/*
 * Ignores resets and answers false to both unloading and load completion.
 */
#include "world/actors/Ride.h"

namespace kelm {

void Ride::ReSet() {}
bool Ride::_unload(const std::string&, Any&, bool) { return {}; }
bool Ride::OnLoadComplete(const Ref<Node>&) { return {}; }

}  // namespace kelm
