// How the find-team window opens.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class FindTeamIwinParam : public IWinParam {
 public:
  int m_type = 0;
  int teamObjId = 0;  // the target to preselect, 0 for none
};

}  // namespace kelm
