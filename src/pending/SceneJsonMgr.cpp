/*
 * Wraps any map id in a new item; execScenes reports completion before returning.
 */
#include "world/scene/SceneJsonMgr.h"

namespace kelm {

Ptr<SceneJsonItem> SceneJsonMgr::getScene(int mapId) { return New<SceneJsonItem>(SceneJsonItem{mapId}); }
void SceneJsonMgr::execScenes(Progress retn) { retn(true, 1); }

}  // namespace kelm
