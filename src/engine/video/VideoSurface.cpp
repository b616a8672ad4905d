/*
 * Puts the player's current picture into the main texture of the renderer's own material at each
 * late update.
 */
#include "engine/video/VideoSurface.h"

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/video/VideoPlayer.h"

namespace kelm {

COMPONENT(VideoSurface, Component);

void VideoSurface::LateUpdate() {
  // Leaving before Picture is called also spares the decoding of a frame.
  if (!Screen::HasGraphics()) return;
  const auto player = GetComponent<VideoPlayer>();
  const auto renderer = GetComponent<Renderer>();
  if (!player || !renderer || !player->Picture()) return;
  renderer->OwnMaterial()->SetMainTexture(player->Picture());
}

}  // namespace kelm
