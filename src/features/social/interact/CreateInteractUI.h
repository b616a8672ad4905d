// The head of the remote player that the main player has selected, which opens the interaction menu when tapped.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Sprite;
class sp2dUILabel;

class CreateInteractUI : public Component {
 public:
  void HeadClicked();

 private:
  void OnShown() override;
  void OnDestroyed() override;
  void Update() override;
  void SelectedEvent(const Any& data);

  Ref<Node> head;
  Ref<Sprite> headIcon;
  Ref<sp2dUILabel> level;
  uint64_t actorID = 0;
  bool m_listening = false;
};

}  // namespace kelm
