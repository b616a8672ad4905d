/*
 * Ignores the list of numbers it is given and shows nothing.
 */
#include "features/guides/windows/VoiceOverUIMgr.h"

namespace kelm {

void VoiceOverUIMgr::ShowVoiceOver(const List<int>&) {}

}  // namespace kelm
