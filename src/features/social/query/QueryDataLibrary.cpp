/*
 * Finds a stored query result by its kind, a plain first-match search.
 */
#include "features/social/query/QueryDataLibrary.h"

namespace kelm {

Ptr<QueryInfoItem> QueryDataLibrary::GetItemByType(uint32_t type) const {
  return mList.Find([type](const Ptr<QueryInfoItem>& item) { return item->type == type; });
}

}  // namespace kelm
