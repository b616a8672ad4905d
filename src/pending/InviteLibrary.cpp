/*
 * Counts zero invites, and clearing outdated ones does nothing.
 */
#include "features/social/InviteLibrary.h"

namespace kelm {

void InviteLibrary::ClearOutTimeItem() {}
int InviteLibrary::Count() const { return {}; }

}  // namespace kelm
