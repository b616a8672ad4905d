// The notice of a best-rank reward: the diamonds it brought.
#pragma once

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class ArenaAlertUI : public Component {
 public:
  void OnButtonClick();

 private:
  void OnShown() override;

  Ref<sp2dUILabel> numTxt;
};

}  // namespace kelm
