// What the server tells of another character on request: its sheet for the player menu and the query window.
#pragma once

#include <cstdint>
#include <string>

#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "features/social/query/QueryDataLibrary.h"

namespace kelm {

class QueryMgr : public ISingleton<QueryMgr> {
 public:
  // `type` is a query kind; the request carries 1 << type.
  void RequestCharacterInfo(uint64_t charID, int type, const std::string& name);
  const Ptr<QueryDataLibrary>& QueryInfoLib() const { return queryInfoLib; }

 private:
  const Ptr<QueryDataLibrary> queryInfoLib = New<QueryDataLibrary>();
};

}  // namespace kelm
