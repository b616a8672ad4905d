// One of the look check boxes of the worn-equipment panel: the weapon or the clothes shown as normal equipment, god
// equipment or fashion.
#pragma once

#include "base/Delegate.h"
#include "engine/scene/Component.h"

namespace kelm {

class Button;
class sp2dUILabel;

class SCheckBox : public Component {
 public:
  // Boxes 0 to 2 are the weapon's, 3 to 5 the clothes'; the index modulo 3 is the kind of look.
  void Init(int index, Delegate<void(int)> callback);
  void Normal();
  void Disable();
  void Hide();
  void Show();
  void BtnEvent();

 private:
  Ref<Node> Hook;
  Ref<sp2dUILabel> Txt;
  Ref<Button> Btn;
  Delegate<void(int)> mCallBack;
  int mIndex = 0;
};

}  // namespace kelm
