/*
 * Sends no character request, and each lookup by type yields null.
 */
#include "features/social/query/QueryMgr.h"

namespace kelm {

void QueryMgr::RequestCharacterInfo(uint64_t, int, const std::string&) {}
Ptr<QueryInfoItem> QueryDataLibrary::GetItemByType(uint32_t) const { return nullptr; }

}  // namespace kelm
