// The settings' module: it knows the cooldown of the stuck-out teleport.
#pragma once

#include "core/IModule.h"
#include "core/ISingleton.h"

namespace kelm {

class SettingMgr : public ISingleton<SettingMgr>, public IModule {
 public:
  // Minutes between two stuck-out teleports.
  int stuckOutCD() const;
};

}  // namespace kelm
