/*
 * The shared instance is created on first use; Share does nothing.
 */
#include "login/sharing/ShareMgr.h"

namespace kelm {

ShareMgr& ShareMgr::Inst() {
  static auto* const instance = new ShareMgr;
  return *instance;
}
void ShareMgr::Share(const std::string&, SharePlatform) {}

}  // namespace kelm
