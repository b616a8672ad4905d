// The sprites of the gem holes of an equipment tip, which its template sets.
#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"

namespace kelm {

class Sprite;

class EquipTipsStoneInfo : public Component {
 public:
  Ref<Node> sepcialTrans;
  Ref<Sprite> special;
  Ref<Sprite> specialEmpty;
  Ref<Sprite> specialLock;
  List<Ref<Sprite>> stones;
  List<Ref<Sprite>> stonesEmpty;
  List<Ref<Sprite>> stonesLock;
  List<Ref<Sprite>> stoneQuality;
};

}  // namespace kelm
