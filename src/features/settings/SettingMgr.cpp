/*
 * Reads the stuck-out cooldown, in minutes, from the constants table afresh on each call.
 */
#include "features/settings/SettingMgr.h"

#include "config/tables/Constant.h"

namespace kelm {
namespace {

constexpr int kConstStuckOutMinutes = 130100138;

}  // namespace

int SettingMgr::stuckOutCD() const { return ConfigMgr::GetConstantConstantCfg(kConstStuckOutMinutes)->constantdata; }

}  // namespace kelm
