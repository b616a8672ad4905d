// The introduction of the player's camp, shown in the camp window once after the camp has changed.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kelm {

class PicLoadUI;
class sp2dUILabel;

class CampTipsUI : public Component {
 public:
  static constexpr const char* path = "UI/Texture/";
  static constexpr const char* kBright = "zhenying_guangmhz";
  static constexpr const char* kDark = "zhenying_heiazyhz";

  void BindData();

  Ref<PicLoadUI> icon;
  Ref<sp2dUILabel> txt;
};

}  // namespace kelm
