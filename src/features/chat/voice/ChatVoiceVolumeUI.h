// The level meter of the record's volume, filling from the end of its icons.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ChatVoiceVolumeUI : public Component {
 public:
  void Control(const Any& notice);

 private:
  void OnShown() override;

  List<Ref<Node>> volumeIcons;
};

}  // namespace kelm
