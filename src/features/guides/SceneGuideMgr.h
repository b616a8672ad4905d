// The trails of ground arrows that tasks lay in the scene, one for each effect id.
#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "features/guides/SceneGuide.h"

namespace kelm {

class SceneGuideMgr : public ISingleton<SceneGuideMgr> {
 public:
  // Lays again the trails of every task that the player holds.
  void GetIntoNewArea();
  // A new, empty trail for that effect, in place of the one it had.
  Ptr<SceneGuide> CreateSceneGuide(int effectId);
  // Removes the trails of those effects.
  void DeleteSceneGuide(const List<int>& effectIds);
  void DeleteAllSceneGuide();

  const Dict<int, Ptr<SceneGuide>>& Guides() const { return allSceneGuide; }

 private:
  Dict<int, Ptr<SceneGuide>> allSceneGuide;
};

}  // namespace kelm
