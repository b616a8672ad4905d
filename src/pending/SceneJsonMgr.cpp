#include "world/scene/SceneJsonMgr.h"

namespace kelm {

Ptr<SceneJsonItem> SceneJsonMgr::getScene(int mapId) { return New<SceneJsonItem>(SceneJsonItem{mapId}); }

}  // namespace kelm
