// Marks the node from which sounds are heard.
#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class SoundListener : public Component {
 public:
  // The enabled listeners, oldest first. The newest is the one that hears.
  static List<Ref<SoundListener>> All();
  static Ref<SoundListener> Current();

 protected:
  void OnShown() override;
  void OnHidden() override;
};

}  // namespace kelm
