// One icon of a picked-up drop, flying from the middle of the screen to the bag along the gains' curve, swelling and
// fading on its way. It destroys itself after a second and a half.
#pragma once

#include <optional>
#include <string>

#include "base/Color.h"
#include "base/Math.h"
#include "combat/numbers/DamageTween.h"
#include "engine/scene/Component.h"

namespace kelm {

class Sprite;

class GainItemShowUI : public Component {
 public:
  void BindData(const std::string& iconName, float x, float y);

 private:
  void Update() override;
  void OnHidden() override;
  void DisableObj();

  Ref<Sprite> icon;
  Vec2 destPos{0};
  std::optional<DamageTween> mDamageTween;
  Color c = kWhite;
  float deltaTime = 0;
  float depth = 0;  // Of the anchor: the flight stays in front of the main screen.
};

}  // namespace kelm
