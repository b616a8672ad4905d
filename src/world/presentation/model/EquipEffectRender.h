// Sets the glow of one actor's body and weapons, and takes it off again before the models are reused.
#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace kelm {

class Node;
class Renderer;

class EquipEffectRender {
 public:
  // Level 0 is no glow.
  void setBody(const Ref<Node>& model, uint32_t level);
  void setweaponL(const Ref<Node>& model, uint32_t level);
  void setweaponR(const Ref<Node>& model, uint32_t level);
  void updateAll(uint32_t bodyLevel, uint32_t weaponLevel);
  void reset();

 private:
  Ref<Renderer> body;
  Ref<Renderer> weaponl;
  Ref<Renderer> weaponr;
};

}  // namespace kelm
