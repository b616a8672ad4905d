// What a caller asks ResMgr for, and how it is answered.
#pragma once

#include <string>

#include "base/Any.h"
#include "base/Delegate.h"

namespace kelm {

// Only Prefab and Scene change how a path is loaded.
enum class ABType {
  Prefab,
  Scene,
  Audio,
  Video,
  Excel,
  Shader,
  Texture,
  Material,
  FBXModel,
  FBXAnim,
  UIAtlas,
  UITexture,
  JSON,
  UnKnown,
};

// The resource is `As<Node>` for a template, else the shared asset (`As<Texture>`). It is empty if the load failed.
using ResListenerCallBack = Delegate<void(const std::string& path, const Any& resource)>;

}  // namespace kelm
