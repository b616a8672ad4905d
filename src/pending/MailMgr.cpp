#include "features/social/MailMgr.h"

namespace kelm {

void MailMgr::RequestMailItemList() {}

}  // namespace kelm
