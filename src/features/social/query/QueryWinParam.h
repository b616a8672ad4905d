// Whom the query window shows: a real player by id or name, or an arena robot by its row.
#pragma once

#include <cstdint>
#include <string>

#include "ui/framework/IWinParam.h"

namespace kelm {

class QueryWinParam : public IWinParam {
 public:
  static constexpr int kRobot = 2;

  int m_Type = 1;
  uint64_t cid = 0;
  std::string userName;
};

}  // namespace kelm
