// The result's damage panel: the member who dealt the most damage, as a model with a name, and the damage ranking of
// the instance beside it.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Button;
class sp2dUILabel;

class InstanceResultHurtUI : public Component {
 public:
  void Show();
  void closeBtn_OnClick();

  Ref<Button> closeBtn;
  Ref<sp2dUILabel> nameObj;
  Ref<Node> modelPosObj;
  Ref<Node> dataposObj;
  Ref<Node> bottomLeftObj;
  Ref<Node> topRightObj;
  int modelIndex = -1;

 private:
  void OnShown() override;
  void OnHidden() override;
};

}  // namespace kelm
