/*
 * Logs a request to open the coffers and shows no window.
 */
#include "features/guild/UIGuildCoffers.h"

#include "core/Log.h"

namespace kelm {

void UIGuildCoffers::Open() { Log::Info("the guild coffers window is not built yet"); }

}  // namespace kelm
