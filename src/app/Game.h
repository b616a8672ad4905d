// The component that starts the client, drives its modules every frame and shuts them down.
#pragma once

#include <optional>

#include "app/WindowShape.h"
#include "engine/scene/Component.h"

namespace kelm {

class Game : public Component {
 public:
  // Makes the one game. It starts up with the next frame.
  static Ref<Game> Launch();

  void Init();
  void UnInit();

  static inline Ref<Game> Instance;
  // Between Init and UnInit.
  bool isInited = false;
  // The real time at which the application last went to the background.
  std::optional<float> pauseTime;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void Update() override;
  void OnDestroyed() override;
  void OnPauseChanged(bool paused);

  WindowShape m_windowShape;
};

}  // namespace kelm
