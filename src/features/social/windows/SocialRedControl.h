// The one red point of a button outside the social window: on while any of the window's red points is.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class SocialRedControl : public Component {
 public:
  void UpdateRedShow(const Any& change = {});
  void VoiceRedShow(const Any& change);

 private:
  void OnShown() override;

  Ref<Node> redObject;
};

}  // namespace kelm
