// The base of the strips and panels that the NPC window holds or loads: it knows the window.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class NPCdlgUI;

class NpcLoaderbase : public Component {
 public:
  // Keeps the strip above the models of other windows.
  void AddModelModifyLayer();

  Ref<NPCdlgUI> npcRoot;  // set by the window
};

}  // namespace kelm
