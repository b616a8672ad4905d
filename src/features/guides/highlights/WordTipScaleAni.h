// Makes a guide's word tip breathe: a slow swell and ebb of its scale.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class WordTipScaleAni : public Component {
 public:
  float r = 0;

 private:
  void OnShown() override;
  void Update() override;
};

}  // namespace kelm
