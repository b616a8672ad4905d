// The trails that are laid in the scene, by the id of their effect.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "features/guides/SceneGuide.h"

namespace kelm {

class SceneGuideMgr : public ISingleton<SceneGuideMgr> {
 public:
  void GetIntoNewArea();
  Ptr<SceneGuide> CreateSceneGuide(int effectId);
  // Removes the trails of those effects.
  void DeleteSceneGuide(const List<int>& effectIds);
};

}  // namespace kelm
