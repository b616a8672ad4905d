// Where the icons of picked-up drops fly to: an anchor at the bag button.
#pragma once

#include <string>

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class GainItemShowUI;

class GainItemUI : public Component {
 public:
  // Sends an icon on its way; an empty name sends none.
  void ShowItem(const Any& iconName);

 private:
  void OnShown() override;

  Ref<GainItemShowUI> showItem;  // The icon that each flight copies.
};

}  // namespace kelm
