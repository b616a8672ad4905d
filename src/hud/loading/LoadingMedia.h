// The film that loops from the start-up's download until the login scene is there.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class VideoPlayer;
class VideoSurface;

class LoadingMedia : public Component {
 public:
  // For good.
  void Close();

 private:
  void OnShown() override;

  Ref<VideoPlayer> mediaPlayer;
  Ref<VideoSurface> applyToMesh;
  Ref<Node> bg;
  bool isFirst = true;
};

}  // namespace kelm
