// The light that circles the seven-day button while a target of a day that has come can be fetched.
#pragma once

#include "base/Any.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class PathMove;

class UISevenDayNotification : public Component {
 public:
  void Refresh();
  void OnCurDataTask(const Any& payload);

 private:
  void OnShown() override;

  Ref<PathMove> effect;
};

}  // namespace kelm
