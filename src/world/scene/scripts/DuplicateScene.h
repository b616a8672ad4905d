// The script of an instance.
#pragma once

#include "ui/framework/IWinParam.h"
#include "world/scene/scripts/SceneBase.h"

namespace kelm {

class DuplicateScene : public SceneBase {
 public:
  // Tells the main screen that it is opened in an instance.
  class DuplicateParam : public IWinParam {
   public:
    float leftTime = 0;  // Seconds.
  };

  bool Init() override;
};

}  // namespace kelm
