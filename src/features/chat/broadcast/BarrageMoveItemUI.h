// One line of the barrage: the sender's head, name and text, flying across its lane.
#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace kelm {

class BarrageUI;
class ChatItem;
class RichText;
class Sprite;

class BarrageMoveItemUI : public Component {
 public:
  // Sends the line off, and answers the seconds after which its lane may take the next.
  float BindData(const Ptr<ChatItem>& item, int lane);

 private:
  void AnimationEnd();

  Ref<RichText> txt;
  Ref<Sprite> head;
  Ref<BarrageUI> barrage;
  float moveSize = 0;
  int currentIndex = 0;
  static constexpr std::array<int, 4> ySize{60, 20, -20, -60};
};

}  // namespace kelm
