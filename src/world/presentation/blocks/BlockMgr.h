// The barriers of the current map, which the server opens and closes.
#pragma once

#include "base/List.h"
#include "base/Math.h"
#include "core/IModule.h"
#include "core/ISingleton.h"

namespace kelm {

class BlockMgr : public ISingleton<BlockMgr>, public IModule {
 public:
  // The walls of the closed barriers: each two points are one.
  const List<Vec3>& GetCurrentMapBlock();

 private:
  List<Vec3> curBlockList;
};

}  // namespace kelm
