// The light that circles the activity button while the daily activities have something new.
#pragma once

#include "base/Any.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class PathMove;

class UIActivityNotification : public Component {
 public:
  void OnDataChange(const Any& payload);

 private:
  void OnCreated() override;
  void OnShown() override;
  void ShowMarker(bool on);

  Ref<PathMove> effect;
};

}  // namespace kelm
