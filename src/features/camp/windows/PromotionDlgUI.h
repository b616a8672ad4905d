// The next peerage of the player's camp and the prestige that it asks for.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class PromotionDlgUI : public Component {
 public:
  // At the camp's highest peerage the labels stay as they were.
  void BindData();

 private:
  Ref<sp2dUILabel> title;
  Ref<sp2dUILabel> needTxt;
};

}  // namespace kelm
