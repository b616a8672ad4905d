#include "features/camp/CampMgr.h"

namespace kelm {

int CampMgr::CampID() const { return 0; }

}  // namespace kelm
