// Lets its node swell and shrink again, like a heartbeat.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ScaleBeat : public Component {
 public:
  void Beat();

  float DiastoleTime = 0.5f;
  float ShrinkTime = 0.3f;
  float DiastoleValue = 1.5f;

 private:
  void DiastoleEnd();
  void ShrinkEnd();
};

}  // namespace kelm
