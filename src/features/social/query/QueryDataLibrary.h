// The answers to the character queries, one per kind of query.
#pragma once

#include <cstdint>

#include "core/collections/BaseLibrary.h"
#include "features/social/query/QueryInfoItem.h"

namespace kelm {

class QueryDataLibrary : public BaseLibrary<QueryInfoItem> {
 public:
  Ptr<QueryInfoItem> GetItemByType(uint32_t type) const;
};

}  // namespace kelm
