// A button of a dialogue strip that also shows a count, as "x3".
#pragma once

#include <string>

#include "base/Delegate.h"
#include "engine/scene/Component.h"

namespace kelm {

class Button;
class sp2dUILabel;

class SpecialButtonItem : public Component {
 public:
  void ShowData(const std::string& text, int count, Delegate<void(Ref<Button>)> action);

 private:
  void OnHidden() override;
  void OnDestroyed() override;
  void Detach();

  Ref<Button> item;
  Ref<sp2dUILabel> label;
  Ref<sp2dUILabel> num;
  Delegate<void(Ref<Button>)> myAction;
};

}  // namespace kelm
