// The base of content that wants a say when the background behind it is touched.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class BgTouchScript : public Component {
 public:
  virtual void ClearContent();
  virtual void CreatContent();
  virtual bool BgTouch();
  virtual bool BgBarTouch();
};

}  // namespace kelm
