/*
 * Logs a request to open the totem window and ignores the node.
 */
#include "features/guild/UIGuildTotem.h"

#include "core/Log.h"

namespace kelm {

void UIGuildTotem::Open(const Ref<Node>&) { Log::Info("the guild totem window is not built yet"); }

}  // namespace kelm
