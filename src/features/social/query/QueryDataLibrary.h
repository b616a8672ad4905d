// The characters that the last query reply told of, by the kind of query.
#pragma once

#include "core/collections/BaseLibrary.h"
#include "features/social/query/QueryInfoItem.h"

namespace kelm {

class QueryDataLibrary : public BaseLibrary<QueryInfoItem> {
 public:
  // The first entry of that kind, or nothing.
  Ptr<QueryInfoItem> GetItemByType(uint32_t type) const;
};

}  // namespace kelm
