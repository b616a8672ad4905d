// The random scroll on the main screen: how many the player holds, and a tap that reads one, unless an intelligence
// item is carried or the player follows a leader. Without a scroll it offers the shop.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Sprite;
class sp2dUILabel;
enum class AlertReturnType;

class UIRandomScroll : public Component {
 public:
  void UpdateUI();
  void ClickScroll();
  void BagChange(const Any& param);

  Ref<Sprite> icon;
  Ref<sp2dUILabel> num;

  static constexpr int scrollId = 180116070;
  static constexpr int storeLinkID = 540100029;

 private:
  void OnStarted() override;
  void OnShown() override;
  void OnShopAnswer(AlertReturnType answer);
};

}  // namespace kelm
