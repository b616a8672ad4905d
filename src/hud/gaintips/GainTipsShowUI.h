// One pop-up of the gain tips window, floating up like a damage number. It destroys itself after a second and a half.
#pragma once

#include <optional>

#include "base/Color.h"
#include "combat/numbers/DamageTween.h"
#include "engine/scene/Component.h"

namespace kelm {

class GainTipsItem;
class RichText;
class TextMesh;
class sp2dUILabel;

class GainTipsShowUI : public Component {
 public:
  void BindData(GainTipsItem& notice);

 private:
  void Update() override;
  void OnHidden() override;
  void DisableObj();

  Ref<Node> exp;
  Ref<TextMesh> expNum;
  Ref<Node> gold;
  Ref<RichText> goldNum;
  Ref<Node> item;
  Ref<sp2dUILabel> itemName;

  std::optional<DamageTween> mDamageTween;
  Ref<TextMesh> damageTextObj;
  Ref<sp2dUILabel> damageLabelObj;
  Ref<Node> richTextObj;
  Color c = kWhite;
};

}  // namespace kelm
