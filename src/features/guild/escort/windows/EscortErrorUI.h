// A check that failed: one text of the escort dialogue and a back button.
#pragma once

#include <string>

#include "base/Delegate.h"
#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class EscortErrorUI : public Component {
 public:
  void SetData(const std::string& txt, Delegate<void()> retnCallback);
  void retnObj_OnClick();

  Ref<sp2dUILabel> txtObj;
  Ref<Node> retnObj;

 private:
  Delegate<void()> mRetnCallback;
};

}  // namespace kelm
